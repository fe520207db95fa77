#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/race/track/WaypointList.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

// One traffic lane: the waypoints are this object's direct children, in lane order (the
// spawner drives some lanes in order and some in reverse). `LaScene` is the layer mask of
// scenery that hides a point from the camera, `LaCar` the layer mask of cars.
// Unset masks mean every layer: then scenery is whatever has no rigid body, a car whatever has one.
// Authored settings: "LaScene", "LaCar" (lists of layer names).
class TrafficWaysCotainer : public engine::Component {
 public:
  WaypointList waypoints;
  std::uint32_t LaScene = 0;
  std::uint32_t LaCar = 0;
  std::vector<engine::Ref<engine::Transform>> temp;  // result list of the spawner's queries

  static constexpr float kHiddenAngle = 60.f;  // degrees off the camera's forward direction
  static constexpr float kFreeRadius = 2.f;    // no car this close to a point
  static constexpr std::size_t kMostPoints = 5;

  // The lane points from `playerpoint` on (round the lane once) that the camera does not see,
  // by angle or behind scenery, with no car near; the scan stops past kMostPoints. Fills and
  // returns `temp`.
  const std::vector<engine::Ref<engine::Transform>>& GetPoint(const engine::Transform& camera,
                                                              int playerpoint);
  // The index of the lane point nearest `position` (0 for an empty lane).
  int NearestPoint(const glm::vec3& position) const;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;

 private:
  std::vector<engine::Ref<engine::Collider>> hits_;
};

}  // namespace game
