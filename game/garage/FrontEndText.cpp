/*
 * Fills a caption at run time, because its pattern is looked up by tag and cannot be checked when
 * compiling.
 */
#include "game/garage/FrontEndText.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "game/text_audio/TextLuangerManager.h"

namespace game {

std::string FrontEndText(TextTag tag, std::string_view fallback, std::string_view arg0,
                         std::string_view arg1) {
  const std::string pattern =
      TextLuangerManager::GetStringByTag(tag).value_or(std::string(fallback));
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  args.push_back(std::string(arg0));
  args.push_back(std::string(arg1));
  // Two arguments are stored, so a pattern asking for {2} throws and comes back unfilled.
  try {
    return fmt::vformat(pattern, args);
  } catch (const fmt::format_error&) {
    return pattern;
  }
}

}  // namespace game
