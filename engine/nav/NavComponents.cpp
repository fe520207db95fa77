/*
 * Ties the navigation component types to their names in the given registry; it keeps no state
 * itself.
 */
#include "engine/nav/NavComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

void RegisterNavComponents(ComponentRegistry& registry) {
  registry.Register<NavMeshAgent>("NavMeshAgent");
  registry.Register<NavMeshSurface>("NavMeshSurface");
}

}  // namespace engine
