#pragma once

#include <nlohmann/json_fwd.hpp>

namespace game {

class SheetReader;

// A row of the player sheet; only row 0 is read: the new player's wallet.
struct PlayerConfigSheet {
  static constexpr const char* kLoadName = "PlayerConfigSheetSerializableSet";
  static constexpr const char* kRowsField = "PlayerConfigs";

  int defaultcoins = 0;
  int defaultdiamond = 0;
  int defaultnos = 0;
  int defaultcoinsByAds = 0;
  int defaultnosByAds = 0;

  static void Read(const nlohmann::json& row, SheetReader& reader, PlayerConfigSheet& out);
};

}  // namespace game
