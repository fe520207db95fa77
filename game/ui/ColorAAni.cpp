/*
 * Blends the image's colour from min to tomax by the factor that pulse_ returns each frame.
 */
#include "game/ui/ColorAAni.h"

#include "engine/core/LoadContext.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void ColorAAni::Awake() {
  img_ = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

void ColorAAni::StartShow(bool show) {
  sceneObject().SetActive(show);
  // Looks the image up directly, so the reset does not depend on Awake having filled img_.
  if (!show)
    if (auto* i = GetComponent<engine::Image>()) i->SetColor(glm::vec4(1.f));
}

void ColorAAni::Update() {
  const float f = pulse_.Step(world().time().deltaTime(), zq);
  if (auto* i = img_.get()) i->SetColor(min + (tomax - min) * f);
}

void ColorAAni::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "min", min);
  ctx.Read(settings, "tomax", tomax);
  ctx.Read(settings, "zq", zq);
}

}  // namespace game
