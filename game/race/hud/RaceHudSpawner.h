#pragma once

#include "engine/core/System.h"

namespace game {

// Brings the race's screens (the templates of the HUD, the race buttons, pause and results)
// into every scene that holds a race, so each race scene needs no copy of them.
class RaceHudSpawner : public engine::System {
 public:
  static constexpr const char* kTemplates[] = {"GameInfoView", "GameView", "PauseView", "OverView"};
  void SceneActivated(engine::World& world) override;
};

}  // namespace game
