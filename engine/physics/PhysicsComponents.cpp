/*
 * Ties the physics component classes to string names in a registry that the caller passes in,
 * keeping no state of its own.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

// The name is a literal separate from the template argument, so renaming a class in C++ leaves its
// registered name as it was.
void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<Rigidbody>("Rigidbody");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<MeshCollider>("MeshCollider");
  registry.Register<WheelCollider>("WheelCollider");
}

}  // namespace engine
