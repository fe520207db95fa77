#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class Physics;
namespace physics_detail {
struct BodySlot;
}

enum class ForceMode {
  Force = 0,           // newtons, over the fixed step
  Acceleration = 1,    // m/s², over the fixed step, mass ignored
  Impulse = 2,         // N·s, at once
  VelocityChange = 3,  // m/s, at once, mass ignored
};

// A simulated body. Its colliders are those on its object and descendants that have no
// nearer Rigidbody. Forces added during a fixed step act over that whole step (every
// sub-step); impulses act at once. The object's Transform follows the body after each step;
// with `interpolate` the drawn pose is blended between the last two steps. Moving the
// Transform from code teleports the body (a kinematic body is moved that way).
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0.f ? 0.f : drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag < 0.f ? 0.f : drag; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  bool interpolate() const { return interpolate_; }
  void SetInterpolate(bool on) { interpolate_ = on; }
  // Local centre of mass. Until set it is the centre of the colliders' bounds.
  glm::vec3 centerOfMass() const;
  void SetCenterOfMass(const glm::vec3& local);
  void ResetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float radPerSecond) { maxAngularVelocity_ = radPerSecond; }
  // Below these speeds (m/s, rad/s) for a while the body falls asleep.
  void SetSleepThresholds(float linear, float angular);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;  // rad/s, world axes
  void SetAngularVelocity(const glm::vec3& w);
  glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;
  glm::vec3 GetRelativePointVelocity(const glm::vec3& localPoint) const;

  // The simulated pose (the Transform may show an interpolated one).
  glm::vec3 position() const;
  glm::quat rotation() const;
  // Teleports (dynamic) or moves to the pose by the next step (kinematic).
  void MovePosition(const glm::vec3& p);
  void MoveRotation(const glm::quat& q);

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);
  // A blast at `position`: bodies within `radius` are pushed away from it, weaker with
  // distance (linearly to 0 at the radius). `upwardsModifier` lowers the blast's apparent
  // centre by that many metres, so bodies are thrown upwards too.
  void AddExplosionForce(float force, const glm::vec3& position, float radius,
                         float upwardsModifier = 0.f, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  physics_detail::BodySlot* slot_ = nullptr;
  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 50.f;
  float sleepLinear_ = 0.05f;
  float sleepAngular_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool interpolate_ = false;
  std::optional<glm::vec3> centerOfMass_;
  // Kept while the body is not in a physics world.
  glm::vec3 pendingVelocity_{0.f};
  glm::vec3 pendingAngular_{0.f};
};

}  // namespace engine
