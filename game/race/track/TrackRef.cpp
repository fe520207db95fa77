/*
 * Looks up a path below the owner's object and keeps the transform it finds, or records a load
 * error.
 */
#include "game/race/track/TrackRef.h"

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

bool TrackRef::Resolve(engine::Component& owner, std::string_view field) {
  // Cleared first, so an empty or failed path leaves no target from an earlier call.
  transform.reset();
  if (path.empty()) return true;
  engine::SceneObject* o = owner.sceneObject().FindPath(path);
  if (!o) {
    owner.world().AddLoadError(fmt::format("scenes/{}.json: {}: {}: {} names no object \"{}\"",
                                           owner.world().activeSceneName(), owner.name(),
                                           owner.typeName(), field, path));
    return false;
  }
  transform = &o->transform();
  return true;
}

}  // namespace game
