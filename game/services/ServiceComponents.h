#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the services' component types by their template names.
void RegisterServiceComponents(engine::ComponentRegistry& registry);

}  // namespace game
