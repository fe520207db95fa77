#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The garage screen, its cameras and touch controls, and the authoring markers. (The race
// intro's scenery sweep, CameraLookScene, is a track component.)
void RegisterGarageComponents(engine::ComponentRegistry& registry);

}  // namespace game
