#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class SceneObject;
}

namespace game {

// An ordered run of waypoints: the transforms of the objects that carry them. Entries go
// null when their object is destroyed; containers skip nothing, so indices stay stable.
using WaypointList = std::vector<engine::Ref<engine::Transform>>;

// Every descendant of `root` (not `root` itself), depth first in hierarchy order, inactive
// ones included: the order a track author lays the points out in.
void CollectDescendants(engine::SceneObject& root, WaypointList& out);

}  // namespace game
