/*
 * Reads a list of sprite names from settings and replaces the target once the whole list has
 * proved valid.
 */
#include "game/ui/SpriteList.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"

namespace game {

bool ReadSpriteList(const nlohmann::json& settings, std::string_view key, engine::LoadContext& ctx,
                    std::vector<std::string>& out) {
  auto it = settings.find(key);
  // An absent key is no error: the caller's defaults stay and the result is false.
  if (it == settings.end()) return false;
  std::vector<std::string> names;
  if (it->is_array())
    for (const auto& s : *it)
      if (s.is_string()) names.push_back(s.get<std::string>());
  // A shorter result means an entry was not a string: ["a", 3] yields one name out of two. An
  // empty array passes and clears out.
  if (!it->is_array() || names.size() != it->size()) {
    ctx.Error(std::string(key) + ": expected an array of sprite names");
    return false;
  }
  out = std::move(names);
  return true;
}

}  // namespace game
