#include "game/race/hud/RaceHudSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/race/GamePlay.h"

namespace game {

void RaceHudSpawner::SceneActivated(engine::World& world) {
  auto* play = GamePlay::Instance.get();
  if (!play || &play->world() != &world) return;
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
