/*
 * Counts scene activations and clears the direct flag from the second one on.
 */
#include "game/race/track/TrackOptionsScope.h"

#include "engine/core/World.h"
#include "game/race/track/TrackOptions.h"

namespace game {

void TrackOptionsScope::SceneActivated(engine::World& world) {
  if (++activations_ < 2) return;
  if (auto* options = world.Service<TrackOptions>()) options->direct = false;
}

}  // namespace game
