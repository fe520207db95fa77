/*
 * Ties the track component classes to their type names in the registry it is given.
 */
#include "game/race/track/TrackComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/race/track/AIWaypointsContainer.h"
#include "game/race/track/CameraLookScene.h"
#include "game/race/track/CameraStartAni.h"
#include "game/race/track/Level.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "game/race/track/TrackDrive.h"
#include "game/race/track/TrackMap.h"
#include "game/race/track/TrafficWaysCotainer.h"

namespace game {

void RegisterTrackComponents(engine::ComponentRegistry& registry) {
  // TrackCheck looks for this name and the two waypoint container names below in the scene JSON,
  // so renaming one means changing the check and the scene files with it.
  registry.Register<Level>("Level");
  registry.Register<RankWaypointsContainer>("RankWaypointsContainer");
  registry.Register<AIWaypointsContainer>("AIWaypointsContainer");
  registry.Register<TrafficWaysCotainer>("TrafficWaysCotainer");
  registry.Register<CameraLookScene>("CameraLookScene");
  registry.Register<CameraStartAni>("CameraStartAni");
  registry.Register<TrackMap>("TrackMap");
  registry.Register<TrackDrive>("TrackDrive");
}

}  // namespace game
