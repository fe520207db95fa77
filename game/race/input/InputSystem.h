#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Input;
class SceneObject;
}  // namespace engine

namespace vehicle {
class VPC_CarControllerV3;
}

namespace game {

// The player's driving input in a race. The car accelerates by itself; the player steers,
// brakes (a brake at speed while steering is a drift) and fires nitro. Two on-screen
// schemes exist: tilt ("gControll": steer by tilting the device; on a desktop the Q/E keys
// or a controller's left stick tilt) and arrows ("aControll": left and right buttons). The
// keyboard and a controller drive alongside either scheme: the Horizontal axis steers,
// Space, Down/S, the left trigger or the A button brake, and a brake held at a standstill
// reverses. The stored control scheme is applied when the race loads and whenever the
// setting changes. One per race scene, on the race buttons' canvas.
class InputSystem : public engine::Component {
 public:
  static inline engine::Ref<InputSystem> Instance;

  enum Scheme { Tilt = 0, Arrows = 1 };
  // Where a brake press comes from; each is held on its own, the brake is the union.
  enum BrakeSource { ButtonBrake, KeyBrake, kBrakeSources };

  static constexpr float kDriftSpeed = 40.f;      // km/h: a steered brake above it drifts
  static constexpr float kBrakeRampSpeed = 30.f;  // km/h: below it a brake stops the car
  static constexpr float kReverseAfter = 0.4f;    // s of brake at a standstill

  // The player's car; found from the running race when not set.
  engine::Ref<vehicle::VPC_CarControllerV3> carController;
  engine::Ref<engine::SceneObject> aControll, gControll;
  engine::Ref<engine::Image> schemeIcon;  // the scheme button's picture: the scheme in use
  bool accelInput = false, arrowInput = false;
  float accelSmooth = 1.f;
  bool left = false, right = false;
  bool gas = true, brake = false;
  bool inputDownBrake = false;

  // Both steering flags off; 1 the arrow scheme shown and on, 0 the tilt scheme shown and
  // on; any other value leaves both off (and both groups as they are).
  void SwitchController(int i);
  // The scheme in use: Tilt, Arrows, or -1 for none.
  int scheme() const { return accelInput ? Tilt : arrowInput ? Arrows : -1; }
  // The race brake: press and release.
  void Brake(bool state);
  // The tutorial's brake: with guideCanDift the car's drift handling instead of the brake.
  void Brake(bool state, bool guideCanDift);
  // A brake source held or let go; Brake(true) on the first, Brake(false) on the last.
  void HoldBrake(BrakeSource source, bool down);
  // A brake is held (a button, a key or the controller).
  bool braking() const { return braking_; }
  // Every held input let go (pause, the finish).
  void ReleaseAll();

  // One frame of driving (the frame hook calls it while the race runs).
  void Drive(engine::Input* input, float dt);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  vehicle::VPC_CarControllerV3* Car();
  void Keys(engine::Input& input);

  std::array<bool, kBrakeSources> brakeHeld_{};
  bool braking_ = false;
  float stoppedFor_ = 0.f;
  bool reversing_ = false;
  int keySpace_ = -1, keyDown_ = -1, keyS_ = -1, keyUp_ = -1, keyW_ = -1, keyR_ = -1;
  engine::Connection controlChanged_, cameraChanged_;
};

}  // namespace game
