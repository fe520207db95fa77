#pragma once

namespace game {

// One completed lap of the player.
struct LapdateArgs {
  int lap = 0;        // 1-based number of the completed lap
  float time = 0.f;   // seconds the lap took
  int useNosNum = 0;  // nitro bottles used in it
  int crashNum = 0;   // crashes in it
};

}  // namespace game
