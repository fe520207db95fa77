#include "game/race/NullRaceHud.h"

namespace game {

NullRaceHud& NullRaceHud::Shared() {
  static NullRaceHud hud;
  return hud;
}

}  // namespace game
