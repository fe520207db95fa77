#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "game/race/RaceHud.h"
#include "game/ui/PanelBase.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class HudDigits;

// The race HUD: rank "n/N" at the top left, lap "2/3" and the race clock at the top right,
// the speed with its nitro tank, boost gauge and bottle count at the bottom right, the
// blinking wrong-way warning and the elimination notices. It is the race's RaceHud while it
// lives. Numbers that change every frame are HudDigits, so a race frame shapes no text;
// labels that change now and then (bottles, lap, racers) are plain texts.
class GameInfoView : public PanelBase<GameInfoView>, public RaceHud {
 public:
  static constexpr float kBlinkHalf = 0.5f;  // the wrong-way warning, on and off
  static constexpr float kOutShown = 2.f;    // the "OUT" notice
  static constexpr float kCountdown = 0.9f;  // the big 5..1 shrinking away
  static constexpr float kRankPop = 0.35f;   // the rank's pop on a change

  // RaceHud
  void ShowInfo(int first, int cars, int laps) override;
  void SetRank(int rank) override;
  void ShowRankChange(int rank) override;
  void SetLap(int lap) override;
  void ShowLapText() override;
  void SetCarsNum(int racers) override;
  void SetClock(int minute, int second, int hundredths, int speed) override;
  void SetNosText(std::string_view text) override;
  void SetFuelFill(float fill) override;
  void SetNosTimeFill(float fill) override;
  void ShowFullAAni(bool shown) override;
  void ShowNiXing(bool shown) override;
  void DestroySomeThing() override;
  void ShowLimitTime(float passTime) override;
  void ShowEliminationBox(int secondsLeft) override;
  void SetEliminationTime(int secondsLeft) override;
  void ShowPlayerOutTime(int secondsLeft) override;
  void ShowOut(std::string_view text) override;
  void ShowColorAAni(bool shown) override;
  void ShowRacePanel() override;
  void InitInGameScene() override;
  void InitInGuideScene() override;
  void ShowGetNos() override;
  void HideRace() override;

  bool wrongWayShown() const { return show_; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Ref<HudDigits> digRank, digMinute, digSecond, digHundredths, digSpeed, digElim,
      digOutTime;
  engine::Ref<engine::Text> txtCarsNum, txtLap, txtLapNum, txtNos, txtOneStar, txtOut;
  engine::Ref<engine::Image> imgFuel, imgNostime;
  engine::Ref<engine::SceneObject> imgNixing, elimBox, outTimeBox, outBox, fullGlow, rankBox,
      nitroGlow;
  engine::Ref<engine::Button> btnUseFull;

  bool show_ = false;
  float blink_ = 0.f;
  float outLeft_ = 0.f;
  float countLeft_ = 0.f;
  float popLeft_ = 0.f;
  float glowClock_ = 0.f;
  int lastSecondsLeft_ = -1;
};

}  // namespace game
