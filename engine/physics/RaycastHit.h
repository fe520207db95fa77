#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

// The result of a ray or shape query.
struct RaycastHit {
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f, 1.f, 0.f};
  float distance = 0.f;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body, null for static colliders
  int triangleIndex = -1;    // for triangle meshes, else -1
};

// Whether a query reports trigger colliders.
enum class TriggerQuery { Collide = 0, Ignore = 1 };

constexpr unsigned kAllLayers = 0xffffffffu;

}  // namespace engine
