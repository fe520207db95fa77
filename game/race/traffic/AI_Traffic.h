#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
class SceneObject;
class Transform;
class WheelCollider;
}  // namespace engine

namespace game {

class EasyAISpawn;
class TrafficWaysCotainer;

// A civilian car of the street traffic: a plain physics car that follows one lane of
// waypoints, front wheels steering and rear wheels driving, taken from and given back to its
// spawner's pool. Hit by a racer it brakes, waits, blinks and goes back to the pool.
// Its object holds "Body" (the model, blinked), "COM" (centre of mass) and the wheels
// "FrontLeftWheelCollider", "FrontRightWheelCollider", "RearLeftWheelCollider",
// "RearRightWheelCollider". Authored settings: "maxSpeed", "enginTorque", "steerAngle",
// "highspeedsteerAngle", "highspeedsteerAngleAtspeed".
class AI_Traffic : public engine::Component {
 public:
  // The hide sequence: a wait, then four blinks of the body, then back to the pool.
  static constexpr float kHideWait = 3.f;
  static constexpr float kBlink = 0.2f;
  static constexpr int kBlinks = 4;

  engine::Ref<EasyAISpawn> easy_aiSpawn;
  engine::Ref<engine::SceneObject> rrenderer;
  engine::Ref<engine::Collider> ccollider;
  engine::Ref<engine::Rigidbody> myRigidbody;
  engine::Ref<engine::Transform> COM;
  engine::Ref<engine::WheelCollider> FR_wheelcollider, FL_wheelcollider, RR_wheelcollider,
      RL_wheelcollider;
  float speed = 0.f;  // km/h
  float maxSpeed = 60.f;
  float enginTorque = 800.f;
  float steerAngle = 30.f, orgSteerAngle = 30.f;
  float highspeedsteerAngle = 10.f, highspeedsteerAngleAtspeed = 100.f;
  engine::Ref<TrafficWaysCotainer> NodeWaysCotainer;
  int nextNodeIndex = 0;
  engine::Ref<engine::Transform> nextNode;
  bool ZF = true;
  float accel = 1.f;
  float steer = 0.f, targetAngle = 0.f;
  bool panduan = true;
  bool crash = false;

  // Puts the car on `twc` heading for waypoint `nextnode`, driven in waypoint order when `zf`.
  void SetWayAndNextNode(TrafficWaysCotainer& twc, int nextnode, bool zf);
  // One physics step (public for tests).
  void Step();
  // Hit by a racer: brakes and starts the hide sequence; a hit during it changes nothing.
  void Crash(bool byPlayer);
  // Seconds into the hide sequence, negative when none runs.
  float hideTime() const { return hideTime_; }

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(engine::Collision& collision) override;

 private:
  float hideTime_ = -1.f;
};

}  // namespace game
