#pragma once

namespace game {

// A car's purchase price: coins when isCoins, else diamonds.
struct CarPrice {
  bool isCoins = true;
  int price = 0;
};

}  // namespace game
