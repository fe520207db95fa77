#include "vehicle/car/VPC_CarControllerV3.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/car/VPC_WheelCollider.h"

namespace vehicle {

namespace {

constexpr float kTorqueScale = 0.85f;
constexpr float kHoldBrake = 10000.f;
constexpr float kParkBrake = 400.f;
constexpr std::array<float, 8> kGearRatios = {1.f, 0.74f, 0.58f, 0.48f, 0.41f, 0.36f, 0.32f, 0.29f};
const char* const kWheelNames[4] = {"FrontLeftWheelCollider", "FrontRightWheelCollider",
                                    "RearLeftWheelCollider", "RearRightWheelCollider"};
const char* const kBehaviorNames[6] = {"Simulator", "Racing", "SemiArcade",
                                       "Drift",     "Fun",    "Custom"};

float TorqueCurve(float x) {  // x = rpm / max rpm
  x = std::clamp(x, 0.f, 1.1f);
  return std::max(0.2f, 0.75f + 0.55f * x - 0.45f * x * x);
}

float Ratio(int gear, int total) {
  int n = std::clamp(total, 1, int(kGearRatios.size()));
  return kGearRatios[std::clamp(gear, 0, n - 1)];
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

}  // namespace

VPC_WheelCollider* VPC_CarControllerV3::Wheel(int index) const {
  return index >= 0 && index < 4 ? wheels[index].get() : nullptr;
}

float VPC_CarControllerV3::ForwardSlip(int index) const {
  VPC_WheelCollider* w = Wheel(index);
  engine::WheelHit hit;
  return w && w->wheel() && w->wheel()->GetGroundHit(hit) ? hit.forwardSlip : 0.f;
}

float VPC_CarControllerV3::SidewaysSlip(int index) const {
  VPC_WheelCollider* w = Wheel(index);
  engine::WheelHit hit;
  return w && w->wheel() && w->wheel()->GetGroundHit(hit) ? hit.sidewaysSlip : 0.f;
}

void VPC_CarControllerV3::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  ctx.Read(s, "engineTorque", engineTorque);
  ctx.Read(s, "brakeTorque", brakeTorque);
  ctx.Read(s, "maxspeed", maxspeed);
  ctx.Read(s, "maxEngineRPM", maxEngineRPM);
  ctx.Read(s, "minEngineRPM", minEngineRPM);
  ctx.Read(s, "initialFuel", initialFuel);
  ctx.Read(s, "steerAngle", steerAngle);
  ctx.Read(s, "highspeedsteerAngle", highspeedsteerAngle);
  ctx.Read(s, "highspeedsteerAngleAtspeed", highspeedsteerAngleAtspeed);
  ctx.Read(s, "totalGears", totalGears);
  ctx.Read(s, "gearShiftingDelay", gearShiftingDelay);
  ctx.Read(s, "antiRollFrontHorizontal", antiRollFrontHorizontal);
  ctx.Read(s, "antiRollRearHorizontal", antiRollRearHorizontal);
  ctx.Read(s, "downForce", downForce);
  ctx.Read(s, "canControl", canControl);
  ctx.Read(s, "AIController", AIController);
  std::string behavior;
  if (ctx.Read(s, "behaviorType", behavior) && !behavior.empty()) {
    bool found = false;
    for (int i = 0; i < 6; ++i)
      if (behavior == kBehaviorNames[i]) {
        behaviorType = BehaviorType(i);
        found = true;
      }
    if (!found) ctx.Error("unknown behaviorType '" + behavior + "'");
  }
  totalGears = std::clamp(totalGears, 1, int(kGearRatios.size()));
  maxspeed = std::max(maxspeed, 10.f);
  maxEngineRPM = std::max(maxEngineRPM, minEngineRPM + 500.f);
  initialEngineTorque = engineTorque;
  initialBrakeTorque = brakeTorque;
  initialMaxSpeed = maxspeed;
  initialMaxEngingeRPM = maxEngineRPM;
}

void VPC_CarControllerV3::Awake() {
  rigid = GetComponent<engine::Rigidbody>();
  if (!rigid) {
    engine::Log::Error("car '{}': VPC_CarControllerV3 needs a Rigidbody on its object",
                       sceneObject().name());
    world().AddLoadError("car '" + sceneObject().name() +
                         "': VPC_CarControllerV3 needs a Rigidbody on its object");
  }
  for (int i = 0; i < 4; ++i) wheels[i] = Require<VPC_WheelCollider>(kWheelNames[i]);
  auto optional = [&](const char* name) { return sceneObject().FindDescendant(name); };
  if (engine::SceneObject* head = optional("carHead"))
    carHead = &head->transform();
  else
    carHead = &transform();
  Flame1 = optional("Flame1");
  Flame2 = optional("Flame2");
  auto source = [&](const char* name) -> engine::AudioSource* {
    engine::SceneObject* o = optional(name);
    return o ? o->GetComponent<engine::AudioSource>() : nullptr;
  };
  NOSSound = source("NOSSound");
  engineSoundOn = source("engineSoundOn");
  if (Flame1) Flame1->SetActive(false);
  if (Flame2) Flame2->SetActive(false);
  SetBehavior(behaviorType);
  if (engine::Physics* physics = engine::Physics::Of(world())) {
    engine::Ref<VPC_CarControllerV3> self(this);
    physics->AddSubstepCallback(*this, [self](float dt) {
      if (VPC_CarControllerV3* c = self.get()) c->Substep(dt);
    });
  }
}

void VPC_CarControllerV3::Update() {
  // The engine note follows the revs.
  if (engine::AudioSource* a = engineSoundOn.get()) {
    a->SetPitch(enginePitch());
    a->SetVolume(engineVolume());
  }
}

void VPC_CarControllerV3::Start() {
  // The flames are woken once now, hidden again at once, so the first nitro of a race builds
  // nothing (their particle buffers are made when they first wake).
  for (engine::SceneObject* flame : {Flame1.get(), Flame2.get()})
    if (flame && !flame->activeSelf()) {
      flame->SetActive(true);
      flame->SetActive(false);
    }
  // Baselines follow what set-up code wrote before the first frame.
  if (initialEngineTorque <= 0.f) initialEngineTorque = engineTorque;
  if (initialBrakeTorque <= 0.f) initialBrakeTorque = brakeTorque;
  if (initialMaxSpeed <= 0.f) initialMaxSpeed = maxspeed;
  if (initialMaxEngingeRPM <= 0.f) initialMaxEngingeRPM = maxEngineRPM;
}

void VPC_CarControllerV3::SetBehavior(BehaviorType type) {
  behaviorType = type;
  struct Preset {
    bool abs, tcs, esp, steer, traction, counter;
    float linear, angular, tractionStrength, rollF, rollR;
    bool drift;
  };
  Preset p{};
  switch (type) {
    case BehaviorType::Simulator:
      p = {true, true, false, false, false, false, 0.f, 0.f, 0.f, 8000.f, 8000.f, false};
      break;
    case BehaviorType::Racing:
      p = {true, true, true, true, true, false, 0.25f, 0.25f, 0.25f, 10000.f, 10000.f, false};
      break;
    case BehaviorType::SemiArcade:
      p = {true, true, true, true, true, false, 0.5f, 0.5f, 0.5f, 12000.f, 12000.f, false};
      break;
    case BehaviorType::Drift:
      p = {false, false, false, true, true, true, 0.1f, 0.1f, 0.1f, 3500.f, 3500.f, true};
      break;
    case BehaviorType::Fun:
      p = {true, false, false, true, true, true, 0.7f, 0.7f, 0.7f, 15000.f, 15000.f, true};
      break;
    case BehaviorType::Custom:
      return;  // the authored values stay
  }
  ABS = p.abs;
  TCS = p.tcs;
  ESP = p.esp;
  steeringHelper = p.steer;
  tractionHelper = p.traction;
  applyCounterSteering = p.counter;
  steerHelperLinearVelStrength = p.linear;
  steerHelperAngularVelStrength = p.angular;
  tractionHelperStrength = p.tractionStrength;
  antiRollFrontHorizontal = p.rollF;
  antiRollRearHorizontal = p.rollR;
  for (int i = 0; i < 4; ++i)
    if (VPC_WheelCollider* w = Wheel(i); w && w->wheel()) {
      engine::WheelCollider& wc = *w->wheel();
      wc.forwardFriction = p.drift ? driftForward : racingForward;
      bool front = i < 2;
      wc.sidewaysFriction = p.drift ? (front ? driftSidewaysFront : driftSidewaysRear)
                                    : (front ? racingSidewaysFront : racingSidewaysRear);
    }
}

void VPC_CarControllerV3::ApplyStats(const CarStats& stats) {
  engineTorque = initialEngineTorque = stats.engineTorque;
  brakeTorque = initialBrakeTorque = stats.brakeTorque;
  maxspeed = initialMaxSpeed = stats.maxSpeed;
  if (stats.nitroTank > 0.f) initialFuel = stats.nitroTank;
}

void VPC_CarControllerV3::Run(bool run) {
  held_ = !run;
  if (VPC_WheelCollider* w = wheels[FrontLeft].get()) w->SetBrakeTorque(run ? 0.f : kHoldBrake);
}

void VPC_CarControllerV3::SetDrift() {
  for (int i = 0; i < 4; ++i)
    if (VPC_WheelCollider* w = Wheel(i); w && w->wheel()) {
      w->wheel()->forwardFriction = driftForward;
      w->wheel()->sidewaysFriction = i < 2 ? driftSidewaysFront : driftSidewaysRear;
    }
  ABS = TCS = ESP = false;
  steeringHelper = tractionHelper = applyCounterSteering = true;
  highspeedsteerAngle = 40.f;
  highspeedsteerAngleAtspeed =
      std::clamp(highspeedsteerAngleAtspeed, 100.f, std::max(100.f, maxspeed));
  engineTorque = std::max(engineTorque, 5000.f);
  antiRollFrontHorizontal = std::max(antiRollFrontHorizontal, 3500.f);
  antiRollRearHorizontal = std::max(antiRollRearHorizontal, 3500.f);
  behaviorType = BehaviorType::Drift;
}

void VPC_CarControllerV3::SetRacing() {
  for (int i = 0; i < 4; ++i)
    if (VPC_WheelCollider* w = Wheel(i); w && w->wheel()) {
      w->wheel()->forwardFriction = racingForward;
      w->wheel()->sidewaysFriction = i < 2 ? racingSidewaysFront : racingSidewaysRear;
    }
  ABS = TCS = ESP = true;
  steeringHelper = tractionHelper = true;
  if (!AIController) engineTorque = initialEngineTorque;
  steerHelperLinearVelStrength = std::clamp(steerHelperLinearVelStrength, 0.25f, 1.f);
  steerHelperAngularVelStrength = std::clamp(steerHelperAngularVelStrength, 0.25f, 1.f);
  tractionHelperStrength = std::clamp(tractionHelperStrength, 0.25f, 1.f);
  antiRollFrontHorizontal = std::max(antiRollFrontHorizontal, 10000.f);
  antiRollRearHorizontal = std::max(antiRollRearHorizontal, 10000.f);
  behaviorType = BehaviorType::Racing;
}

void VPC_CarControllerV3::AIUseFull() {
  before_[0] = maxspeed, before_[1] = maxEngineRPM, before_[2] = engineTorque;
  maxspeed += 20.f;
  maxEngineRPM += 1000.f;
  engineTorque += 3000.f;
  after_[0] = maxspeed, after_[1] = maxEngineRPM, after_[2] = engineTorque;
  boosted_ = true;
  if (Flame1) Flame1->SetActive(true);
  onAIMaximumSpeed.Emit(maxspeed);
}

void VPC_CarControllerV3::AIUseFullOver() {
  // The reverse of AIUseFull; a value nothing else touched meanwhile comes back bit for bit
  // (float sums do not always undo exactly).
  float* values[3] = {&maxspeed, &maxEngineRPM, &engineTorque};
  const float deltas[3] = {20.f, 1000.f, 3000.f};
  for (int i = 0; i < 3; ++i)
    *values[i] = boosted_ && *values[i] == after_[i] ? before_[i] : *values[i] - deltas[i];
  boosted_ = false;
  if (Flame1) Flame1->SetActive(false);
  onAIMaximumSpeed.Emit(maxspeed);
}

float VPC_CarControllerV3::enginePitch() const {
  float x = (engineRPM - minEngineRPM) / std::max(maxEngineRPM - minEngineRPM, 1.f);
  return 0.7f + 1.3f * std::clamp(x, 0.f, 1.f);
}

float VPC_CarControllerV3::engineVolume() const {
  return 0.35f + 0.65f * std::clamp(gasInput, 0.f, 1.f);
}

void VPC_CarControllerV3::Shift(float dt, float roadSpeedKmh, float wheelSpeedKmh) {
  if (changingGear) {
    shiftTimer_ -= dt;
    if (shiftTimer_ <= 0.f) changingGear = false;
    return;
  }
  if (direction < 0) {
    currentGear = -1;
    return;
  }
  if (currentGear < 0) currentGear = 0;
  // Up on the faster of road and wheel speed (before the limiter cuts in); down on road
  // speed only, so wheelspin does not make the gearbox hunt.
  float top = maxspeed * 1.1f * Ratio(totalGears - 1, totalGears);
  float gearTop = top / Ratio(currentGear, totalGears);
  // With TCS off (drifting) spinning wheels do not shift up: the car drifts on the limiter.
  float upSpeed = TCS ? std::max(roadSpeedKmh, wheelSpeedKmh) : roadSpeedKmh;
  if (upSpeed > gearTop * gearShiftUpRPM && currentGear < totalGears - 1 && gasInput > 0.05f) {
    ++currentGear;
    changingGear = true;
    shiftTimer_ = gearShiftingDelay;
  } else if (currentGear > 0) {
    float lowerTop = top / Ratio(currentGear - 1, totalGears);
    if (roadSpeedKmh < lowerTop * gearShiftDownRPM * 1.3f) --currentGear;
  }
}

// What one fixed step reads before the sections act on it.
struct VPC_CarControllerV3::StepState {
  float dt = 0.f;
  engine::Rigidbody* rb = nullptr;
  std::array<VPC_WheelCollider*, 4> wheels{};
  std::array<engine::WheelCollider*, 4> wc{};
  glm::vec3 vel{0.f}, fwd{0.f}, up{0.f};
  float forwardSpeed = 0.f;  // m/s along the heading
  float gas = 0.f, brake = 0.f, steer = 0.f;
  float frontPeak = 0.f, rearPeak = 0.f;  // sideways grip peaks, radians
  float frontSlip = 0.f, rearSlip = 0.f;  // axle means of the sideways slip
  bool grounded = false;
};

void VPC_CarControllerV3::FixedUpdate() {
  StepState s;
  if (!ReadStep(s)) return;
  const float ratio = EngineAndGearbox(s);
  Drive(s, ratio);
  Brakes(s);
  Steering(s);
  SteeringHelper(s);
  DriftAngleLimiter(s);
  // Drift: the rear slides beyond its grip at speed.
  driftingNow = s.grounded && CurrentSpeed >= 20.f && s.forwardSpeed > 0.f &&
                std::fabs(s.rearSlip) > std::max(driftSlipAngle, s.rearPeak);
}

bool VPC_CarControllerV3::ReadStep(StepState& s) {
  s.rb = rigid.get();
  if (!s.rb) return false;
  for (int i = 0; i < 4; ++i) {
    s.wheels[i] = wheels[i].get();
    if (!s.wheels[i] || !s.wheels[i]->wheel()) return false;
    s.wc[i] = s.wheels[i]->wheel();
  }
  s.dt = world().time().fixedDeltaTime();
  s.vel = s.rb->velocity();
  s.fwd = transform().forward();
  s.up = transform().up();
  s.forwardSpeed = glm::dot(s.vel, s.fwd);
  CurrentSpeed = glm::length(s.vel) * 3.6f;
  s.gas = canControl ? std::clamp(gasInput, 0.f, 1.f) : 0.f;
  s.brake = canControl ? std::clamp(brakeInput, 0.f, 1.f) : 0.f;
  s.steer = canControl ? std::clamp(steerInput, -1.f, 1.f) : 0.f;
  s.frontPeak = s.wc[FrontLeft]->sidewaysFriction.extremumSlip;
  s.rearPeak = s.wc[RearLeft]->sidewaysFriction.extremumSlip;
  s.rearSlip = 0.5f * (SidewaysSlip(RearLeft) + SidewaysSlip(RearRight));
  s.frontSlip = 0.5f * (SidewaysSlip(FrontLeft) + SidewaysSlip(FrontRight));
  s.grounded = false;
  for (engine::WheelCollider* w : s.wc) s.grounded = s.grounded || w->isGrounded();
  return true;
}

float VPC_CarControllerV3::EngineAndGearbox(StepState& s) {
  // Engine speed from the driven (rear) wheels.
  engine::WheelCollider* rl = s.wc[RearLeft];
  engine::WheelCollider* rr = s.wc[RearRight];
  float wheelSpeed =
      0.5f * (rl->angularVelocity() * rl->radius + rr->angularVelocity() * rr->radius) * 3.6f;
  Shift(s.dt, std::fabs(s.forwardSpeed) * 3.6f, std::fabs(wheelSpeed));
  float top = maxspeed * 1.1f * Ratio(totalGears - 1, totalGears);
  int gear = std::max(currentGear, 0);
  float ratio = Ratio(gear, totalGears);
  float gearTop = top / ratio;
  rpmFromWheels_ = std::fabs(wheelSpeed) / std::max(gearTop, 1.f) * maxEngineRPM;
  // Below the clutch point the engine revs with the throttle.
  float clutchRpm = minEngineRPM + s.gas * 0.35f * (maxEngineRPM - minEngineRPM);
  float targetRpm = held_ ? minEngineRPM + s.gas * (maxEngineRPM - minEngineRPM) * 0.8f
                          : std::max(rpmFromWheels_, clutchRpm);
  engineRPM = Lerp(engineRPM, std::clamp(targetRpm, minEngineRPM, maxEngineRPM), 10.f * s.dt);
  return ratio;
}

void VPC_CarControllerV3::Drive(StepState& s, float ratio) {
  // Drive, with the governor near the top speed.
  float governor = std::clamp((maxspeed - CurrentSpeed) / 2.f, 0.f, 1.f);
  float drive = 0.f;
  // Rev limiter: wheels spun up to the engine's limit in this gear get no more drive.
  bool limiter = rpmFromWheels_ >= maxEngineRPM;
  if (!held_ && !changingGear && !limiter) {
    float curve = TorqueCurve(engineRPM / maxEngineRPM);
    if (direction >= 0) {
      drive = engineTorque * kTorqueScale * curve * ratio * s.gas * governor;
    } else {
      float reverseGovernor = std::clamp((30.f - CurrentSpeed) / 2.f, 0.f, 1.f);
      drive = -engineTorque * kTorqueScale * curve * Ratio(0, totalGears) * s.gas * reverseGovernor;
    }
  }
  for (int i : {RearLeft, RearRight}) {
    engine::WheelCollider* w = s.wc[i];
    float t = drive * 0.5f;
    // TCS: no more torque than the tyre can put down at its grip peak, and less once the
    // wheel slips past the peak, so the slip comes back to it.
    engine::WheelHit hit;
    if (TCS && t != 0.f && w->GetGroundHit(hit)) {
      const engine::WheelFrictionCurve& f = w->forwardFriction;
      float slip = hit.forwardSlip * (t > 0.f ? 1.f : -1.f);
      float start = std::min(TCSThreshold, f.extremumSlip);
      float over = std::clamp((slip - start) / 0.15f, 0.f, 1.f);
      float mu = f.extremumValue * f.stiffness * (1.f - 0.4f * over);
      float limit = hit.force * mu * w->radius;
      t = std::clamp(t, -limit, limit);
    }
    w->motorTorque = t;
  }
  s.wc[FrontLeft]->motorTorque = s.wc[FrontRight]->motorTorque = 0.f;
}

void VPC_CarControllerV3::Brakes(StepState& s) {
  // Brakes: racing puts most on the front axle, drift braking on the rear.
  float frontShare =
      behaviorType == BehaviorType::Drift ? 1.f - driftBrakeRearShare : frontBrakeShare;
  std::array<float, 4> wheelBrake{};
  for (int i = 0; i < 4; ++i) {
    float share = i < 2 ? frontShare : 1.f - frontShare;
    wheelBrake[i] = brakeTorque * s.brake * share * 0.5f;
    if (ABS && wheelBrake[i] > 0.f && ForwardSlip(i) < -ABSThreshold) wheelBrake[i] = 0.f;
  }
  // Parked: a light hold so the car does not roll away.
  if (s.gas < 0.05f && s.brake < 0.05f && CurrentSpeed < 1.5f)
    for (float& b : wheelBrake) b = std::max(b, kParkBrake);

  // ESP: brake the outer front wheel on oversteer, the inner rear on understeer.
  if (ESP && CurrentSpeed > 20.f) {
    float over = std::fabs(s.rearSlip) - s.rearPeak * (1.f + ESPThreshold);
    float under = std::fabs(s.frontSlip) - s.frontPeak * (1.f + ESPThreshold);
    float espBrake = ESPStrength * brakeTorque * 0.25f;
    if (over > 0.f) {
      // Sliding right (positive slip) turns the car left: brake the right front.
      int outer = s.rearSlip > 0.f ? FrontRight : FrontLeft;
      wheelBrake[outer] += espBrake * std::clamp(over / s.rearPeak, 0.f, 1.f);
    } else if (under > 0.f) {
      int inner = s.steer > 0.f ? RearRight : RearLeft;
      wheelBrake[inner] += espBrake * std::clamp(under / s.frontPeak, 0.f, 1.f);
    }
  }
  if (held_) wheelBrake[FrontLeft] = std::max(wheelBrake[FrontLeft], kHoldBrake);
  for (int i = 0; i < 4; ++i) s.wheels[i]->SetBrakeTorque(wheelBrake[i]);
}

void VPC_CarControllerV3::Steering(StepState& s) {
  // Steering narrows with speed; helpers trim it.
  float angleLimit = Lerp(steerAngle, highspeedsteerAngle,
                          CurrentSpeed / std::max(highspeedsteerAngleAtspeed, 1.f));
  float angle = s.steer * angleLimit;
  if (tractionHelper && std::fabs(s.frontSlip) > s.frontPeak)
    angle *= 1.f - tractionHelperStrength *
                       std::clamp((std::fabs(s.frontSlip) - s.frontPeak) / s.frontPeak, 0.f, 1.f) *
                       0.5f;
  if (applyCounterSteering && s.forwardSpeed > 3.f) {
    // Counter-steering: once the car slides, the front wheels point along the front axle's
    // path (catching the slide) and the player's steering turns them only a little either
    // way of it, so the drift is held with the keys rather than fought.
    float slide =
        glm::degrees(std::atan2(glm::dot(s.vel, transform().right()), std::fabs(s.forwardSpeed)));
    glm::vec3 front = 0.5f * (s.wheels[FrontLeft]->transform().position() +
                              s.wheels[FrontRight]->transform().position());
    glm::vec3 vf = s.rb->GetPointVelocity(front);
    float path = glm::degrees(
        std::atan2(glm::dot(vf, transform().right()), std::max(glm::dot(vf, s.fwd), 0.5f)));
    float caught = path + s.steer * driftSteerRange;
    float w = std::clamp((std::fabs(slide) - 4.f) / 8.f, 0.f, 1.f) * counterSteeringFactor;
    angle += (caught - angle) * std::clamp(w, 0.f, 1.f);
  }
  float maxAngle = std::max(steerAngle, highspeedsteerAngle);
  angle = std::clamp(angle, -maxAngle, maxAngle);
  s.wc[FrontLeft]->steerAngle = s.wc[FrontRight]->steerAngle = angle;
}

void VPC_CarControllerV3::SteeringHelper(StepState& s) {
  // Steering helper: the velocity follows part of the heading's turn; the yaw rate is damped.
  float yaw = std::atan2(s.fwd.x, s.fwd.z);
  if (steeringHelper && s.grounded && haveYaw_ && CurrentSpeed > 5.f) {
    float turn = std::remainder(yaw - lastYaw_, 2.f * 3.14159265f);
    float k = steerHelperLinearVelStrength;
    if (behaviorType == BehaviorType::Drift) k *= 0.3f;
    glm::quat q = glm::angleAxis(turn * k, glm::vec3(0.f, 1.f, 0.f));
    s.rb->SetVelocity(q * s.vel);
    glm::vec3 w = s.rb->angularVelocity();
    float damp = std::clamp(
        steerHelperAngularVelStrength * s.dt * (behaviorType == BehaviorType::Drift ? 0.5f : 2.f),
        0.f, 1.f);
    s.rb->SetAngularVelocity(w - s.up * (glm::dot(w, s.up) * damp));
  }
  lastYaw_ = yaw;
  haveYaw_ = true;
}

void VPC_CarControllerV3::DriftAngleLimiter(StepState& s) {
  // Past driftAngleLimit the car stops turning further into the slide and is eased back, so
  // a held drift brake makes a drift, not a spin.
  if (!applyCounterSteering || !s.grounded || s.forwardSpeed <= 3.f) return;
  float slide = glm::degrees(std::atan2(glm::dot(s.vel, transform().right()), s.forwardSpeed));
  float over = std::fabs(slide) - driftAngleLimit;
  if (over <= 0.f) return;
  glm::vec3 w = s.rb->angularVelocity();
  float yawRate = glm::dot(w, s.up);
  float toward = slide > 0.f ? 1.f : -1.f;  // yaw that brings the nose back to the path
  if (yawRate * toward < 0.f) yawRate *= std::max(0.f, 1.f - 0.15f * over * s.dt * 10.f);
  yawRate += toward * std::min(over, 20.f) * 0.06f * s.dt * 10.f;
  s.rb->SetAngularVelocity(w + s.up * (yawRate - glm::dot(w, s.up)));
}

void VPC_CarControllerV3::Substep(float dt) {
  engine::Rigidbody* rb = rigid.get();
  if (!rb || rb->isKinematic() || rb->IsSleeping()) return;
  for (const auto& w : wheels)
    if (!w || !w->wheel()) return;
  glm::vec3 up = rb->rotation() * glm::vec3(0.f, 1.f, 0.f);
  // Anti-roll bars: the difference of an axle's travel pushes the more compressed side up.
  float rolls[2] = {antiRollFrontHorizontal, antiRollRearHorizontal};
  for (int axle = 0; axle < 2; ++axle) {
    engine::WheelCollider* l = wheels[axle * 2]->wheel();
    engine::WheelCollider* r = wheels[axle * 2 + 1]->wheel();
    float travelL = l->isGrounded() ? l->compression() * l->suspensionDistance : 0.f;
    float travelR = r->isGrounded() ? r->compression() * r->suspensionDistance : 0.f;
    // Below a millimetre of difference the bar does nothing (and lets a parked car sleep).
    if (std::fabs(travelL - travelR) < 1e-3f) continue;
    float force = (travelL - travelR) * rolls[axle];
    glm::vec3 pl = l->worldCentre(), pr = r->worldCentre();
    if (l->isGrounded()) rb->AddForceAtPosition(up * (force * dt), pl, engine::ForceMode::Impulse);
    if (r->isGrounded()) rb->AddForceAtPosition(up * (-force * dt), pr, engine::ForceMode::Impulse);
  }
  // Air: drag tuned so the car tops out at its sheet speed, and downforce.
  glm::vec3 v = rb->velocity();
  float speed = glm::length(v);
  if (speed > 0.5f) {
    float topForce = initialEngineTorque * kTorqueScale * TorqueCurve(0.9f) *
                     Ratio(totalGears - 1, totalGears) / std::max(wheels[2]->wheel()->radius, 0.1f);
    float vmax = std::max(initialMaxSpeed, 20.f) / 3.6f;
    float cd = 0.5f * topForce / (vmax * vmax);
    glm::vec3 drag = -v * (cd * speed);
    glm::vec3 down = -up * (downForce * speed * speed);
    rb->AddForce((drag + down) * dt, engine::ForceMode::Impulse);
  }
}

}  // namespace vehicle
