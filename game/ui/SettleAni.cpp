/*
 * Plays a banner's scale and fade, then reports the end through OnComplete. ShowAni enables the
 * component, Update draws and advances the timer, and HideAni disables it while leaving the object
 * active in its last pose.
 */
#include "game/ui/SettleAni.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace game {

void SettleAni::ShowAni() {
  // Taken before Update can run, since Update writes this red, green and blue back with the
  // curve's alpha.
  if (auto* image = img.get()) ctemp = image->color();
  sceneObject().SetActive(true);
  SetEnabled(true);
}

void SettleAni::HideAni() {
  // Disabled before the handler runs, so a handler that calls ShowAni again leaves the component
  // enabled.
  SetEnabled(false);
  if (OnComplete) {
    auto done = OnComplete;  // the handler may replace OnComplete
    done();
  }
}

void SettleAni::Update() {
  const float p = aniTime > 0.f ? timer / aniTime : 1.f;
  transform().SetLocalScale(glm::vec3(scaleAc.Evaluate(p)));
  if (auto* image = img.get()) image->SetColor({ctemp.r, ctemp.g, ctemp.b, alphaAc.Evaluate(p)});
  timer += world().time().deltaTime();
  if (timer > aniTime) HideAni();
}

void SettleAni::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  CustomAnimation::Configure(settings, ctx);
  scaleAc.Read(settings, "scaleAc", ctx);
  alphaAc.Read(settings, "alphaAc", ctx);
}

}  // namespace game
