#pragma once

namespace engine {

class ComponentRegistry;

// Registers "MeshFilter", "MeshRenderer", "Camera", "Light" and "RadialBlurEffect2".
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
