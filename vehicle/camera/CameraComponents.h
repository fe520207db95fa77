#pragma once

namespace engine {
class ComponentRegistry;
}

namespace vehicle {

// Registers "VPC_Camera".
void RegisterCameraComponents(engine::ComponentRegistry& registry);

}  // namespace vehicle
