#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "game/race/input/RacePause.h"
#include "game/ui/PanelBase.h"

namespace engine {
class SceneObject;
}

namespace game {

// The race's pause page: it freezes the race (time scale 0, race buttons and HUD hidden);
// Resume counts 3-2-1 on the frozen race before it runs on; Menu goes back to the garage,
// Restart races the same map again. It is the race's RacePause while it lives.
class PauseView : public PanelBase<PauseView>, public RacePause {
 public:
  static constexpr float kCountStep = 0.8f;  // each figure of the 3-2-1, real seconds

  // RacePause
  void ShowPanel() override;
  bool paused() const override { return paused_; }

  void OnBtnResumeClick();
  void OnBtnLoadScen(bool menu);
  bool countingDown() const { return countLeft_ > 0.f; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Unfreeze();

  bool paused_ = false;
  bool leaving_ = false;
  float countLeft_ = 0.f;
  engine::Ref<engine::SceneObject> imgPause, count_;
  std::array<engine::Ref<engine::SceneObject>, 3> figures_;  // "1", "2", "3"
};

}  // namespace game
