#pragma once

#include "game/race/GameControll.h"

namespace game {

// The lap race: 3 stars for first place, 2 for second, 1 for third.
class GC_Classics : public GameControll {
 public:
  GC_Classics(engine::World& world, Map& map, Level& level);
  void CalculateStar(int rank) override;
};

}  // namespace game
