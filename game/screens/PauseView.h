#pragma once

#include <array>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/race/input/RacePause.h"
#include "game/shell/PhotoMode.h"
#include "game/ui/PanelBase.h"

namespace engine {
class AudioSource;
class Button;
class SceneObject;
}  // namespace engine

namespace game {

class GoodMono;

// The race's pause page: it freezes the race (time scale 0, race buttons and HUD hidden);
// Resume counts 3-2-1 on the frozen race before it runs on; Menu goes back to the garage,
// Restart races the same map again; the gear opens the settings over it. The out-of-nitro
// page (nitro pressed with no bottle left) offers the nitro goods 15 to 17 through the
// store and free nitro or free coins by a rewarded ad. It is the race's RacePause and
// PhotoMode while it lives, and brings the race's message window. Both pages hush the race
// scene's own sounds (engines, nitro, sirens) while the race is frozen; the music and the
// interface sounds, which live on the game's persistent object, go on.
class PauseView : public PanelBase<PauseView>, public RacePause, public PhotoMode {
 public:
  static constexpr float kCountStep = 0.8f;  // each figure of the 3-2-1, real seconds
  static constexpr int kNosGoods[3] = {15, 16, 17};

  // RacePause
  void ShowPanel() override;
  void ShowGetNos() override;
  bool paused() const override { return paused_; }
  // PhotoMode
  void OpenPhotoMode() override;
  void SaveScreenshot() override;

  // The three nitro goods of the out-of-nitro page.
  void Init();
  void OnBtnResumeClick();
  void OnBtnLoadScen(bool menu);
  void OnBtnGetFreeNosClick();
  void OnBtnGetFreeCoinsClick();
  void OnBtnShwoSetClick();
  // 1 promoted game C, 2 promoted game B; other values do nothing.
  void OnBtnOpenGame(int i);
  bool countingDown() const { return countLeft_ > 0.f; }
  // The race scene's sources this page silenced, until the race runs on.
  std::size_t hushedCount() const { return hushed_.size(); }
  bool nosPage() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool Freeze();
  void Unfreeze();
  void HushScene();
  void WakeScene();

  bool paused_ = false;
  bool leaving_ = false;
  float countLeft_ = 0.f;
  engine::Ref<engine::SceneObject> imgPause, imgNos, count_;
  std::array<engine::Ref<engine::SceneObject>, 3> figures_;  // "1", "2", "3"
  std::array<engine::Ref<GoodMono>, 3> btnNos_;
  std::vector<engine::Ref<engine::AudioSource>> hushed_;
  engine::Connection nosChanged_;
};

}  // namespace game
