#pragma once

#include "game/data/LanguageRow.h"

namespace game {

// Interface captions by TextTag value (loaded by the localisation code).
struct LanguageSheet : LanguageRow {
  static constexpr const char* kLoadName = "LanguageSheetSerializableSet";
  static constexpr const char* kRowsField = "Languages";
  static void Read(const nlohmann::json& row, SheetReader& reader, LanguageSheet& out) {
    ReadColumns(row, reader, out);
  }
};

}  // namespace game
