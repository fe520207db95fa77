/*
 * Lets race code call a RaceHud without first asking whether a screen exists. The overrides hand
 * the name of the operation to NullPort and keep nothing of their arguments, so the object has no
 * race state of its own and one instance can serve successive races. Shared gives out that
 * instance.
 */
#pragma once

#include <string_view>

#include "engine/core/NullPort.h"
#include "game/race/RaceHud.h"

namespace game {

// Stands in for the race HUD when no race screen is connected: each call is logged once.
class NullRaceHud : public RaceHud, public engine::NullPort {
 public:
  // The port name goes to NullPort, which receives it together with the operation names passed to
  // Unconnected below.
  NullRaceHud() : NullPort("RaceHud") {}
  // Returns a reference to a static object, so callers must not delete it or take ownership.
  static NullRaceHud& Shared();

  // The parameters are unnamed because their values are dropped. Each override passes its own
  // name, so an operation added here needs its own string to be told apart from the rest.
  void ShowInfo(int, int, int) override { Unconnected("ShowInfo"); }
  void SetRank(int) override { Unconnected("SetRank"); }
  void ShowRankChange(int) override { Unconnected("ShowRankChange"); }
  void SetLap(int) override { Unconnected("SetLap"); }
  void ShowLapText() override { Unconnected("ShowLapText"); }
  void SetCarsNum(int) override { Unconnected("SetCarsNum"); }
  void SetClock(int, int, int, int) override { Unconnected("SetClock"); }
  void SetNosText(std::string_view) override { Unconnected("SetNosText"); }
  void SetFuelFill(float) override { Unconnected("SetFuelFill"); }
  void SetNosTimeFill(float) override { Unconnected("SetNosTimeFill"); }
  void ShowFullAAni(bool) override { Unconnected("ShowFullAAni"); }
  void ShowNiXing(bool) override { Unconnected("ShowNiXing"); }
  void DestroySomeThing() override { Unconnected("DestroySomeThing"); }
  void ShowLimitTime(float) override { Unconnected("ShowLimitTime"); }
  void ShowEliminationBox(int) override { Unconnected("ShowEliminationBox"); }
  void SetEliminationTime(int) override { Unconnected("SetEliminationTime"); }
  void ShowPlayerOutTime(int) override { Unconnected("ShowPlayerOutTime"); }
  void ShowOut(std::string_view) override { Unconnected("ShowOut"); }
  void ShowColorAAni(bool) override { Unconnected("ShowColorAAni"); }
  void ShowRacePanel() override { Unconnected("ShowRacePanel"); }
  void InitInGameScene() override { Unconnected("InitInGameScene"); }
  void InitInGuideScene() override { Unconnected("InitInGuideScene"); }
  void ShowGetNos() override { Unconnected("ShowGetNos"); }
  void HideRace() override { Unconnected("HideRace"); }
};

}  // namespace game
