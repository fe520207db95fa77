/*
 * Advances a clock each frame and applies the curve's value as scale; by default it grows from 0
 * to 1 in 0.3 seconds.
 */
#include "game/ui/ChangeScale.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void ChangeScale::Update() {
  time += world().time().deltaTime();
  const float c = anic.Evaluate(time);
  transform().SetLocalScale({c, c, 0.f});
}

void ChangeScale::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  anic.Read(settings, "anic", ctx);
}

}  // namespace game
