#pragma once

#include <string>

#include "game/data/CarLevel.h"

namespace game {

// A copy of one AI row with its class parsed.
struct AiCardData {
  std::string carname;
  CarLevel cl = CarLevel::C;
  float maxspeed = 0.f;
  float acc = 0.f;
};

}  // namespace game
