#include "game/race/NullRaceResults.h"

#include "engine/core/Log.h"
#include "game/race/OverArgs.h"

namespace game {

NullRaceResults& NullRaceResults::Shared() {
  static NullRaceResults results;
  return results;
}

void NullRaceResults::ShowSuccess(const OverArgs& oa, bool win) {
  engine::Log::Info("race: no results screen yet; {}: rank {}, {} stars", win ? "won" : "lost",
                    oa.rank, oa.star);
}

}  // namespace game
