#pragma once

namespace engine {
class ComponentRegistry;
}

namespace vehicle {

// Registers "ProvingSetup", "ProvingDriver" and "ProvingOverlay".
void RegisterProvingComponents(engine::ComponentRegistry& registry);

}  // namespace vehicle
