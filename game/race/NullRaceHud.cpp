#include "game/race/NullRaceHud.h"

#include "engine/core/Log.h"

namespace game {

NullRaceHud& NullRaceHud::Shared() {
  static NullRaceHud hud;
  return hud;
}

void NullRaceHud::Note() {
  if (noted_) return;
  noted_ = true;
  engine::Log::Info("race: no race HUD yet; ranks, laps and results go to the log");
}

}  // namespace game
