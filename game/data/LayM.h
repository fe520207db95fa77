#pragma once

namespace game {

// Scene layer names used by the race.
struct LayM {
  static constexpr const char* Car = "Car";
  static constexpr const char* Road = "Road";
  static constexpr const char* Wheel = "Wheel";
  static constexpr const char* Scene = "Scene";
};

}  // namespace game
