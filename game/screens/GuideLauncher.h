#pragma once

#include "engine/core/System.h"
#include "game/shell/TutorialLauncher.h"

namespace engine {
class World;
}

namespace game {

// Starts the tutorial race (the scene "Guide") and brings the tutorial overlay into that
// scene when it opens. Provided to the world as its TutorialLauncher while it lives.
class GuideLauncher : public engine::System, public TutorialLauncher {
 public:
  static constexpr const char* kScene = "Guide";
  static constexpr const char* kTemplate = "GuideView";
  explicit GuideLauncher(engine::World& world);
  ~GuideLauncher() override;

  void StartTutorial() override;
  void SceneActivated(engine::World& world) override;

 private:
  engine::World& world_;
};

}  // namespace game
