#pragma once

#include "game/race/GameControll.h"

namespace game {

// The lap race against a time limit: the finish time is graded against the map's limit
// (3 stars within it, 2 within 15 s over, 1 within 30 s over); no clock stops the race.
class GC_LimitTime : public GameControll {
 public:
  GC_LimitTime(engine::World& world, Map& map, Level& level);
  void CalculateStar(int rank) override;
  // Stars for a finish time against a limit.
  static int StarsFor(float alltime, float passTime);

  float passTime = 0.f;
};

}  // namespace game
