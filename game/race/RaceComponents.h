#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the race components that templates name.
void RegisterRaceComponents(engine::ComponentRegistry& registry);

}  // namespace game
