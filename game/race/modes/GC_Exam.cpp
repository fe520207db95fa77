/*
 * Grades the exam without touching the map: no rank leads to SetStarNum or PassCurrentMap here.
 */
#include "game/race/modes/GC_Exam.h"

#include "game/race/RaceHud.h"

namespace game {

GC_Exam::GC_Exam(engine::World& world, Map& map, Level& level) : GameControll(world, map, level) {
  Hud().ShowLapText();
  Hud().DestroySomeThing();
}

void GC_Exam::CalculateStar(int rank) {
  star = rank == 1 ? 3 : 0;
}

}  // namespace game
