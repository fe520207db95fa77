/*
 * Plays a rank pop-up that moves, scales and fades along three curves. ShowAni rewinds the timer
 * and activates the object, Update draws each frame, and HideAni deactivates it when the time is
 * up. SetImg picks the picture independently of the timing.
 */
#include "game/ui/RankAni.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/ui/SpriteList.h"

namespace game {

void RankAni::ShowAni() {
  showing = true;
  sceneObject().SetActive(true);
  // White, so Update leaves the sprite's own colours untinted and varies just the alpha.
  ctemp = glm::vec4(1.f);
  timer = 0.f;
}

void RankAni::HideAni() {
  showing = false;
  sceneObject().SetActive(false);
}

void RankAni::SetImg(int rank) {
  auto* image = img.get();
  if (!image) return;
  // Ranks start at 1 and sps at 0: with three sprites, 1 to 3 are accepted and rank 3 shows
  // sps[2].
  if (rank < 1 || rank > static_cast<int>(sps.size())) {
    engine::Log::Warn("RankAni: {}: no sprite for rank {}", name(), rank);
    return;
  }
  image->SetSprite(std::string_view(sps[rank - 1]));
}

void RankAni::Update() {
  // Drawn before the timer advances, so the first frame after ShowAni is at p = 0. Halfway, the
  // default position curve and posY 20 give y = 10. An aniTime of 0 goes straight to p = 1 without
  // dividing.
  const float p = aniTime > 0.f ? timer / aniTime : 1.f;
  transform().SetLocalPosition({0.f, positionAc.Evaluate(p) * posY, 0.f});
  transform().SetLocalScale(glm::vec3(scaleAc.Evaluate(p)));
  if (auto* image = img.get()) image->SetColor({ctemp.r, ctemp.g, ctemp.b, alphaAc.Evaluate(p)});
  timer += world().time().deltaTime();
  if (timer > aniTime) HideAni();
}

void RankAni::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  CustomAnimation::Configure(settings, ctx);
  positionAc.Read(settings, "positionAc", ctx);
  scaleAc.Read(settings, "scaleAc", ctx);
  alphaAc.Read(settings, "alphaAc", ctx);
  ctx.Read(settings, "posY", posY);
  ReadSpriteList(settings, "sps", ctx, sps);
}

}  // namespace game
