#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vehicle {

class VPC_CarControllerV3;

// Keyboard and controller driving on the proving ground: Up/W or the right trigger for gas,
// Down/S or the left trigger to brake (and, when stopped, to reverse), Left/Right or the stick
// to steer, Space or the A button to brake; braking while steering above 40 km/h is drift
// braking (the car's drift setting until released). C toggles the camera, R puts the car
// back on its wheels.
class ProvingDriver : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<VPC_CarControllerV3> car_;
  bool driftBraking_ = false;
  bool braking_ = false;
  bool wasDrifting_ = false;
};

}  // namespace vehicle
