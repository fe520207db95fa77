/*
 * Fills one racer's result line, either by the constructor or in place through Set; both end in
 * SetTime so that the text matches the seconds.
 */
#include "game/race/OverRankInfoArgs.h"

#include <utility>

#include "game/shell/Help.h"

namespace game {

OverRankInfoArgs::OverRankInfoArgs(int rank, std::string racername, CarLevel cl,
                                   std::string carname, float timer, bool isPlayer, int alllap)
    : isPlayer(isPlayer),
      rank(rank),
      racername(std::move(racername)),
      carname(std::move(carname)),
      timer(timer),
      alllap(alllap),
      cl(cl) {
  SetTime();
}

void OverRankInfoArgs::Set(int r, std::string_view racer, CarLevel level, std::string_view car,
                           float t, bool player, int laps) {
  isPlayer = player;
  rank = r;
  racername.assign(racer);
  carname.assign(car);
  timer = t;
  alllap = laps;
  cl = level;
  SetTime();
}

// Overwrites whatever text was there, "OUT" included. Code that changes `timer` directly must call
// this afterwards.
void OverRankInfoArgs::SetTime() {
  time = Help::FormatSeconds(timer);
}

}  // namespace game
