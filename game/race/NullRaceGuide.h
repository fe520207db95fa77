#pragma once

#include "engine/core/NullPort.h"
#include "game/race/RaceGuide.h"

namespace game {

// Stands in for the tutorial overlay when none is connected: each call is logged once.
class NullRaceGuide : public RaceGuide, public engine::NullPort {
 public:
  NullRaceGuide() : NullPort("RaceGuide") {}
  static NullRaceGuide& Shared() {
    static NullRaceGuide guide;
    return guide;
  }
  void Disable() override { Unconnected("Disable"); }
  void ShowSelectControll() override { Unconnected("ShowSelectControll"); }
  void ShowHintForBtnBrake() override { Unconnected("ShowHintForBtnBrake"); }
  void ShowHintForDift() override { Unconnected("ShowHintForDift"); }
};

}  // namespace game
