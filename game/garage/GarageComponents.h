#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The garage screen, its cameras and touch controls, and the authoring markers.
void RegisterGarageComponents(engine::ComponentRegistry& registry);

}  // namespace game
