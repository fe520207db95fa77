#pragma once

namespace vehicle {

// Handling presets of the car controller.
enum class BehaviorType {
  Simulator = 0,
  Racing = 1,
  SemiArcade = 2,
  Drift = 3,
  Fun = 4,
  Custom = 5
};

}  // namespace vehicle
