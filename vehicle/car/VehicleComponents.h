#pragma once

namespace engine {
class ComponentRegistry;
}

namespace vehicle {

// Registers "VPC_CarControllerV3", "VPC_WheelCollider" and "VPC_AIBrakeZone".
void RegisterCarComponents(engine::ComponentRegistry& registry);

}  // namespace vehicle
