#pragma once

namespace game {

// The recorded life-cycle state (no code branches on it).
enum class GameStateLc {
  NONE = 0,
  MENU = 1,
  EXIT = 2,
  PAUSE = 3,
  GAMEPLAY = 4,
  GAMEOVER = 5,
  MORE = 6
};

}  // namespace game
