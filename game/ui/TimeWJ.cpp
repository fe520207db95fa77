/*
 * Publishes the measured frame time in a static, so readers need no instance.
 */
#include "game/ui/TimeWJ.h"

#include "engine/core/World.h"

namespace game {

void TimeWJ::Update() {
  const float now = static_cast<float>(world().time().realtimeSinceStartup());
  DeltaTime = now - lastTime;
  lastTime = now;
}

}  // namespace game
