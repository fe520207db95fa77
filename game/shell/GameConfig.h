#pragma once

namespace game {

// The boosts bought on the map screen for the coming races; the main menu resets them each
// time the front end is entered.
class GameConfig {
 public:
  void Reset() { *this = GameConfig{}; }

  int rewadMultiple = 1;          // 2 after the double-reward ad
  bool doubleNosTime = false;     // the paid double-nitro-time boost
  bool carPropertyToMax = false;  // race with every stat at its top level
  bool getedFreeNos = false;      // the free nitro has been taken
};

}  // namespace game
