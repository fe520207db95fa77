#pragma once

#include "game/data/LanguageRow.h"

namespace game {

// The rivals' display names, one row per name.
struct AiCarNameSheet : LanguageRow {
  static constexpr const char* kLoadName = "AiCarNameSheetSerializableSet";
  static constexpr const char* kRowsField = "AiCarNames";
  static void Read(const nlohmann::json& row, SheetReader& reader, AiCarNameSheet& out) {
    ReadColumns(row, reader, out);
  }
};

}  // namespace game
