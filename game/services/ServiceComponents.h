#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the services' component types by their template names.
void RegisterServiceComponents(engine::ComponentRegistry& registry);

// Connects the shell's calls into the services (privacy choice, rating, sharing, store pages,
// leaderboards: the ShellLinks slots), so the shell needs no header of this part.
void ConnectServiceLinks();

}  // namespace game
