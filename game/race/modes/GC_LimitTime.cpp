/*
 * Grades by finish time instead of rank, against a limit copied from the map at construction. The
 * map is passed even with 0 stars.
 */
#include "game/race/modes/GC_LimitTime.h"

#include "game/data/Map.h"
#include "game/race/RaceHud.h"

namespace game {

GC_LimitTime::GC_LimitTime(engine::World& world, Map& map, Level& level)
    : GameControll(world, map, level) {
  passTime = map.passtimer;
  Hud().ShowLimitTime(passTime);
  Hud().ShowLapText();
  Hud().DestroySomeThing();
}

int GC_LimitTime::StarsFor(float alltime, float passTime) {
  float d = alltime - passTime;
  // Each bound is inclusive: with a limit of 90, a time of 105 still earns 2 stars and 105.1 earns
  // 1.
  return d <= 0.f ? 3 : d <= 15.f ? 2 : d <= 30.f ? 1 : 0;
}

void GC_LimitTime::CalculateStar(int) {
  star = StarsFor(alltime, passTime);
  if (star > 0) map_.SetStarNum(star);
  PassCurrentMap();
}

}  // namespace game
