#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// Grows its object from nothing to its authored size over one second of game time, once.
class FontAni : public engine::Component {
 public:
  float f = 0.f;
  glm::vec3 currentScale{1.f};

  void Start() override;
  void Update() override;
};

}  // namespace game
