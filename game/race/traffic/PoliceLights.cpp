/*
 * Alternates a red and a blue cover on a clock that wraps every two periods; Awake finds both
 * nodes and Update shows one while hiding the other.
 */
#include "game/race/traffic/PoliceLights.h"

#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void PoliceLights::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "period", period);
  if (!(period > 0.01f)) period = 0.25f;
}

void PoliceLights::Awake() {
  red = sceneObject().FindDescendant(kRed);
  blue = sceneObject().FindDescendant(kBlue);
}

void PoliceLights::Update() {
  // At 0.25 seconds, red shows until 0.25 and blue until 0.5.
  t_ = std::fmod(t_ + world().time().deltaTime(), 2.f * period);
  const bool redOn = t_ < period;
  if (auto* r = red.get()) r->SetActive(redOn);
  if (auto* b = blue.get()) b->SetActive(!redOn);
}

}  // namespace game
