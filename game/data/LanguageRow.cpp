/*
 * Fills a text row by walking the language numbers from 0, so texts[i] always comes from the
 * column named for language i; an empty text is reported and the loop goes on.
 */
#include "game/data/LanguageRow.h"

#include "game/data/SheetReader.h"

namespace game {

void LanguageRow::ReadColumns(const nlohmann::json& row, SheetReader& r, LanguageRow& out) {
  r.Read(row, "languageKey", out.languageKey);
  for (int i = 0; i < kLanguageCount; ++i) {
    std::string column(LanguageColumn(static_cast<LanguageType>(i)));
    if (r.Read(row, column, out.texts[i]) && out.texts[i].empty())
      r.Error(column, "the text is empty");
  }
}

}  // namespace game
