#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Component;
class Rigidbody;
class WheelCollider;
class World;

// The physics module: one dynamics world for the active scene, stepped once per fixed step
// in `subSteps` sub-steps. Wheel and sub-step forces are recomputed in every sub-step; forces
// added in FixedUpdate act over the whole step. After the step it moves the Transforms of
// bodies and sends OnTriggerEnter/Exit and OnCollisionEnter. Layers collide unless the matrix
// says otherwise.
class Physics : public System {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit Physics(World& world);
  ~Physics() override;

  // The physics module of this world, or null when none is installed.
  static Physics* Of(World& world);

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& g);
  int subSteps() const;
  void SetSubSteps(int n);  // 1..16

  // Keeps room for `count` more bodies on `wheelsEach` wheels each to join at once, so cars
  // first shown mid-race (a traffic pool) allocate nothing when they appear.
  void ReserveCars(int count, int wheelsEach);

  // ---- collision matrix (layers 0..31)
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  // The layers that `layer` collides with.
  unsigned CollisionMask(int layer) const;

  // ---- queries; directions need not be normalised. A query sees the poses of the last
  // step and colliders enabled since (their shapes are built on demand).
  // `ignore`: a body whose colliders the ray passes through (a car's own rays).
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
               float maxDistance = kInfinity, unsigned layerMask = kAllLayers,
               TriggerQuery triggers = TriggerQuery::Collide, const Rigidbody* ignore = nullptr);
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
               unsigned layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Collide);
  bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                unsigned layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Collide);
  bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                  RaycastHit& hit, float maxDistance = kInfinity, unsigned layerMask = kAllLayers,
                  TriggerQuery triggers = TriggerQuery::Collide);
  bool CheckSphere(const glm::vec3& position, float radius, unsigned layerMask = kAllLayers,
                   TriggerQuery triggers = TriggerQuery::Collide);
  // Fills `out` (cleared first; its capacity is reused) and returns the count.
  int OverlapSphere(const glm::vec3& position, float radius, std::vector<Ref<Collider>>& out,
                    unsigned layerMask = kAllLayers, TriggerQuery triggers = TriggerQuery::Collide);

  // Called in every sub-step, after the wheels have probed the ground and before their tyre
  // forces are applied, while `owner` is alive and active and enabled.
  using SubstepFn = std::function<void(float dt)>;
  void AddSubstepCallback(Component& owner, SubstepFn fn);

  // Runs the steps now (tests and tools without a frame loop).
  void Simulate(float dt);
  // Blends interpolated bodies' Transforms between the last two steps: alpha 0 = previous,
  // 1 = latest pose.
  void WriteInterpolatedPoses(float alpha);

  // ---- debug lines: the collision shapes within `radius` of `focus`, every wheel's ray
  // and ground contact, and the last step's contact points; `line` gets each segment.
  enum class DebugKind { StaticCollider, BodyCollider, Trigger, WheelRay, WheelContact, Contact };
  using DebugLineFn = std::function<void(const glm::vec3& a, const glm::vec3& b, DebugKind kind)>;
  void DrawDebug(const DebugLineFn& line, const glm::vec3& focus, float radius) const;

  struct Stats {
    int bodies = 0;
    int colliders = 0;
    int wheels = 0;
    long long raycasts = 0;       // since start
    long long wheelRayWalks = 0;  // wheel rays that walked the whole broadphase (since start)
    long long queryRayWalks = 0;  // rays from a body (ignoring it) that walked it all
  };
  Stats stats() const;

  // ---- System
  void BeginFrame(World& world) override;
  void FixedStep(World& world, float dt) override;
  void AfterLateUpdate(World& world) override;
  void SceneUnloading(World& world) override;
  void SceneActivated(World& world) override;

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class WheelCollider;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
