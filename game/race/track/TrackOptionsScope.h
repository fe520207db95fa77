#pragma once

#include "engine/core/System.h"

namespace game {

// Keeps TrackOptions::direct to the scene the command line named: once a second scene
// activates (the front end after a test drive, a race the player starts from there), every
// scene is reached through the game. Added before the systems that read the flag.
class TrackOptionsScope : public engine::System {
 public:
  void SceneActivated(engine::World& world) override;

 private:
  int activations_ = 0;
};

}  // namespace game
