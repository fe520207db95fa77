#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/race/track/WaypointList.h"

namespace game {

// The ranking line of one track layout: its waypoints, in track order, are the direct
// children of this object; each waypoint's forward axis points along the track in waypoint
// order (a layout driven backward runs against it). Progress, laps and the wrong-way test
// are measured against this line.
// When created it puts a copy of the `barrier` template (road-side arrows that show the
// way) under every second waypoint, or every third on a line of 90 waypoints or more.
// Authored settings: "waypointType" ("FollowWaypoints" or "ChaseThisObject"), "barrier" (template).
class RankWaypointsContainer : public engine::Component {
 public:
  enum class Type { FollowWaypoints = 0, ChaseThisObject = 1 };

  Type type = Type::FollowWaypoints;
  WaypointList waypoints;
  engine::Ref<engine::Transform> target;
  std::string barrier;  // template name; empty: no markers

  // 2 below 90 waypoints, else 3.
  static int BarrierStride(std::size_t waypointCount);
  // Fills `waypoints` from the direct children (done when created).
  void CollectWaypoints();

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
};

}  // namespace game
