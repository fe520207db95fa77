/*
 * Offsets the position stored in Awake by the curve each frame, so offsets never accumulate; the
 * default curve peaks 20 units up at 0.25 seconds.
 */
#include "game/ui/CoinsJump.h"

#include "engine/core/World.h"

namespace game {

void CoinsJump::Awake() {
  rect_ = engine::Ref<engine::Transform>(&transform());
  pos = transform().localPosition();
}

void CoinsJump::Update() {
  timer += world().time().deltaTime();
  if (auto* r = rect_.get()) r->SetLocalPosition({pos.x, pos.y + 20.f * ac.Evaluate(timer), 0.f});
}

void CoinsJump::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ac.Read(settings, "ac", ctx);
}

}  // namespace game
