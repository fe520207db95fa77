/*
 * Extracts a car's name and factory colour from a template document. The first PlayShare component
 * decides the colour, taken from an inline material or from one loaded through the resources.
 * Faults do not abort with an exception of their own: the caller gets a template with whatever was
 * found, defaults for the rest, and the first fault in error.
 */
#include "game/data/CarTemplate.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonField.h"

#include "engine/resources/Resources.h"

namespace game {

namespace {
// Keeps the first message and drops later ones. The string must be empty on entry, since text
// already in it blocks every report; a null error is allowed.
void Fail(std::string* error, std::string message) {
  if (error && error->empty()) *error = std::move(message);
}

// A material without the colour property returns false silently, while a malformed colour also
// sets error. The result is built in a local, so out keeps its old value on every failure.
bool ReadColor(const nlohmann::json& material, glm::vec4& out, std::string* error) {
  auto props = material.find("properties");
  if (props == material.end() || !props->is_object()) return false;
  auto c = props->find("_EmissionColor");
  if (c == props->end()) return false;
  if (!c->is_array() || c->size() < 3 || c->size() > 4) {
    Fail(error, "_EmissionColor must be [r, g, b] or [r, g, b, a]");
    return false;
  }
  // Starting from ones gives a three-number colour an alpha of 1: [0.5, 0, 0] becomes (0.5, 0, 0,
  // 1).
  glm::vec4 color{1.f};
  for (std::size_t i = 0; i < c->size(); ++i) {
    if (!(*c)[i].is_number()) {
      Fail(error, "_EmissionColor must hold numbers");
      return false;
    }
    color[static_cast<int>(i)] = (*c)[i].get<float>();
  }
  out = color;
  return true;
}
}  // namespace

CarTemplate CarTemplate::FromDocument(const nlohmann::json& document, engine::Resources& resources,
                                      std::string* error) {
  CarTemplate t;
  if (!document.is_object()) {
    Fail(error, "a template must be one object");
    return t;
  }
  if (auto n = document.find("name"); n != document.end() && n->is_string())
    t.name = n->get<std::string>();
  else
    Fail(error, "the template has no object name");

  auto components = document.find("components");
  if (components == document.end() || !components->is_array()) {
    Fail(error, "the template has no PlayShare component");
    return t;
  }
  for (std::size_t i = 0; i < components->size(); ++i) {
    const nlohmann::json& c = (*components)[i];
    std::string type;
    // The object test comes first, so the field is read only from an object. A bad component is
    // reported and skipped, and the search goes on.
    if (!c.is_object() ||
        engine::JsonField::Read(c, "type", type) == engine::JsonField::Result::WrongType) {
      Fail(error, fmt::format("components[{}]: type must be a string", i));
      continue;
    }
    if (type != "PlayShare") continue;
    auto body = c.find("bodyMaterial");
    if (body == c.end()) return t;  // no body material: white
    if (body->is_string()) {
      std::string name = "materials/" + body->get<std::string>();
      auto material = resources.LoadJson(name);
      // The result is tested before use, as a null here means the material could not be loaded;
      // the colour then stays white.
      if (!material) {
        Fail(error, fmt::format("its body material \"{}\" is missing", body->get<std::string>()));
        return t;
      }
      ReadColor(*material, t.factoryColor, error);
    } else if (body->is_object()) {
      ReadColor(*body, t.factoryColor, error);
    } else {
      Fail(error, "PlayShare bodyMaterial must be a material name or definition");
    }
    return t;
  }
  Fail(error, "the template has no PlayShare component");
  return t;
}

}  // namespace game
