#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the UI framework's and the text and sound components by their type names.
void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace game
