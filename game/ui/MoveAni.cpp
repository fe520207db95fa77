/*
 * Slides a banner sideways along a curve. ShowAni fixes the distance and the end time, then Update
 * counts game time and moves the object once waitTime has passed.
 */
#include "game/ui/MoveAni.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace game {

void MoveAni::ShowAni() {
  auto* ui = world().GetSystem<engine::UiSystem>();
  posx = ui ? ui->screenSize().x : 1280.f;
  // Turns a duration into an end time, and Update subtracts waitTime again: aniTime 1 and waitTime
  // 0.5 end at 1.5, so timer 1.0 gives p = 0.5.
  aniTime += waitTime;
}

void MoveAni::HideAni() {
  sceneObject().SetActive(false);
}

void MoveAni::Update() {
  timer += world().time().deltaTime();
  if (timer <= waitTime) return;
  const float span = aniTime - waitTime;
  // A slide of no length is at its end at once.
  const float p = span > 0.f ? (timer - waitTime) / span : 1.f;
  transform().SetLocalPosition({positionAc.Evaluate(p) * posx, 0.f, 0.f});
}

void MoveAni::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  CustomAnimation::Configure(settings, ctx);
  positionAc.Read(settings, "positionAc", ctx);
  ctx.Read(settings, "posx", posx);
}

}  // namespace game
