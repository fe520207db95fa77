#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Registers the track-data components race scenes carry (layouts, lines, lanes, camera
// paths, the mini-map).
void RegisterTrackComponents(engine::ComponentRegistry& registry);

}  // namespace game
