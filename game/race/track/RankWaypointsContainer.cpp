/*
 * Builds the ranking line from this object's direct children, in child order, and can place a
 * barrier at regular steps along it. Deeper descendants are not waypoints here, unlike in
 * AIWaypointsContainer.
 */
#include "game/race/track/RankWaypointsContainer.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

int RankWaypointsContainer::BarrierStride(std::size_t waypointCount) {
  // Longer lines get wider gaps: 89 waypoints give 45 barrier positions (0, 2, ... 88), while 90
  // give 30 (0, 3, ... 87).
  return waypointCount >= 90 ? 3 : 2;
}

void RankWaypointsContainer::CollectWaypoints() {
  waypoints.clear();
  engine::SceneObject& o = sceneObject();
  waypoints.reserve(o.childCount());
  for (std::size_t i = 0; i < o.childCount(); ++i) waypoints.emplace_back(&o.child(i).transform());
}

void RankWaypointsContainer::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  std::string t;
  // An unknown name is reported and leaves type unchanged.
  if (ctx.Read(s, "waypointType", t)) {
    if (t == "FollowWaypoints")
      type = Type::FollowWaypoints;
    else if (t == "ChaseThisObject")
      type = Type::ChaseThisObject;
    else
      ctx.Error(fmt::format("waypointType '{}' is neither FollowWaypoints nor ChaseThisObject", t));
  }
  ctx.Read(s, "barrier", barrier);
}

void RankWaypointsContainer::Awake() {
  // Comes before the barriers because the stride depends on the number of waypoints. The list is
  // filled even when no barrier is authored.
  CollectWaypoints();
  if (barrier.empty()) return;
  const std::size_t stride = static_cast<std::size_t>(BarrierStride(waypoints.size()));
  for (std::size_t i = 0; i < waypoints.size(); i += stride) {
    engine::Transform* w = waypoints[i].get();
    if (!w) continue;
    if (!world().Instantiate(barrier, &w->sceneObject())) return;  // logged once is enough
  }
}

}  // namespace game
