#pragma once

namespace engine {

// Surface properties of a collider. Two touching materials combine their values by the
// stronger rule of the pair (Maximum > Multiply > Minimum > Average).
struct PhysicMaterial {
  enum class Combine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.f;
  Combine frictionCombine = Combine::Average;
  Combine bounceCombine = Combine::Average;
};

}  // namespace engine
