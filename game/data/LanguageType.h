#pragma once

#include <string_view>

namespace game {

// Display languages; the order is the column order of the text sheets.
enum class LanguageType {
  English = 0,
  Chinese = 1,
  French = 2,
  Spainish = 3,
  Portuguese = 4,
  German = 5,
  Russian = 6,
  Arabic = 7,
  Japanese = 8,
  Korean = 9,
};

inline constexpr int kLanguageCount = 10;

// The sheet column of a language: its enumerator name ("Spainish" included).
std::string_view LanguageColumn(LanguageType language);
// A stored language value outside the table reads as English.
LanguageType LanguageFromInt(int value);

}  // namespace game
