/*
 * Ties a string name to each component class of the race HUD, the on-screen buttons and the input,
 * so the engine can create them from data.
 */
#include "game/race/hud/HudComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/race/hud/GameInfoView.h"
#include "game/race/hud/HudDigits.h"
#include "game/race/hud/MapMarker.h"
#include "game/race/hud/MiniMap.h"
#include "game/race/hud/NameTags.h"
#include "game/race/hud/UIFollowTarget.h"
#include "game/race/input/GameView.h"
#include "game/race/input/InputSystem.h"

namespace game {

// The strings are what templates refer to: renaming a class is harmless, but changing its string
// breaks templates that use it.
void RegisterHudComponents(engine::ComponentRegistry& registry) {
  registry.Register<HudDigits>("HudDigits");
  registry.Register<GameInfoView>("GameInfoView");
  registry.Register<MiniMap>("MiniMap");
  registry.Register<MapMarker>("MapMarker");
  registry.Register<UIFollowTarget>("UIFollowTarget");
  registry.Register<NameTags>("NameTags");
  registry.Register<GameView>("GameView");
  registry.Register<InputSystem>("InputSystem");
}

}  // namespace game
