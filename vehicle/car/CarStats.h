#pragma once

namespace vehicle {

// The driving stats a car is given, like a body definition: filled by whoever knows the car
// (the game's data, from the car sheet and the upgrade levels) and handed to
// VPC_CarControllerV3::ApplyStats. Speeds are km/h, torques N·m at the wheels' input.
struct CarStats {
  float engineTorque = 3000.f;
  float brakeTorque = 3500.f;
  float maxSpeed = 200.f;
  float nitroTank = 0.f;  // seconds of nitro; 0 keeps the car's own tank
};

}  // namespace vehicle
