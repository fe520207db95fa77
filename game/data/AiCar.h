#pragma once

#include <string>
#include <utility>

#include "game/data/CarLevel.h"

namespace game {

// A rival of a map, in grid order.
struct AiCar {
  AiCar() = default;
  AiCar(std::string carname, CarLevel cl, float maxspeed, float acc)
      : carname(std::move(carname)), cl(cl), maxspeed(maxspeed), acc(acc) {}

  std::string carname;
  CarLevel cl = CarLevel::C;
  float maxspeed = 0.f;
  float acc = 0.f;
};

}  // namespace game
