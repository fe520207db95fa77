/*
 * Loads the tutorial scene on request and adds the overlay only when the world reports that scene
 * active, so the overlay is created in the new scene and not the one being left.
 */
#include "game/screens/GuideLauncher.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/race/GamePlay.h"
#include "game/shell/GameManager.h"

namespace game {

GuideLauncher::GuideLauncher(engine::World& world) : world_(world) {
  world_.Provide<TutorialLauncher>(this);
}

GuideLauncher::~GuideLauncher() {
  // Withdraws only its own registration, so a launcher provided later stays in place.
  if (world_.Service<TutorialLauncher>() == this) world_.Provide<TutorialLauncher>(nullptr);
}

void GuideLauncher::StartTutorial() {
  engine::Log::Info("tutorial: starting the tutorial race");
  GameManager::GaEvent("Guide", "Start");
  if (!world_.LoadScene(kScene)) engine::Log::Error("tutorial: there is no scene \"{}\"", kScene);
}

void GuideLauncher::SceneActivated(engine::World& world) {
  if (world.activeSceneName() != kScene || !GamePlay::Instance) return;
  if (!world.templates().Get(kTemplate)) {
    engine::Log::Warn("scene \"{}\": there is no template \"{}\"; the tutorial has no overlay",
                      kScene, kTemplate);
    return;
  }
  world.Instantiate(kTemplate);
}

}  // namespace game
