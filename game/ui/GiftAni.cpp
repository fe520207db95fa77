/*
 * Scales the object between min and tomax, stepping the pulse by TimeWJ::DeltaTime instead of the
 * world's clock.
 */
#include "game/ui/GiftAni.h"

#include "engine/core/LoadContext.h"
#include "engine/core/Transform.h"
#include "game/ui/TimeWJ.h"

namespace game {

void GiftAni::Update() {
  const float f = pulse_.Step(TimeWJ::DeltaTime, zq);
  transform().SetLocalScale(min + (tomax - min) * f);
}

void GiftAni::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "min", min);
  ctx.Read(settings, "tomax", tomax);
  ctx.Read(settings, "zq", zq);
}

}  // namespace game
