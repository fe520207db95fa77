#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"

namespace vehicle {

// One wheel of a car: the physics wheel on this object and the visible wheel model (the
// child named "Model", optional), which follows the wheel's pose every frame while the car
// drives (a kinematic car on show uses WheelHight); in a headless game, where nothing is drawn,
// it stays put.
class VPC_WheelCollider : public engine::Component {
 public:
  engine::Ref<engine::WheelCollider> wheelCollider;
  engine::Ref<engine::Transform> wheelModel;
  bool isGround = false;  // the wheel touches the ground (as of the last physics step)

  engine::WheelCollider* wheel() const { return wheelCollider.get(); }
  void SetBrakeTorque(float torque);
  float brakeTorque() const;

  // For a car on show without driving (garage): puts the visible wheel on the ground hit by
  // a downward ray of suspension distance plus radius, else eases it to its rest height at
  // 10 × frame time.
  void WheelHight();

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  glm::vec3 modelRest_{0.f};
  int shown_ = -1;  // the wheel model is drawn (found on the first LateUpdate)
};

}  // namespace vehicle
