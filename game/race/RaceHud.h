#pragma once

#include <string_view>

namespace game {

// What the race controller shows on the race HUD, the race buttons, the pause screen's
// offers and the driving input. The race screens implement it and provide it to the world;
// until then NullRaceHud stands in.
class RaceHud {
 public:
  virtual ~RaceHud() = default;

  // ---- race HUD
  virtual void ShowInfo(int first, int cars, int laps) = 0;  // rank, racers and laps labels
  virtual void SetRank(int rank) = 0;
  virtual void ShowRankChange(int rank) = 0;
  virtual void SetLap(int lap) = 0;  // the lap being driven, 1-based
  virtual void ShowLapText() = 0;
  virtual void SetCarsNum(int racers) = 0;
  // Minutes, seconds, hundredths and the speed read-out of the race clock.
  virtual void SetClock(int minute, int second, int hundredths, int speed) = 0;
  virtual void SetNosText(std::string_view text) = 0;  // "X" + bottles
  virtual void SetFuelFill(float fill) = 0;            // tank, 0..1
  virtual void SetNosTimeFill(float fill) = 0;         // bottle boost left, 0..1
  virtual void ShowFullAAni(bool shown) = 0;           // the bottle button's highlight
  virtual void ShowNiXing(bool shown) = 0;             // the wrong-way warning
  // ---- modes
  virtual void DestroySomeThing() = 0;  // removes the elimination texts
  virtual void ShowLimitTime(float passTime) = 0;
  virtual void ShowEliminationBox(int secondsLeft) = 0;
  virtual void SetEliminationTime(int secondsLeft) = 0;
  virtual void ShowPlayerOutTime(int secondsLeft) = 0;  // the big 5..1
  virtual void ShowOut(std::string_view text) = 0;      // "<name>  OUT"
  // ---- race buttons and input
  virtual void ShowColorAAni(bool shown) = 0;  // the nitro buttons' ready highlights
  virtual void ShowRacePanel() = 0;
  virtual void InitInGameScene() = 0;
  virtual void InitInGuideScene() = 0;
  virtual void ShowGetNos() = 0;  // the pause screen's bottle offer
  // HUD root and race buttons hidden, driving input off (the finish).
  virtual void HideRace() = 0;
};

}  // namespace game
