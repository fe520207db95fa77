/*
 * Blends one colour per frame from the shared pulse and applies it to the text and image found in
 * Awake.
 */
#include "game/ui/ColorAni.h"

#include "engine/core/LoadContext.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void ColorAni::Awake() {
  txt_ = engine::Ref<engine::Text>(GetComponent<engine::Text>());
  img_ = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

void ColorAni::StartShow(bool show) {
  // Disabling comes with the reset because a running Update would overwrite the white on its next
  // frame.
  SetEnabled(show);
  if (!show)
    if (auto* t = txt_.get()) t->SetColor(glm::vec4(1.f));
}

void ColorAni::Update() {
  const float f = pulse_.Step(world().time().deltaTime(), zq);
  const glm::vec4 c = min + (tomax - min) * f;
  if (auto* t = txt_.get()) t->SetColor(c);
  if (auto* i = img_.get()) i->SetColor(c);
}

void ColorAni::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "min", min);
  ctx.Read(settings, "tomax", tomax);
  ctx.Read(settings, "zq", zq);
}

}  // namespace game
