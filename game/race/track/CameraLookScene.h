#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/race/track/TrackRef.h"

namespace game {

// One camera move of the scenery sweep: from `startpos` to `endpos` in `timer` seconds.
struct CameraLookSceneAniTran {
  TrackRef startpos;
  TrackRef endpos;
  float timer = 2.f;
};

// The scenery sweep the race intro flies before the countdown: a set of camera moves over
// the layout, one chosen at random each race. The moves' end points are objects below this
// one. This component holds the authored paths; the intro flies them.
// Authored settings: "camera" (path of the camera object, optional), "clsat" (list of
// {"startpos": path, "endpos": path, "timer": seconds}).
class CameraLookScene : public engine::Component {
 public:
  TrackRef cameraTran;
  std::vector<CameraLookSceneAniTran> clsat;
  int current = -1;  // index of the chosen move, -1 before the sweep

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
};

}  // namespace game
