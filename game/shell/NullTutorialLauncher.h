#pragma once

#include "engine/core/NullPort.h"
#include "game/shell/TutorialLauncher.h"

namespace game {

// Stands in for the tutorial when none is connected: each call is logged once.
class NullTutorialLauncher final : public TutorialLauncher, public engine::NullPort {
 public:
  NullTutorialLauncher() : NullPort("TutorialLauncher") {}
  static NullTutorialLauncher& Shared() {
    static NullTutorialLauncher instance;
    return instance;
  }
  void StartTutorial() override { Unconnected("StartTutorial"); }
};

}  // namespace game
