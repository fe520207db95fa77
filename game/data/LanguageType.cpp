/*
 * Converts language numbers to sheet column names and stored numbers to languages, falling back to
 * English outside 0 to 9.
 */
#include "game/data/LanguageType.h"

#include <array>

namespace game {

namespace {
// Indexed by LanguageType value, so the order must follow the enum.
constexpr std::array<std::string_view, kLanguageCount> kColumns = {
    "English", "Chinese", "French", "Spainish", "Portuguese",
    "German",  "Russian", "Arabic", "Japanese", "Korean"};
}

std::string_view LanguageColumn(LanguageType language) {
  int i = static_cast<int>(language);
  return i >= 0 && i < kLanguageCount ? kColumns[i] : kColumns[0];
}

LanguageType LanguageFromInt(int value) {
  return value >= 0 && value < kLanguageCount ? static_cast<LanguageType>(value)
                                              : LanguageType::English;
}

}  // namespace game
