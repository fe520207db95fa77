/*
 * Flattens an object's subtree into a list, parents ahead of their children.
 */
#include "game/race/track/WaypointList.h"

#include "engine/core/SceneObject.h"

namespace game {
namespace {

void Visit(engine::SceneObject& o, WaypointList& out) {
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    engine::SceneObject& c = o.child(i);
    out.emplace_back(&c.transform());
    Visit(c, out);
  }
}

}  // namespace

// Clears here and not in Visit, which calls itself and must keep what it has added.
void CollectDescendants(engine::SceneObject& root, WaypointList& out) {
  out.clear();
  Visit(root, out);
}

}  // namespace game
