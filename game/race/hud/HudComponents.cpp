#include "game/race/hud/HudComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/race/hud/GameInfoView.h"
#include "game/race/hud/HudDigits.h"
#include "game/race/input/GameView.h"

namespace game {

void RegisterHudComponents(engine::ComponentRegistry& registry) {
  registry.Register<HudDigits>("HudDigits");
  registry.Register<GameInfoView>("GameInfoView");
  registry.Register<GameView>("GameView");
}

}  // namespace game
