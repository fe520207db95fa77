/*
 * Alternates between a turning phase and a pulsing phase, with isRotate selecting which one a
 * frame runs. Each pulse is two legs, told apart by add, and the end of the last pulse draws the
 * next durations.
 */
#include "game/ui/BonusAni.h"

#include "engine/core/LoadContext.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void BonusAni::Update() {
  const float dt = world().time().deltaTime();
  if (isRotate) {
    rotateTimer += dt;
    transform().Rotate({0.f, 0.f, rotatespeed * dt});
    if (rotateTimer > rotateTime) {
      isRotate = false;
      rotateTimer = 0.f;
    }
    return;
  }
  scaleTimer += dt;
  // Clamped so the frame that ends a leg lands exactly on its target; a scaleTime of 0 jumps there
  // without dividing.
  const float f = scaleTime > 0.f ? std::min(scaleTimer / scaleTime, 1.f) : 1.f;
  const float from = add ? scaleX : scaleD;
  const float to = add ? scaleD : scaleX;
  transform().SetLocalScale(glm::vec3(from + (to - from) * f));
  if (scaleTimer <= scaleTime) return;
  scaleTimer = 0.f;
  if (add) {
    add = false;
    return;
  }
  add = true;
  scaleNum -= 1;
  // The count must drop below zero, so a scaleNum of 0 still gives one pulse.
  if (scaleNum < 0) {
    isRotate = true;
    rotateTime = static_cast<float>(world().random().Int(5, 7));
    scaleNum = world().random().Int(10, 19);
    rotatespeed = -rotatespeed;
  }
}

void BonusAni::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "rotatespeed", rotatespeed);
  ctx.Read(settings, "rotateTime", rotateTime);
  ctx.Read(settings, "scaleX", scaleX);
  ctx.Read(settings, "scaleD", scaleD);
  ctx.Read(settings, "scaleTime", scaleTime);
  ctx.Read(settings, "scaleNum", scaleNum);
}

}  // namespace game
