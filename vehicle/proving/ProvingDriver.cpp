/*
 * Turns keyboard and gamepad input into the car's gas, brake, steering and direction every frame,
 * and adds drift braking, a camera switch and a reset. The pedals are settled first and the brake
 * key then overrides brakeInput. The previous frame's key and slide states are kept, so handling
 * changes and log lines come once per press or slide.
 */
#include "vehicle/proving/ProvingDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/camera/VPC_Camera.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace vehicle {

void ProvingDriver::Awake() {
  car_ = GetComponent<VPC_CarControllerV3>();
}

void ProvingDriver::Update() {
  VPC_CarControllerV3* car = car_.get();
  engine::Input* input = world().Service<engine::Input>();
  if (!input) input = world().GetSystem<engine::Input>();
  if (!car || !input) return;
  float dt = world().time().deltaTime();

  float steer = input->GetAxis("Horizontal");
  float vertical = input->GetAxis("Vertical");
  float gas = std::max(std::max(vertical, 0.f), input->GetPadAxis(engine::PadAxis::TriggerRight));
  float pedal = std::max(std::max(-vertical, 0.f), input->GetPadAxis(engine::PadAxis::TriggerLeft));
  bool brakeKey = input->GetKey("space") || input->GetPadButton(engine::PadButton::A);

  // Signed speed along the car's nose, negative when rolling backwards; a car without a body
  // counts as stopped.
  float forward =
      glm::dot(car->rigid ? car->rigid->velocity() : glm::vec3(0.f), transform().forward());
  // Down while (nearly) stopped or already reversing drives backwards.
  if (pedal > 0.1f && forward < 0.5f && gas < 0.1f) {
    car->direction = -1;
    car->gasInput = pedal;
    car->brakeInput = 0.f;
  } else {
    // Reverse stays selected until the gas passes 0.1, so a lighter touch while in reverse gives
    // no drive.
    if (gas > 0.1f) car->direction = 1;
    car->gasInput = car->direction > 0 ? gas : 0.f;
    car->brakeInput = pedal;
  }
  car->steerInput = std::clamp(steer, -1.f, 1.f);

  bool brake = brakeKey;
  if (brake && !braking_) {
    // Tested only on the frame the key goes down: braking straight and steering afterwards does
    // not start drift handling until the key is pressed again.
    if (std::fabs(steer) >= 0.05f && car->CurrentSpeed > 40.f) {
      driftBraking_ = true;
      engine::Log::Info("proving: drift braking at {:.0f} km/h", car->CurrentSpeed);
      car->SetDrift();
      car->highspeedsteerAngle = 60.f;
      car->brakeTorque = 1000.f;
      if (auto* cam = VPC_Camera::Instance.get()) cam->targetMaxRotationDamping = 3.f;
    }
  } else if (!brake && braking_) {
    if (car->behaviorType == BehaviorType::Drift) car->SetRacing();
    if (auto* cam = VPC_Camera::Instance.get()) cam->targetMaxRotationDamping = 8.f;
    driftBraking_ = false;
    car->brakeTorque = car->initialBrakeTorque;
  }
  braking_ = brake;
  if (brake) car->brakeInput = 1.f;
  // Once drift braking ends, the angle narrows by 15 degrees per second instead of snapping back;
  // from 60 it takes about 2.7 s to reach the floor of 20.
  if (!driftBraking_)
    car->highspeedsteerAngle = std::max(20.f, car->highspeedsteerAngle - 15.f * dt);

  // A drift is the rear sliding in the drift handling (Space); the same slide in the
  // racing handling is the car losing its rear, and the log says so.
  if (car->driftingNow && !wasDrifting_)
    engine::Log::Info("proving: {} at {:.0f} km/h",
                      car->behaviorType == BehaviorType::Drift ? "drifting" : "rear sliding",
                      car->CurrentSpeed);
  wasDrifting_ = car->driftingNow;

  // Back to the front end, when the game has one.
  if (input->GetKeyDown("escape") && world().SceneExists("Garage")) world().LoadScene("Garage");
  if (input->GetKeyDown("c")) {
    if (auto* cam = VPC_Camera::Instance.get()) cam->PlayerChangeCamera();
  }
  if (input->GetKeyDown("r") && car->rigid) {
    glm::vec3 p = transform().position();
    glm::vec3 f = transform().forward();
    f.y = 0.f;
    // With the nose pointing straight up or down no heading is left after flattening, so the car
    // faces +Z.
    if (glm::length(f) < 1e-3f) f = {0.f, 0.f, 1.f};
    // Only the yaw is kept, which removes roll and pitch: a heading of (1, 0, 0) gives 90 degrees.
    // The lift of 0.5 gives the car room to drop onto its wheels.
    transform().SetPositionAndRotation(
        p + glm::vec3(0.f, 0.5f, 0.f),
        glm::angleAxis(std::atan2(f.x, f.z), glm::vec3(0.f, 1.f, 0.f)));
    car->rigid->SetVelocity(glm::vec3(0.f));
    car->rigid->SetAngularVelocity(glm::vec3(0.f));
    // Back on its wheels at a standstill, in first gear: reverse is chosen again by Down.
    car->direction = 1;
    car->currentGear = 0;
  }
}

}  // namespace vehicle
