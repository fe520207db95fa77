#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// One segment of the garage's camera tour: from one marker to another at speed `t` (the
// segment lasts 1 / t² seconds). `color` is kept as authored and not used.
struct CameraMovePosition {
  engine::Ref<engine::Transform> startPos;
  engine::Ref<engine::Transform> endPos;
  float t = 1.f;
  glm::vec4 color{1.f, 0.f, 0.f, 1.f};
};

}  // namespace game
