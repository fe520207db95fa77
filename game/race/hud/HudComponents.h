#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The race HUD's components, by the names templates use.
void RegisterHudComponents(engine::ComponentRegistry& registry);

}  // namespace game
