#pragma once

#include "engine/core/Component.h"

namespace game {

// The real time between frames, running on while the game clock is frozen (time scale 0).
// Every scene with real-time animation holds one. Each frame DeltaTime = real time since
// start-up minus lastTime, then lastTime = real time since start-up; lastTime starts at 0,
// so the first frame after one is created reports the whole real time since start-up.
class TimeWJ : public engine::Component {
 public:
  static inline float DeltaTime = 0.f;
  float lastTime = 0.f;

  void Update() override;
};

}  // namespace game
