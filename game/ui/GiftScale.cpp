/*
 * Plays a scale curve once per enabling.
 */
#include "game/ui/GiftScale.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void GiftScale::Update() {
  // Tested before advancing, so the frame that passes one second still applies the curve's value
  // there.
  if (timer > 1.f) return;
  timer += world().time().deltaTime();
  transform().SetLocalScale(glm::vec3(ac.Evaluate(timer)));
}

void GiftScale::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ac.Read(settings, "ac", ctx);
}

}  // namespace game
