#include "game/race/hud/RaceHudSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/race/GamePlay.h"
#include "game/race/track/TrackOptions.h"

namespace game {

void RaceHudSpawner::SceneActivated(engine::World& world) {
  auto* play = GamePlay::Instance.get();
  if (!play || &play->world() != &world) return;
  // A test drive has no race to show: its read-out stands alone.
  if (auto* track = world.Service<TrackOptions>(); track && track->direct) return;
  for (const char* name : kTemplates) {
    if (!world.templates().Get(name)) {
      engine::Log::Warn("race scene \"{}\": there is no template \"{}\"", world.activeSceneName(),
                        name);
      continue;
    }
    world.Instantiate(name);
  }
}

}  // namespace game
