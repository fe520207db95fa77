#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/race/track/WaypointList.h"

namespace game {

// One traffic lane: the waypoints are this object's direct children, in lane order (the
// spawner drives some lanes in order and some in reverse). `LaScene` is the layer mask of
// scenery that hides a point from the camera, `LaCar` the layer mask of cars.
// Authored settings: "LaScene", "LaCar" (lists of layer names).
class TrafficWaysCotainer : public engine::Component {
 public:
  WaypointList waypoints;
  std::uint32_t LaScene = 0;
  std::uint32_t LaCar = 0;
  std::vector<engine::Ref<engine::Transform>> temp;  // result list of the spawner's queries

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
};

}  // namespace game
