#include "game/race/traffic/PolicePursuit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/ai/VPC_AICarController.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace game {

namespace {

constexpr float kLetGo = PolicePursuit::kTakeOver + 10.f;  // metres: back to the racer's path
constexpr float kCloseIn = 2.f;      // km/h faster for each metre too far back
constexpr float kMostFaster = 80.f;  // km/h over the chased car's speed, closing in
constexpr float kMostSlower = 30.f;  // km/h under it, dropping back
constexpr float kStraight = 0.985f;  // cosine of the bend over the last second of trail
constexpr float kWheelbase = 2.7f;   // metres, a racer's
constexpr float kStuckFor = 1.5f;    // seconds pinned before the racer's driving takes over
constexpr float kLetGoFor = 4.f;     // seconds it keeps it

}  // namespace

void PolicePursuit::Awake() {
  racer_ = GetComponent<VPC_AICarController>();
  car_ = GetComponent<vehicle::VPC_CarControllerV3>();
}

void PolicePursuit::Begin() {
  count_ = head_ = 0;
  trailTimer_ = phase_ = stuckFor_ = letGoFor_ = 0.f;
  driving_ = alongside_ = false;
  steer_ = 0.f;
  chased_.reset();
  chasedCar_.reset();
  if (auto* racer = racer_.get()) {
    chased_ = racer->target;
    if (auto* t = chased_.get())
      chasedCar_ = t->sceneObject().GetComponent<vehicle::VPC_CarControllerV3>();
  }
  // After the racer in every fixed step: it drives first, this takes over when close.
  SetEnabled(false);
  SetEnabled(true);
}

void PolicePursuit::Record(const glm::vec3& p) {
  trail_[std::size_t(head_)] = p;
  head_ = (head_ + 1) % kTrailPoints;
  count_ = std::min(count_ + 1, kTrailPoints);
}

glm::vec3 PolicePursuit::Aim(const glm::vec3& from, float look,
                             const engine::Transform& chased) const {
  const glm::vec3 fwd = transform().forward();
  // Oldest first: the first trail point ahead of the police and `look` metres away.
  for (int k = count_; k > 0; --k) {
    const glm::vec3& p = trail_[std::size_t((head_ - k + kTrailPoints) % kTrailPoints)];
    const glm::vec3 d = p - from;
    if (glm::dot(d, fwd) > 0.f && glm::dot(d, d) >= look * look) return p;
  }
  return chased.position() + chased.forward() * look;
}

bool PolicePursuit::RoomBeside(const engine::Transform& chased, float side) const {
  auto* physics = engine::Physics::Of(world());
  if (!physics) return true;
  // Across from the chased car's middle, and along the road from the slot beside it.
  const glm::vec3 from = chased.position() + glm::vec3(0.f, 0.6f, 0.f);
  const glm::vec3 out = chased.right() * side;
  const glm::vec3 slot = from + out * kSideGap;
  const engine::Rigidbody* self = car_ ? car_->rigid.get() : nullptr;
  engine::RaycastHit hit;
  auto blocked = [&](const glm::vec3& o, const glm::vec3& d, float len) {
    return physics->Raycast(o, d, hit, len, engine::kAllLayers, engine::TriggerQuery::Ignore,
                            self) &&
           hit.rigidbody.get() != self;
  };
  const float ahead = std::max(15.f, chasedCar_ ? chasedCar_->CurrentSpeed / 3.6f * 2.5f : 0.f);
  // Across: from just off its side to the police's outer side in the slot.
  return !blocked(from + out * 1.2f, out, kSideGap - 0.2f) &&
         !blocked(slot, chased.forward(), ahead);
}

bool PolicePursuit::OnTrail(const glm::vec3& p) const {
  for (int k = 0; k < count_; ++k) {
    const glm::vec3 d = trail_[std::size_t(k)] - p;
    if (glm::dot(d, d) < kOnTrail * kOnTrail) return true;
  }
  return false;
}

void PolicePursuit::FixedUpdate() {
  auto* racer = racer_.get();
  auto* car = car_.get();
  auto* chased = chased_.get();
  auto* chasedCar = chasedCar_.get();
  if (!racer || !car || !chased || !chasedCar || !car->canControl) return;
  if (racer->aiType != VPC_AICarController::AIType::ChaseTarget || racer->target.get() != chased)
    return;
  const float dt = world().time().fixedDeltaTime();
  trailTimer_ += dt;
  if (trailTimer_ >= kTrailEvery || count_ == 0) {
    trailTimer_ = 0.f;
    Record(chased->position());
  }

  const glm::vec3 pos = transform().position();
  const glm::vec3 rel = pos - chased->position();
  const float dist = glm::length(rel);
  behind_ = -glm::dot(rel, chased->forward());
  const float beside = glm::dot(rel, chased->right());
  if (!driving_ && letGoFor_ <= 0.f && (dist < kTakeOver || OnTrail(pos)) && behind_ > -10.f) {
    driving_ = true;
    steer_ = car->steerInput;
  }
  // Pinned (against a wall, a traffic car): the racer's own driving reverses it free.
  stuckFor_ = driving_ && car->CurrentSpeed < 8.f && dist > kTailGap * 2.f ? stuckFor_ + dt : 0.f;
  if (stuckFor_ > kStuckFor) letGoFor_ = kLetGoFor;
  letGoFor_ = std::max(letGoFor_ - dt, 0.f);
  if (driving_ && ((dist > kLetGo && !OnTrail(pos)) || car->direction < 0 || letGoFor_ > 0.f)) {
    driving_ = alongside_ = false;
    stuckFor_ = 0.f;
  }
  if (!driving_) return;

  // Tail or alongside: a while on the tail, then beside it while the road runs straight.
  bool straight = false;
  if (count_ > 10) {
    const glm::vec3& then = trail_[std::size_t((head_ - 11 + kTrailPoints) % kTrailPoints)];
    glm::vec3 run = chased->position() - then;
    run.y = 0.f;
    const float len = glm::length(run);
    straight = len > 10.f && glm::dot(run / len, chased->forward()) > kStraight;
  }
  // Alongside: first out into the lane beside, holding the gap; then up beside it.
  const bool besideLane = alongside_ && std::fabs(beside - side_ * kSideGap) < 1.f;
  const float wanted = besideLane ? 1.5f : kTailGap;
  const float gapError = behind_ - wanted;  // metres too far back
  phase_ += dt;
  if (!alongside_ && phase_ > kTailFor && straight && std::fabs(gapError) < 4.f &&
      chasedCar->CurrentSpeed > 60.f) {
    // The side it is on already, else the other, where there is room for a car.
    const float first = beside >= 0.f ? 1.f : -1.f;
    for (float side : {first, -first})
      if (RoomBeside(*chased, side)) {
        alongside_ = true;
        side_ = side;
        break;
      }
    phase_ = 0.f;
  } else if (alongside_ &&
             (phase_ > kBesideFor || !straight || dist > 15.f || !RoomBeside(*chased, side_))) {
    alongside_ = false;
    phase_ = 0.f;
  }

  // Steering: along the chased car's own track (so the police takes the corners it took),
  // the wheel angle that arcs onto the aim point (pure pursuit), as a share of the car's
  // steering lock at this speed.
  const float speed = car->CurrentSpeed;
  const float look = std::clamp(speed / 3.6f * 0.7f, 8.f, 30.f);
  glm::vec3 aim = Aim(pos, look, *chased);
  // Out beside it, and after that still out while dropping back, until in line behind again
  // (merging from beside its rear corner would clip it).
  const bool out = alongside_ || (behind_ < kTailGap - 1.5f && std::fabs(beside) > 1.8f);
  if (!alongside_ && out) side_ = beside >= 0.f ? 1.f : -1.f;
  if (out) aim += chased->right() * (side_ * kSideGap);
  const glm::vec3 local = transform().InverseTransformPoint(aim);
  const float alpha = std::atan2(local.x, std::max(local.z, 0.1f));
  const float wheelDeg =
      glm::degrees(std::atan(2.f * kWheelbase * std::sin(alpha) / std::max(look, 1.f)));
  const float lock =
      car->steerAngle +
      (car->highspeedsteerAngle - car->steerAngle) *
          std::clamp(speed / std::max(car->highspeedsteerAngleAtspeed, 1.f), 0.f, 1.f);
  float steer = std::clamp(wheelDeg / std::max(lock, 1.f), -1.f, 1.f);
  // Off the chased car's tail, an obstacle its rays see close (a wall, a traffic car) wins.
  if (racer->ignoreWaypointNow && (behind_ > 2.f * kTailGap || std::fabs(beside) > 1.5f))
    steer = racer->rayInput;
  // Smoothed on its own value: the racer has just written its own steering this step.
  steer_ += (steer - steer_) * std::min(1.f, 20.f * dt);
  car->steerInput = steer_;

  // Speed: the chased car's, more while too far back, less while too close.
  // Closing in no faster than it can stop from: the nearer, the smaller the margin.
  const float faster = std::min(kMostFaster, 10.f + 1.2f * std::max(gapError, 0.f));
  float desired = chasedCar->CurrentSpeed + std::clamp(gapError * kCloseIn, -kMostSlower, faster);
  desired = std::clamp(desired, 0.f, car->maxspeed);
  const float err = desired - speed;
  float gas = std::clamp(0.3f + err / 10.f, 0.f, 1.f);
  float brake = err < -3.f ? std::clamp((-err - 3.f) / 15.f, 0.f, 1.f) : 0.f;
  // Right behind it and closing: no gas, a firm brake, rather than a shunt.
  if (behind_ > 0.f && behind_ < 5.f && std::fabs(beside) < 2.3f &&
      speed > chasedCar->CurrentSpeed) {
    gas = 0.f;
    brake = std::max(brake, 0.6f);
  }
  car->gasInput = car->changingGear ? 0.f : gas;
  car->brakeInput = brake;
}

}  // namespace game
