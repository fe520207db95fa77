#pragma once

namespace game {

// The new player's wallet (a copy of player-sheet row 0).
struct PlayerInfo {
  int defaultcoins = 0;
  int defaultdiamond = 0;
  int defaultnos = 0;
  int defaultcoinsByAds = 0;
  int defaultnosByAds = 0;
};

}  // namespace game
