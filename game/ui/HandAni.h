#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// A slow breathing between sizes 1 and 2 on real time (TimeWJ): the scale eases toward its
// target, which swaps every second.
class HandAni : public engine::Component {
 public:
  glm::vec3 target{1.f};
  bool max = false;
  float timer = 0.f;

  void Update() override;
};

}  // namespace game
