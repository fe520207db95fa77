/*
 * Fills one player-sheet row from JSON, then reports negative starting balances through the same
 * reader.
 */
#include "game/data/PlayerConfigSheet.h"

#include "game/data/SheetReader.h"

namespace game {

void PlayerConfigSheet::Read(const nlohmann::json& row, SheetReader& r, PlayerConfigSheet& out) {
  r.Read(row, "defaultcoins", out.defaultcoins);
  r.Read(row, "defaultdiamond", out.defaultdiamond);
  r.Read(row, "defaultnos", out.defaultnos);
  r.Read(row, "defaultcoinsByAds", out.defaultcoinsByAds);
  r.Read(row, "defaultnosByAds", out.defaultnosByAds);
  // A field that could not be read keeps its earlier value, so in a fresh row it is still 0 and
  // gets no second message here.
  if (out.defaultcoins < 0) r.Error("defaultcoins", "must not be negative");
  if (out.defaultdiamond < 0) r.Error("defaultdiamond", "must not be negative");
  if (out.defaultnos < 0) r.Error("defaultnos", "must not be negative");
}

}  // namespace game
