#pragma once

namespace engine {

class ComponentRegistry;

// Registers "Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider"
// and "WheelCollider".
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
