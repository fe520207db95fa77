#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

// What OnCollisionEnter receives: the other collider, where the two touched and how fast they
// met. relativeVelocity is the other body's velocity minus this one's at the contact point.
struct Collision {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the other collider's body, null if static
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f, 1.f, 0.f};  // points from the other collider towards this one
  glm::vec3 relativeVelocity{0.f};
  float relativeSpeed = 0.f;  // length of relativeVelocity
};

}  // namespace engine
