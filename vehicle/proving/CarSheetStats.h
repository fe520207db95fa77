#pragma once

#include <string>

namespace engine {
class World;
}

namespace vehicle {

class VPC_CarControllerV3;

// A car's driving stats at upgrade level 0 of the car sheet
// (data/CarInfoConfigSheetSerializableSet): drive torque from carAcc, brake torque from carBrake,
// top speed from carMaxSpeed, the nitro tank from carNos.
struct CarSheetStats {
  float engineTorque = 0.f;
  float brakeTorque = 0.f;
  float maxSpeed = 0.f;
  float fuel = 0.f;
  std::string name;  // carname: also the name of its paint material "<name>_Body"

  // False with a message naming the file, row and field when the sheet or the car is unusable.
  static bool Load(engine::World& world, int car, int level, CarSheetStats& out,
                   std::string& error);
  // Live values and their baselines.
  void ApplyTo(VPC_CarControllerV3& car) const;
};

}  // namespace vehicle
