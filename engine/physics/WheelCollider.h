#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace engine {

class Collider;
class Rigidbody;
namespace physics_detail {
struct BodySlot;
struct WheelSlot;
struct WheelSpin;
}  // namespace physics_detail

struct JointSpring {
  float spring = 35000.f;  // N/m
  float damper = 4500.f;   // N·s/m
  // Rest point of the suspension: 0 fully extended, 1 fully compressed.
  float targetPosition = 0.5f;
};

struct WheelHit {
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f, 1.f, 0.f};
  glm::vec3 forwardDir{0.f, 0.f, 1.f};
  glm::vec3 sidewaysDir{1.f, 0.f, 0.f};
  float force = 0.f;         // suspension force on the ground, N
  float forwardSlip = 0.f;   // slip ratio, positive when the wheel spins faster than the road
  float sidewaysSlip = 0.f;  // slip angle in radians, positive when sliding to the right
  Ref<Collider> collider;
};

// A ray-cast suspension wheel acting on the Rigidbody of an ancestor. The wheel's object
// sets the mounting point (top of the suspension) and axes (+Z rolling forward, +Y up); the
// ray runs down along the body's up axis for suspension distance plus radius. Tyre forces
// come from slip through the friction curves, combined within a friction ellipse; at low
// speed they are limited to what stops the sliding, so a parked car stays put. Updated by
// the physics world in every sub-step.
class WheelCollider : public Component {
 public:
  WheelCollider();
  ~WheelCollider() override;

  float radius = 0.34f;
  float mass = 20.f;
  float suspensionDistance = 0.2f;
  // Height above the contact point where tyre forces act (higher: less body roll).
  float forceAppPointDistance = 0.f;
  float wheelDampingRate = 0.25f;  // N·m per rad/s of spin (rolling resistance)
  glm::vec3 center{0.f};           // mounting point in the object's space
  JointSpring suspensionSpring;
  WheelFrictionCurve forwardFriction{0.15f, 1.f, 0.6f, 0.75f, 1.f};
  WheelFrictionCurve sidewaysFriction{0.2f, 1.f, 0.6f, 0.75f, 1.f};
  float motorTorque = 0.f;  // N·m, positive drives forward
  float brakeTorque = 0.f;  // N·m, >= 0
  float steerAngle = 0.f;   // degrees about the body's up axis, positive to the right

  bool isGrounded() const { return grounded_; }
  float rpm() const;
  float angularVelocity() const { return omega_; }  // rad/s
  // Share of the body's weight this wheel carries at rest (kg).
  float sprungMass() const { return sprungMass_; }
  // Suspension compression 0 (extended) .. 1 (compressed), and the travel in metres.
  float compression() const { return compression_; }
  bool GetGroundHit(WheelHit& hit) const;
  // Pose of the visible wheel: on the ground (or at full extension), steered and spinning.
  void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
  glm::vec3 worldCentre() const;  // GetWorldPose's position alone
  Rigidbody* attachedRigidbody() const;

  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  // Simulation, called by the physics world in each sub-step.
  static void ShareLoad(physics_detail::BodySlot& body);
  glm::vec3 PoseCentre(const glm::quat& mount) const;
  static void Probe(Physics::Impl& impl, physics_detail::WheelSlot& slot, float dt);
  // Every wheel's suspension and tyre forces on its body for one sub-step.
  static void ApplyAllForces(Physics::Impl& impl, float dt);
  static bool PrepareForces(Physics::Impl& impl, physics_detail::WheelSlot& slot, float dt,
                            physics_detail::WheelSpin& spin);
  static void FinishForces(Physics::Impl& impl, physics_detail::WheelSlot& slot, float dt,
                           physics_detail::WheelSpin& spin);

  physics_detail::WheelSlot* slot_ = nullptr;
  // Simulation state (written by the physics world).
  bool grounded_ = false;
  float omega_ = 0.f;
  float spinAngle_ = 0.f;  // radians, for the visible wheel
  float travel_ = 0.f;     // metres of suspension extension from the mounting point
  float compression_ = 0.f;
  float sprungMass_ = 0.f;
  float lastLoad_ = 0.f;
  WheelHit hit_;
};

}  // namespace engine
