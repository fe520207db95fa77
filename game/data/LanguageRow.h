#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>

#include "game/data/LanguageType.h"

namespace game {

class SheetReader;

// The row shape of the text sheets: a text id and one text per language, in LanguageType
// order (DynamicLanguageSheet, AiCarNameSheet and LanguageSheet share it).
struct LanguageRow {
  int languageKey = 0;
  std::array<std::string, kLanguageCount> texts;

  const std::string& Text(LanguageType language) const { return texts[static_cast<int>(language)]; }
  // Every column is required and must hold a non-empty text.
  static void ReadColumns(const nlohmann::json& row, SheetReader& reader, LanguageRow& out);
};

}  // namespace game
