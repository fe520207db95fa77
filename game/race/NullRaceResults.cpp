#include "game/race/NullRaceResults.h"

namespace game {

NullRaceResults& NullRaceResults::Shared() {
  static NullRaceResults results;
  return results;
}

}  // namespace game
