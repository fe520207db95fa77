#pragma once

namespace vehicle {

// How the proving ground starts (a service the app or a test provides; defaults otherwise).
struct ProvingOptions {
  int car = 0;              // index in the car sheet
  bool spawnPlayer = true;  // false: an empty ground for tests to place cars on
};

}  // namespace vehicle
