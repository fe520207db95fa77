#pragma once

namespace game {

// Port: starts the tutorial race, as the settings page and the main menu reach it. The
// tutorial provides its implementation with world.Provide<TutorialLauncher>(this); callers use
// ServiceOr<TutorialLauncher, NullTutorialLauncher>.
class TutorialLauncher {
 public:
  virtual ~TutorialLauncher() = default;
  virtual void StartTutorial() = 0;
};

}  // namespace game
