#pragma once

#include <array>

#include "engine/core/Component.h"
#include "game/race/track/TrackRef.h"

namespace engine {
class SceneObject;
}

namespace game {

// The start-line camera move of the race intro: three moves in turn (pos0start to pos0end,
// then pos1, then pos2), the end points being objects below this one, placed relative to the
// player's grid slot when the rig is put there. `fonts` are the three countdown digits and
// `Go` the GO banner. This component holds the authored rig; the intro runs it.
// Authored settings: "ccamera", "pos0start" ... "pos2end" (paths below this object),
// "fonts" (three paths).
class CameraStartAni : public engine::Component {
 public:
  TrackRef ccamera;
  TrackRef pos0start, pos0end, pos1start, pos1end, pos2start, pos2end;
  std::array<TrackRef, 3> fonts;
  engine::Ref<engine::SceneObject> Go;

  // The start and end of move i (0..2); null when not authored.
  engine::Transform* MoveStart(int i) const;
  engine::Transform* MoveEnd(int i) const;

  // The intro's start-line move: each move of 2 s puts `ccamera` on the pose between its
  // start and end by t / 2; after the third the GO banner shows and the rig goes.
  void CameraAnimation();
  bool animating() const { return IsSequenceRunning("CameraAnimation"); }

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;

 private:
  engine::Sequence Animation();
};

}  // namespace game
