#include "game/ui/FontAni.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void FontAni::Start() {
  currentScale = transform().localScale();
  transform().SetLocalScale(glm::vec3(0.f));
}

void FontAni::Update() {
  f += world().time().deltaTime();
  // Held at its size once grown.
  transform().SetLocalScale(currentScale * std::clamp(f, 0.f, 1.f));
}

}  // namespace game
