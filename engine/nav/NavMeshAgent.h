#pragma once

#include <array>
#include <memory>
#include <span>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A steering guide on the navigation mesh. It does not move itself: its owner moves the
// object (the AI keeps it at the car's front-left wheel) and reads desiredVelocity, the
// velocity at `speed` towards the next corner of the path corridor to `destination`.
// The corridor follows the object each frame and is planned again when the destination moves.
class NavMeshAgent : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  float radius = 0.5f;
  float speed = 3.5f;
  float angularSpeed = 120.f;  // degrees per second
  float height = 2.f;
  int avoidancePriority = 50;
  float stoppingDistance = 0.f;
  int maxPathPolys = 2048;  // corridor length (at most Navigation::kMaxPathPolys)

  const glm::vec3& destination() const { return destination_; }
  // False when the agent or the point is not on the mesh (the destination is kept).
  bool SetDestination(const glm::vec3& target);
  void ResetPath();
  glm::vec3 desiredVelocity() const { return desired_; }
  bool isOnNavMesh() const { return onMesh_; }
  bool hasPath() const { return hasPath_; }
  bool pathPartial() const { return partial_; }
  // Straight-line distance along the corridor's next corners (approximate).
  float remainingDistance() const { return remaining_; }
  // The next corner the agent steers to.
  const glm::vec3& steeringTarget() const { return steer_; }
  // The next corners of the path, the steering target first (debug drawing).
  static constexpr int kPathCorners = 4;
  std::span<const glm::vec3> pathCorners() const {
    return {corners_.data(), std::size_t(hasPath_ ? cornerCount_ : 0)};
  }

  // Brings the corridor to the object's position and recomputes desiredVelocity now.
  void Refresh();

  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;
  void OnEnable() override;
  void Update() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  glm::vec3 destination_{0.f};
  glm::vec3 desired_{0.f};
  glm::vec3 steer_{0.f};
  std::array<glm::vec3, kPathCorners> corners_{};
  int cornerCount_ = 0;
  float remaining_ = 0.f;
  bool onMesh_ = false;
  bool hasPath_ = false;
  bool partial_ = false;
  bool wantPath_ = false;
};

}  // namespace engine
