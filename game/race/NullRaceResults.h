#pragma once

#include "engine/core/NullPort.h"
#include "game/race/RaceResults.h"

namespace game {

// Stands in for the results screen when none is connected: each call is logged once.
class NullRaceResults : public RaceResults, public engine::NullPort {
 public:
  NullRaceResults() : NullPort("RaceResults") {}
  static NullRaceResults& Shared();
  void ShowSuccess(const OverArgs&, bool) override { Unconnected("ShowSuccess"); }
  void ShowNext() override { Unconnected("ShowNext"); }
};

}  // namespace game
