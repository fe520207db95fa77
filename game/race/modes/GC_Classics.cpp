/*
 * Rank alone decides the grade. A finish below third stores no stars, yet PassCurrentMap still
 * runs, as it does for every rank.
 */
#include "game/race/modes/GC_Classics.h"

#include "game/data/Map.h"
#include "game/race/RaceHud.h"

namespace game {

GC_Classics::GC_Classics(engine::World& world, Map& map, Level& level)
    : GameControll(world, map, level) {
  Hud().ShowLapText();
  Hud().DestroySomeThing();
}

void GC_Classics::CalculateStar(int rank) {
  star = rank == 1 ? 3 : rank == 2 ? 2 : rank == 3 ? 1 : 0;
  if (star > 0) map_.SetStarNum(star);
  PassCurrentMap();
}

}  // namespace game
