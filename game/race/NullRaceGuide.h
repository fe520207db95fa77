#pragma once

#include "engine/core/Log.h"
#include "game/race/RaceGuide.h"

namespace game {

// Stands in for the tutorial overlay: logs each hint it would show.
class NullRaceGuide : public RaceGuide {
 public:
  static NullRaceGuide& Shared() {
    static NullRaceGuide guide;
    return guide;
  }
  void Disable() override {}
  void ShowSelectControll() override { engine::Log::Info("race: no tutorial overlay (controls)"); }
  void ShowHintForBtnBrake() override { engine::Log::Info("race: no tutorial overlay (brake)"); }
  void ShowHintForDift() override { engine::Log::Info("race: no tutorial overlay (drift)"); }
};

}  // namespace game
