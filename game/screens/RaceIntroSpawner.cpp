/*
 * When a scene is activated, adds the intro template to it if it is the world GamePlay runs in and
 * was not opened directly.
 */
#include "game/screens/RaceIntroSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/race/GamePlay.h"
#include "game/race/track/TrackOptions.h"

namespace game {

void RaceIntroSpawner::SceneActivated(engine::World& world) {
  auto* play = GamePlay::Instance.get();
  if (!play || &play->world() != &world) return;
  if (auto* track = world.Service<TrackOptions>(); track && track->direct) return;
  // A missing template costs only the intro: the warning is logged and the scene goes on.
  if (!world.templates().Get(kTemplate)) {
    engine::Log::Warn("race scene \"{}\": there is no template \"{}\"; the race has no intro",
                      world.activeSceneName(), kTemplate);
    return;
  }
  world.Instantiate(kTemplate);
}

}  // namespace game
