#pragma once

#include "game/race/GameControll.h"

namespace game {

// The episode exam: won only in first place (3 stars, never stored on the map); a win
// unlocks what follows through the settlement.
class GC_Exam : public GameControll {
 public:
  GC_Exam(engine::World& world, Map& map, Level& level);
  void CalculateStar(int rank) override;
};

}  // namespace game
