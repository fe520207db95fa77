/*
 * Reads the shared timing settings and resolves the image for derived animators, which supply
 * ShowAni and HideAni.
 */
#include "game/ui/CustomAnimation.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/ui/Image.h"

namespace game {

void CustomAnimation::Awake() {
  // Configure must have stored the name by now; an empty one selects this object's own image.
  if (imageName_.empty())
    img = engine::Ref<engine::Image>(GetComponent<engine::Image>());
  else
    img = engine::Ref<engine::Image>(Require<engine::Image>(imageName_));
}

void CustomAnimation::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "aniTime", aniTime);
  ctx.Read(settings, "waitTime", waitTime);
  ctx.Read(settings, "img", imageName_);
}

}  // namespace game
