#include "game/race/Delay.h"

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void Delay::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "delayTime", delayTime);
  if (delayTime < 0.f) {
    ctx.Error("Delay: delayTime must not be negative");
    delayTime = 0.f;
  }
}

// The sequence runs on the persistent scheduler under this component, so it lives on while the
// object is hidden: hiding the object would stop a sequence of its own, so the children are
// hidden instead and shown again.
void Delay::Start() {
  for (std::size_t i = 0; i < sceneObject().childCount(); ++i)
    sceneObject().child(i).SetActive(false);
  StartSequence("Delay", ShowLater());
}

engine::Sequence Delay::ShowLater() {
  co_await engine::Wait(delayTime);
  for (std::size_t i = 0; i < sceneObject().childCount(); ++i)
    sceneObject().child(i).SetActive(true);
}

}  // namespace game
