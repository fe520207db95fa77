#pragma once

#include <nlohmann/json_fwd.hpp>

#include <glm/vec4.hpp>

#include <string>

namespace engine {
class Resources;
}

namespace game {

// What the car catalogue takes from a player-car template: the car's name (the template
// object's name) and its factory colour (the "_EmissionColor" of the body material named
// by its PlayShare component, white when there is none).
struct CarTemplate {
  std::string name;
  glm::vec4 factoryColor{1.f, 1.f, 1.f, 1.f};

  // From a template document. `bodyMaterial` of the PlayShare settings is a material name
  // (assets/materials/<name>.json) or an inline material definition.
  static CarTemplate FromDocument(const nlohmann::json& document, engine::Resources& resources,
                                  std::string* error = nullptr);
};

}  // namespace game
