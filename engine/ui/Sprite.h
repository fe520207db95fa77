#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

class Texture;

// A picture for the UI: a rectangle of a texture (a whole PNG or one cell of an atlas).
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  glm::vec4 uv{0.f, 0.f, 1.f, 1.f};  // u0, v0 (bottom), u1, v1 (top)
  glm::vec2 size{0.f};               // pixels
  glm::vec4 border{0.f};             // left, bottom, right, top in pixels (sliced drawing)
};

}  // namespace engine
