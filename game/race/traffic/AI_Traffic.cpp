/*
 * Drives one traffic car along a lane and takes it away after a crash. SetWayAndNextNode puts the
 * car into service; from then on each physics step sets speed, torque and steering and moves the
 * target to the next lane point. A collision with a player or AI car sets `crash`, which switches
 * the step to braking and starts the timer that Update uses to blink the body and then hide the
 * car. The next SetWayAndNextNode call clears that state, so the same object can be used again.
 */
#include "game/race/traffic/AI_Traffic.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/race/track/TrafficWaysCotainer.h"
#include "game/race/traffic/EasyAISpawn.h"
#include "game/text_audio/SoundManager.h"

namespace game {

namespace {

float SmoothStep(float from, float to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  t = t * t * (3.f - 2.f * t);
  return from + (to - from) * t;
}

engine::WheelCollider* Wheel(engine::SceneObject& o, const char* name) {
  engine::SceneObject* w = o.FindChild(name);
  return w ? w->GetComponent<engine::WheelCollider>() : nullptr;
}

// The object a collider belongs to as a car: its body's object, else its own.
const engine::SceneObject* Other(const engine::Collision& c) {
  // The body comes first because a car's colliders may sit on child objects that do not carry its
  // tag.
  if (auto* rb = c.rigidbody.get()) return &rb->sceneObject();
  if (auto* col = c.collider.get()) return &col->sceneObject();
  return nullptr;
}

}  // namespace

void AI_Traffic::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "maxSpeed", maxSpeed);
  ctx.Read(s, "enginTorque", enginTorque);
  ctx.Read(s, "steerAngle", steerAngle);
  ctx.Read(s, "highspeedsteerAngle", highspeedsteerAngle);
  ctx.Read(s, "highspeedsteerAngleAtspeed", highspeedsteerAngleAtspeed);
}

void AI_Traffic::Awake() {
  engine::SceneObject& o = sceneObject();
  rrenderer = o.FindChild("Body");
  ccollider = GetComponent<engine::Collider>();
  myRigidbody = GetComponent<engine::Rigidbody>();
  if (engine::SceneObject* com = o.FindChild("COM")) COM = com->transform();
  FL_wheelcollider = Wheel(o, "FrontLeftWheelCollider");
  FR_wheelcollider = Wheel(o, "FrontRightWheelCollider");
  RL_wheelcollider = Wheel(o, "RearLeftWheelCollider");
  RR_wheelcollider = Wheel(o, "RearRightWheelCollider");
  // Step overwrites steerAngle, so the authored low-speed value is kept here as the base of the
  // blend.
  orgSteerAngle = steerAngle;
  if (auto* rb = myRigidbody.get())
    if (auto* com = COM.get()) rb->SetCenterOfMass(com->localPosition());
}

// Undoes what a crash left behind: the flag, the timer, the hidden body and the inactive object.
// `zf` true drives the lane in index order, false in reverse.
void AI_Traffic::SetWayAndNextNode(TrafficWaysCotainer& twc, int nextnode, bool zf) {
  crash = false;
  hideTime_ = -1.f;
  if (auto* c = ccollider.get()) c->SetTrigger(false);
  sceneObject().SetActive(true);
  if (auto* body = rrenderer.get()) body->SetActive(true);
  panduan = true;
  steer = 0.f;
  NodeWaysCotainer = twc;
  int n = int(twc.waypoints.size());
  // An index outside the lane is pulled to its nearest end; an empty lane leaves no target, and
  // Step then stops before steering towards one.
  nextNodeIndex = n > 0 ? std::clamp(nextnode, 0, n - 1) : 0;
  nextNode = n > 0 ? twc.waypoints[std::size_t(nextNodeIndex)] : engine::Ref<engine::Transform>();
  ZF = zf;
}

void AI_Traffic::FixedUpdate() {
  Step();
}

void AI_Traffic::Step() {
  auto* rb = myRigidbody.get();
  if (!rb) return;
  // 1.
  rb->AddForce(glm::vec3(0.f, -10000.f, 0.f));
  // Metres per second to km/h: 20 becomes 72.
  speed = glm::length(rb->velocity()) * 3.6f;
  // 2.
  float f = highspeedsteerAngleAtspeed > 0.f
                ? std::clamp(speed / highspeedsteerAngleAtspeed, 0.f, 1.f)
                : 1.f;
  // Blends from the base angle to the high-speed one. With 40 and 10 degrees and a limit of 100, a
  // speed of 50 gives 25 degrees.
  steerAngle = orgSteerAngle + (highspeedsteerAngle - orgSteerAngle) * f;
  accel = speed >= maxSpeed ? 0.f : 1.f;
  rb->AddForceAtPosition(glm::vec3(0.f, 500.f, 0.f), transform().position());
  // 3.
  engine::WheelCollider* rear[] = {RL_wheelcollider.get(), RR_wheelcollider.get()};
  if (crash) {
    for (auto* w : rear)
      if (w) {
        w->motorTorque = 0.f;
        w->brakeTorque = 2000.f;
      }
    // A crashed car keeps its last wheel angle and no longer follows the lane.
    return;
  }
  // 4.
  for (auto* w : rear)
    if (w) {
      w->motorTorque = enginTorque * accel;
      w->brakeTorque = 0.f;
    }
  // At t = 0.2 the curve gives 0.04 × 2.6 = 0.104, so steer covers about a tenth of the remaining
  // way per step. It uses the targetAngle of the previous step, as the new one is worked out
  // further down.
  steer = SmoothStep(steer, targetAngle / 40.f, 0.2f);
  for (auto* w : {FL_wheelcollider.get(), FR_wheelcollider.get()})
    if (w) w->steerAngle = steer * steerAngle;
  // 5.
  auto* node = nextNode.get();
  if (!node) return;
  glm::vec3 local = transform().InverseTransformPoint(node->position());
  // Bearing to the point in the car's own space: 5 m right and 5 m ahead is 45 degrees. The clamp
  // limits targetAngle / 40 to 1.125 either way.
  targetAngle = std::clamp(glm::degrees(std::atan2(local.x, local.z)), -45.f, 45.f);
  // 6.
  if (panduan) {
    // Runs on every second step that gets this far, as `panduan` flips below. The limit of 100 is
    // a squared distance, so the target moves on within 10 m; both directions wrap at the lane's
    // ends.
    glm::vec3 d = node->position() - transform().position();
    auto* lane = NodeWaysCotainer.get();
    int n = lane ? int(lane->waypoints.size()) : 0;
    if (glm::dot(d, d) < 100.f && n > 0) {
      if (ZF)
        nextNodeIndex = nextNodeIndex + 1 >= n ? 0 : nextNodeIndex + 1;
      else
        nextNodeIndex = nextNodeIndex - 1 < 0 ? n - 1 : nextNodeIndex - 1;
      nextNode = lane->waypoints[std::size_t(nextNodeIndex)];
    }
  }
  panduan = !panduan;
}

void AI_Traffic::Crash(bool byPlayer) {
  // Later hits are ignored, so they neither restart the timer nor sound the horn again.
  if (crash) return;
  crash = true;
  hideTime_ = 0.f;
  if (byPlayer)
    if (auto* sound = SoundManager::Instance.get())
      sound->PlayAudio(world().random().Int(0, 1) == 0 ? "Horn0" : "Horn1");
}

void AI_Traffic::OnCollisionEnter(engine::Collision& collision) {
  const engine::SceneObject* other = Other(collision);
  if (!other) return;
  bool player = other->CompareTag("Player");
  if (player || other->CompareTag("AI")) Crash(player);
}

void AI_Traffic::Update() {
  // A negative time means no countdown is running; Crash starts one by setting 0.
  if (hideTime_ < 0.f) return;
  hideTime_ += world().time().deltaTime();
  float t = hideTime_ - kHideWait;
  if (t < 0.f) return;
  // The count starts after the kHideWait pause. Phase 0 hides the body, 1 shows it, and phase 2 ×
  // kBlinks ends the blinking.
  int phase = int(t / kBlink);  // even: hidden, odd: shown
  if (phase >= 2 * kBlinks) {
    hideTime_ = -1.f;
    // The body is shown again before the car goes, so the blink does not leave it hidden. Without
    // a spawner the car deactivates itself.
    if (auto* body = rrenderer.get()) body->SetActive(true);
    if (auto* spawn = easy_aiSpawn.get())
      spawn->HideCar(*this);
    else
      sceneObject().SetActive(false);
    return;
  }
  if (auto* body = rrenderer.get()) body->SetActive(phase % 2 == 1);
}

}  // namespace game
