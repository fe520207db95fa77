#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "vehicle/car/BehaviorType.h"
#include "vehicle/car/CarStats.h"

namespace engine {
class AudioSource;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace vehicle {

class VPC_WheelCollider;

// A rear-wheel-drive car on four ray-cast wheels: engine with a torque curve and RPM, an
// automatic gearbox, a top-speed governor, brakes with a front/rear split, steering that
// narrows with speed, ABS, TCS, ESP, steering and traction helpers, counter-steering, anti-roll
// bars, aerodynamic drag and downforce, and drift detection.
// Drive torque at the wheels is engineTorque × torque curve × gear ratio (first gear 1) ×
// 0.85; brakeTorque is the car's total brake torque at full brake. Speeds are km/h.
// Needs on its object a Rigidbody and, as descendants, wheels named FrontLeftWheelCollider,
// FrontRightWheelCollider, RearLeftWheelCollider and RearRightWheelCollider (each with a
// VPC_WheelCollider). Optional descendants: carHead, Flame1, Flame2, NOSSound, engineSoundOn.
class VPC_CarControllerV3 : public engine::Component {
 public:
  // ---- wiring
  engine::Ref<engine::Rigidbody> rigid;
  // The four wheels, indexed by WheelIndex (found by name in Awake).
  enum WheelIndex { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };
  std::array<engine::Ref<VPC_WheelCollider>, 4> wheels;
  const engine::Ref<VPC_WheelCollider>& FrontLeftWheelCollider() const { return wheels[FrontLeft]; }
  const engine::Ref<VPC_WheelCollider>& FrontRightWheelCollider() const {
    return wheels[FrontRight];
  }
  const engine::Ref<VPC_WheelCollider>& RearLeftWheelCollider() const { return wheels[RearLeft]; }
  const engine::Ref<VPC_WheelCollider>& RearRightWheelCollider() const { return wheels[RearRight]; }
  engine::Ref<engine::Transform> carHead;
  engine::Ref<engine::SceneObject> Flame1, Flame2;
  // The nitro and engine sound sources (on the objects of those names); the engine note is
  // pitched by the revs every frame.
  engine::Ref<engine::AudioSource> NOSSound, engineSoundOn;
  engine::Ref<engine::Component> aiCarController;  // the racer component, set by the race
  // Told the new top speed whenever AIUseFull / AIUseFullOver change it (the AI driver keeps
  // its own copy as maximumSpeed).
  engine::Signal<float> onAIMaximumSpeed;

  // ---- control
  bool canControl = true;
  bool AIController = false;
  float gasInput = 0.f;    // 0..1
  float brakeInput = 0.f;  // 0..1
  float steerInput = 0.f;  // -1..1, positive to the right
  int direction = 1;       // 1 forward, -1 reverse

  // ---- read-outs
  float CurrentSpeed = 0.f;  // km/h
  bool changingGear = false;
  bool driftingNow = false;
  int currentGear = 0;  // 0 = first; -1 while reversing
  float engineRPM = 0.f;
  BehaviorType behaviorType = BehaviorType::Racing;

  // ---- live values (stats and nitro) and their baselines
  float engineTorque = 3000.f;
  float brakeTorque = 3500.f;
  float maxspeed = 200.f;
  float maxEngineRPM = 7000.f;
  float minEngineRPM = 1000.f;
  float initialEngineTorque = 3000.f;
  float initialBrakeTorque = 3500.f;
  float initialMaxSpeed = 200.f;
  float initialMaxEngingeRPM = 7000.f;
  float initialFuel = 10.f;  // nitro tank, seconds

  // ---- steering
  float steerAngle = 40.f;                   // at standstill, degrees
  float highspeedsteerAngle = 20.f;          // at highspeedsteerAngleAtspeed and above
  float highspeedsteerAngleAtspeed = 120.f;  // km/h

  // ---- gearbox
  int totalGears = 6;
  float gearShiftingDelay = 0.25f;  // seconds without drive during an upshift
  float gearShiftUpRPM = 0.92f;     // of maxEngineRPM
  float gearShiftDownRPM = 0.45f;

  // ---- helpers
  bool ABS = true, TCS = true, ESP = true;
  bool steeringHelper = true, tractionHelper = true, applyCounterSteering = false;
  float ABSThreshold = 0.35f;  // forward slip below -threshold releases the brake
  float TCSThreshold = 0.2f;   // forward slip above it cuts the drive
  float ESPThreshold = 0.5f;   // slip beyond the peak by this share triggers ESP
  float ESPStrength = 0.5f;
  float steerHelperLinearVelStrength = 0.1f;
  float steerHelperAngularVelStrength = 0.1f;
  float tractionHelperStrength = 0.1f;
  float counterSteeringFactor = 1.f;  // 0 no counter-steering .. 1 full
  float driftSteerRange = 10.f;       // degrees the player steers off the slide's path
  float driftAngleLimit = 35.f;       // degrees of body slip the counter-steering helper allows
  float antiRollFrontHorizontal = 10000.f;  // N per metre of travel difference
  float antiRollRearHorizontal = 10000.f;
  float frontBrakeShare = 0.65f;  // of the brake torque, racing
  float driftBrakeRearShare = 0.85f;
  float downForce = 0.6f;  // N per (m/s)²
  // Drift detection: rear slip angle (radians) above this at 20 km/h or more.
  float driftSlipAngle = 0.2f;

  // ---- friction presets, applied by SetBehavior / SetDrift / SetRacing
  engine::WheelFrictionCurve racingForward{0.15f, 1.1f, 0.6f, 0.8f, 1.f};
  engine::WheelFrictionCurve racingSidewaysFront{0.17f, 1.15f, 0.6f, 0.85f, 1.f};
  engine::WheelFrictionCurve racingSidewaysRear{0.15f, 1.2f, 0.6f, 0.9f, 1.f};
  engine::WheelFrictionCurve driftForward{0.15f, 0.85f, 0.6f, 0.65f, 1.f};
  engine::WheelFrictionCurve driftSidewaysFront{0.17f, 1.1f, 0.6f, 0.85f, 1.f};
  engine::WheelFrictionCurve driftSidewaysRear{0.1f, 0.6f, 0.4f, 0.45f, 1.f};

  // ---- operations
  // Sets the live stats and their baselines (what nitro and the AI helpers return to).
  void ApplyStats(const CarStats& stats);
  // Holds the car before the start (the front-left wheel braked at 10000, no drive) or lets
  // it go.
  void Run(bool run);
  bool held() const { return held_; }
  void SetDrift();
  void SetRacing();
  void AIUseFull();
  void AIUseFullOver();
  void SetBehavior(BehaviorType type);
  // Engine sound pitch for the current RPM (0.7 at idle .. 2 at the limiter).
  float enginePitch() const;
  float engineVolume() const;
  // Slip of a wheel as of the last step (forward ratio, sideways radians), 0 in the air.
  float ForwardSlip(int wheel) const;
  float SidewaysSlip(int wheel) const;
  VPC_WheelCollider* Wheel(int index) const;  // a WheelIndex; null out of range

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  // One fixed step, section by section in this order.
  struct StepState;
  bool ReadStep(StepState& s);            // false without a body or all four wheels
  float EngineAndGearbox(StepState& s);   // the revs and the gear; returns the gear's ratio
  void Drive(StepState& s, float ratio);  // rear-wheel torque, governor, limiter, TCS
  void Brakes(StepState& s);              // split, ABS, parking hold, ESP, start hold
  void Steering(StepState& s);            // speed-narrowed angle, traction helper, counter-steer
  void SteeringHelper(StepState& s);      // velocity follows the heading, yaw damping
  void DriftAngleLimiter(StepState& s);   // eases the car back past driftAngleLimit
  void Substep(float dt);
  void Shift(float dt, float roadSpeedKmh, float wheelSpeedKmh);

  bool held_ = false;
  float shiftTimer_ = 0.f;
  float lastYaw_ = 0.f;
  bool haveYaw_ = false;
  float before_[3] = {}, after_[3] = {};
  bool boosted_ = false;
  float rpmFromWheels_ = 0.f;  // of the current step
};

}  // namespace vehicle
