#pragma once

#include "engine/core/System.h"

namespace game {

// Brings the race intro ("UIStart" template) into every race scene, so a race reached from
// map select gets its card, countdown and start. A scene opened straight from the command
// line for a test drive (TrackOptions::direct) gets none.
class RaceIntroSpawner : public engine::System {
 public:
  static constexpr const char* kTemplate = "UIStart";
  void SceneActivated(engine::World& world) override;
};

}  // namespace game
