#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The main menu, map select, its rows and tap detector, and the keyboard and controller
// navigation of the front end.
void RegisterScreenComponents(engine::ComponentRegistry& registry);

}  // namespace game
