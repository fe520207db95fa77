#pragma once

namespace engine {

class ComponentRegistry;

// Registers "NavMeshAgent" and "NavMeshSurface".
void RegisterNavComponents(ComponentRegistry& registry);

}  // namespace engine
