/*
 * Gathers the waypoints in Awake, so points added to the hierarchy afterwards do not join the list
 * by themselves.
 */
#include "game/race/track/AIWaypointsContainer.h"

#include "engine/core/SceneObject.h"

namespace game {

void AIWaypointsContainer::Tianjiaziwuti() {
  CollectDescendants(sceneObject(), waypoints);
}

void AIWaypointsContainer::Awake() {
  Tianjiaziwuti();
}

}  // namespace game
