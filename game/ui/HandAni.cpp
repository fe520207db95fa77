/*
 * Eases the scale toward a target that alternates between 1 and 2.
 */
#include "game/ui/HandAni.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/ui/TimeWJ.h"

namespace game {

void HandAni::Update() {
  const float dt = TimeWJ::DeltaTime;
  timer += dt;
  const glm::vec3 s = transform().localScale();
  // Covers the fraction dt of the remaining distance; the clamp prevents overshooting on a long
  // frame.
  transform().SetLocalScale(s + (target - s) * std::clamp(dt, 0.f, 1.f));
  if (timer > 1.f) {
    target = max ? glm::vec3(1.f) : glm::vec3(2.f);
    max = !max;
    timer = 0.f;
  }
}

}  // namespace game
