#pragma once

#include <string_view>

#include "game/race/RaceHud.h"

namespace game {

// Stands in for the race HUD until the race screens exist: it logs once that there is no
// HUD and otherwise does nothing.
class NullRaceHud : public RaceHud {
 public:
  static NullRaceHud& Shared();

  void ShowInfo(int, int, int) override { Note(); }
  void SetRank(int) override { Note(); }
  void ShowRankChange(int) override { Note(); }
  void SetLap(int) override { Note(); }
  void ShowLapText() override { Note(); }
  void SetCarsNum(int) override { Note(); }
  void SetClock(int, int, int, int) override { Note(); }
  void SetNosText(std::string_view) override { Note(); }
  void SetFuelFill(float) override { Note(); }
  void SetNosTimeFill(float) override { Note(); }
  void ShowFullAAni(bool) override { Note(); }
  void ShowNiXing(bool) override { Note(); }
  void DestroySomeThing() override { Note(); }
  void ShowLimitTime(float) override { Note(); }
  void ShowEliminationBox(int) override { Note(); }
  void SetEliminationTime(int) override { Note(); }
  void ShowPlayerOutTime(int) override { Note(); }
  void ShowOut(std::string_view) override { Note(); }
  void ShowColorAAni(bool) override { Note(); }
  void ShowRacePanel() override { Note(); }
  void InitInGameScene() override { Note(); }
  void InitInGuideScene() override { Note(); }
  void ShowGetNos() override { Note(); }
  void HideRace() override { Note(); }

 private:
  void Note();
  bool noted_ = false;
};

}  // namespace game
