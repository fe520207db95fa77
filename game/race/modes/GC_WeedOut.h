#pragma once

#include "game/race/GameControll.h"

namespace game {

// The elimination race: every 15 s the last racer is out ("<name>  OUT"); the player out
// last ends the race as a loss. Stars only for a player who completed every lap.
class GC_WeedOut : public GameControll {
 public:
  GC_WeedOut(engine::World& world, Map& map, Level& level);
  // The elimination clock: a countdown from 15 s, the last five on the player's screen.
  void OnSecond() override;
  void CalculateStar(int rank) override;
  OverArgs& Settlement() override;
  // Takes the last active racer out (or ends the race when that is the player).
  void WeekOut();

  int weedOutTimer = 0;  // whole seconds since the last elimination
};

}  // namespace game
