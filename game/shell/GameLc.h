#pragma once

#include <string>

#include "game/shell/GameStateLc.h"

namespace game {

// The store package id used by the rate and share links, and the recorded life-cycle state.
class GameLc {
 public:
  // This game's store package id (replaces the placeholder at start).
  static constexpr const char* kGamePackage = "com.nitrostreets.racing";

  static std::string packageName;
  static GameStateLc gameState;
};

}  // namespace game
