#pragma once

namespace game {

// One upgrade step of a stat: the price of reaching it (coins when isCoins, else diamonds)
// and the stat's value there.
struct CarUpData {
  bool isCoins = true;
  int price = 0;
  float theValue = 0.f;
};

}  // namespace game
