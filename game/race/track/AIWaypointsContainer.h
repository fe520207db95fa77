#pragma once

#include "engine/core/Component.h"
#include "game/race/track/WaypointList.h"

namespace game {

// One AI racing line of a track layout (inside, outside, through a pickup): the waypoints
// are this object's descendants in hierarchy order, in the layout's driving order, and the
// line closes from the last back to the first. `target` is the player's car, set by the
// race controller.
class AIWaypointsContainer : public engine::Component {
 public:
  WaypointList waypoints;
  engine::Ref<engine::Transform> target;

  // Fills `waypoints` with every descendant (done when created).
  void Tianjiaziwuti();

  void Awake() override;
};

}  // namespace game
