/*
 * Drives the player's car from buttons, keys, pad and tilt. Each source reports its brake to
 * HoldBrake, which merges them and calls Brake when the combined state changes; Brake picks a
 * drift or a plain stop and sets flags. Each frame of a running race, Drive settles the steering,
 * reads the keys, then turns those flags into throttle, brake and reverse. ReleaseAll undoes held
 * input and must run whenever the controls are taken away, or the car keeps its last state.
 */
#include "game/race/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/data/SetManager.h"
#include "game/race/GameControll.h"
#include "vehicle/camera/VPC_Camera.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace game {

namespace {

void CameraDamping(float d) {
  if (auto* cam = vehicle::VPC_Camera::Instance.get()) cam->targetMaxRotationDamping = d;
}

void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}

}  // namespace

void InputSystem::Awake() {
  Instance = engine::Ref<InputSystem>(this);
  aControll = sceneObject().FindDescendant("aControll");
  if (auto* b = sceneObject().FindDescendant("btnControll"))
    schemeIcon = b->GetComponent<engine::Image>();
  gControll = sceneObject().FindDescendant("gControll");
  keySpace_ = engine::Input::KeyCode("space");
  keyDown_ = engine::Input::KeyCode("down");
  keyS_ = engine::Input::KeyCode("s");
  keyUp_ = engine::Input::KeyCode("up");
  keyW_ = engine::Input::KeyCode("w");
  keyR_ = engine::Input::KeyCode("r");
}

void InputSystem::Start() {
  // The stored scheme and camera, now and whenever the settings change.
  if (SetManager* set = SetManager::Instance) {
    SwitchController(set->ControlType());
    engine::Ref<InputSystem> self(this);
    controlChanged_ = set->controlTypeChanged.Connect([self](int v) {
      if (auto* s = self.get()) s->SwitchController(v);
    });
    cameraChanged_ = set->cameraTypeChanged.Connect([](int v) {
      // Only 0 and 1 reach the camera; other stored values are ignored.
      if (auto* cam = vehicle::VPC_Camera::Instance.get(); cam && (v == 0 || v == 1))
        cam->InitCameraType(v);
    });
  } else {
    SwitchController(Arrows);
  }
}

void InputSystem::OnDestroy() {
  ReleaseAll();
}

void InputSystem::SwitchController(int i) {
  accelInput = arrowInput = false;
  // Changing the scheme hides the buttons, so a turn held at that moment must be dropped here.
  left = right = false;
  // An unknown scheme leaves both flags off and the panels as they were; the keyboard and the pad
  // can still steer.
  if (i == Arrows) {
    Show(aControll, true);
    Show(gControll, false);
    arrowInput = true;
  } else if (i == Tilt) {
    Show(gControll, true);
    Show(aControll, false);
    accelInput = true;
  }
  if (auto* icon = schemeIcon.get(); icon && (i == Arrows || i == Tilt))
    icon->SetSprite(i == Arrows ? "race/race_arrows" : "race/race_tilt");
  engine::Log::Info("input: control scheme {}", i == Arrows ? "arrows"
                                                : i == Tilt ? "tilt"
                                                            : "none");
}

vehicle::VPC_CarControllerV3* InputSystem::Car() {
  // Looked up again while the reference is empty, so a car that appears after this component is
  // picked up later.
  if (!carController)
    if (auto* gc = GameControll::Current()) carController = gc->playerCarControll;
  return carController.get();
}

// Called on changes, not each frame, so the choice between drifting and stopping is made once, at
// the press, and holds until release.
void InputSystem::Brake(bool state) {
  auto* car = Car();
  if (!car) return;
  if (state) {
    if (std::fabs(car->steerInput) >= 0.05f && car->CurrentSpeed > kDriftSpeed) {
      // Drift braking: the drift handling, a wide steering lock and a soft brake.
      inputDownBrake = true;
      car->SetDrift();
      car->highspeedsteerAngle = 60.f;
      car->brakeTorque = 1000.f;
      accelSmooth = 2.5f;
      CameraDamping(3.f);
      engine::Log::Info("input: drift braking at {:.0f} km/h", car->CurrentSpeed);
    } else {
      brake = true;
      car->brakeInput = 1.f;
    }
    return;
  }
  // Release undoes either kind of braking without knowing which one began.
  if (car->behaviorType == vehicle::BehaviorType::Drift) car->SetRacing();
  CameraDamping(8.f);
  inputDownBrake = false;
  car->brakeInput = 0.f;
  // Throttle is automatic, so letting go of the brake sets the car driving again, even after a
  // full stop.
  gas = true;
  brake = false;
  // Gives back the torque that drift braking cut to 1000.
  car->brakeTorque = car->initialBrakeTorque;
  accelSmooth = 1.f;
}

// Here the caller decides on the drift, whatever the speed and steering, and the release returns
// to racing handling unconditionally with a tilt gain of 2.
void InputSystem::Brake(bool state, bool guideCanDift) {
  auto* car = Car();
  if (!car) return;
  if (state) {
    brake = true;
    if (guideCanDift) {
      car->SetDrift();
      accelSmooth = 2.5f;
    } else {
      car->brakeInput = 1.f;
    }
    return;
  }
  car->brakeInput = 0.f;
  car->SetRacing();
  gas = true;
  brake = false;
  accelSmooth = 2.f;
}

void InputSystem::HoldBrake(BrakeSource source, bool down) {
  brakeHeld_[std::size_t(source)] = down;
  const bool any = std::any_of(brakeHeld_.begin(), brakeHeld_.end(), [](bool b) { return b; });
  // Keys reports every frame, so unchanged states must stop here: repeated Brake(false) calls
  // would keep resetting the brake and turning the throttle on. With a key and a button both held,
  // the brake ends when the second is released.
  if (any == braking_) return;
  braking_ = any;
  Brake(any);
}

void InputSystem::ReleaseAll() {
  left = right = false;
  // Going through HoldBrake runs the release once if anything was held, and not at all otherwise.
  for (int s = 0; s < kBrakeSources; ++s) HoldBrake(BrakeSource(s), false);
  if (reversing_)
    if (auto* car = carController.get()) car->direction = 1;
  reversing_ = false;
  stoppedFor_ = 0.f;
}

void InputSystem::Update() {
  auto* gc = GameControll::Current();
  auto* car = Car();
  // Only the player's own race, from GO to the finish (then the AI driver has the car).
  if (!gc || !gc->start || gc->over || !car || car->AIController) return;
  engine::Input* input = world().Service<engine::Input>();
  Drive(input, world().time().deltaTime());
}

void InputSystem::Keys(engine::Input& input) {
  const bool keyBrake = input.GetKey(keySpace_) || input.GetKey(keyDown_) || input.GetKey(keyS_) ||
                        input.GetPadButton(engine::PadButton::A) ||
                        input.GetPadAxis(engine::PadAxis::TriggerLeft) > 0.3f;
  HoldBrake(KeyBrake, keyBrake);
  // Gas back on at once after a stop (the car drives itself otherwise).
  if (!braking_ && (input.GetKey(keyUp_) || input.GetKey(keyW_) ||
                    input.GetPadAxis(engine::PadAxis::TriggerRight) > 0.3f))
    gas = true;
}

void InputSystem::Drive(engine::Input* input, float dt) {
  auto* car = Car();
  if (!car) return;

  // Steering by the scheme in use.
  float steer = car->steerInput;
  if (accelInput) {
    // accelSmooth is the tilt gain: a tilt of 0.3 steers 0.3 normally and 0.75 in a drift at 2.5.
    steer = std::clamp((input ? input->tilt() : 0.f) * accelSmooth, -1.f, 1.f);
  } else if (arrowInput) {
    // The clamp's upper bound of 0 drops any opposite lock at once: from 0.8 to the right, one
    // left frame gives 0. Full lock then takes half a second at 2 per second.
    if (left) steer = std::clamp(steer - 2.f * dt, -1.f, 0.f);
    if (right) steer = std::clamp(steer + 2.f * dt, 0.f, 1.f);
    // Eases back to centre, 10% of the way in a 0.02 s frame.
    if (!left && !right) steer += (0.f - steer) * std::min(1.f, 5.f * dt);
  }
  // The keyboard's and the controller's steering win while pushed.
  if (input) {
    const float keySteer = input->GetAxis("Horizontal");
    if (std::fabs(keySteer) > 0.01f) steer = std::clamp(keySteer, -1.f, 1.f);
  }
  car->steerInput = steer;
  // Keys after the steering: a brake pressed with a turn drifts from its first frame.
  if (input) Keys(*input);

  // Auto-acceleration; a brake at low speed stops the car and, held at a standstill,
  // backs it up.
  const glm::vec3 v = car->rigid ? car->rigid->velocity() : glm::vec3(0.f);
  const float forward = glm::dot(v, car->transform().forward());
  // Full throttle takes a third of a second; the sum may pass 1 here and is clamped further down.
  if (gas) car->gasInput += 3.f * dt;
  if (brake && forward >= 0.f && car->CurrentSpeed < kBrakeRampSpeed) {
    car->brakeInput += 5.f * dt;
    // Off until the brake is released, so the automatic throttle does not push against the stop.
    gas = false;
    car->gasInput = 0.f;
  }
  // While the brake is held at speed 1 or above the count neither grows nor resets, which keeps
  // the car in reverse once it starts rolling backwards. Releasing the brake clears it.
  if (brake && car->CurrentSpeed < 1.f)
    stoppedFor_ += dt;
  else if (!brake)
    stoppedFor_ = 0.f;
  const bool reverse = brake && stoppedFor_ >= kReverseAfter;
  if (reverse != reversing_) {
    reversing_ = reverse;
    car->direction = reverse ? -1 : 1;
  }
  // Must follow the braking step above, as it replaces the zero throttle and the full brake set
  // there.
  if (reversing_) {
    car->gasInput = 0.6f;
    car->brakeInput = 0.f;
  }
  car->gasInput = std::clamp(car->gasInput, 0.f, 1.f);
  car->brakeInput = std::clamp(car->brakeInput, 0.f, 1.f);
  // After a drift the wide lock narrows by 15 degrees a second instead of snapping: from 60 down
  // to 20 takes about 2.7 s.
  if (!inputDownBrake)
    car->highspeedsteerAngle = std::max(20.f, car->highspeedsteerAngle - 15.f * dt);

  // R puts the car back on its wheels, facing the way it points.
  if (input && input->GetKeyDown(keyR_) && car->rigid) {
    engine::Transform& t = car->transform();
    glm::vec3 f = t.forward();
    // Only the heading is kept, which drops pitch and roll. A car pointing straight up or down has
    // no heading, so it faces world z.
    f.y = 0.f;
    if (glm::length(f) < 1e-3f) f = {0.f, 0.f, 1.f};
    t.SetPositionAndRotation(t.position() + glm::vec3(0.f, 0.5f, 0.f),
                             glm::angleAxis(std::atan2(f.x, f.z), glm::vec3(0.f, 1.f, 0.f)));
    // Motion is cleared too, or the car would go on tumbling from its new pose.
    car->rigid->SetVelocity(glm::vec3(0.f));
    car->rigid->SetAngularVelocity(glm::vec3(0.f));
    car->direction = 1;
    reversing_ = false;
  }
}

}  // namespace game
