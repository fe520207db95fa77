#pragma once

#include "game/data/LanguageRow.h"

namespace game {

// The dynamic-language sheet: map, episode and exam texts and the shop's grant messages.
struct DynamicLanguageSheet : LanguageRow {
  static constexpr const char* kLoadName = "DynamicLanguageSheetSerializableSet";
  static constexpr const char* kRowsField = "DynamicLanguages";
  static void Read(const nlohmann::json& row, SheetReader& reader, DynamicLanguageSheet& out) {
    ReadColumns(row, reader, out);
  }
};

}  // namespace game
