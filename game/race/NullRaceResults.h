#pragma once

#include "game/race/RaceResults.h"

namespace game {

// Stands in for the results screen: logs the result line.
class NullRaceResults : public RaceResults {
 public:
  static NullRaceResults& Shared();
  void ShowSuccess(const OverArgs& oa, bool win) override;
  void ShowNext() override {}
};

}  // namespace game
