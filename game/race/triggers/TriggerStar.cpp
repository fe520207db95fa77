/*
 * Switches an effect object on and off as tagged objects pass through the trigger. Awake finds the
 * effect and hides it; without one, both handlers do nothing.
 */
#include "game/race/triggers/TriggerStar.h"

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/race/triggers/RacerTag.h"

namespace game {

void TriggerStar::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "go", goPath);
}

void TriggerStar::Awake() {
  // A `go` that is already set wins over the path lookup.
  if (!go) go = sceneObject().FindPath(goPath);
  if (go) go->SetActive(false);
  if (world().activeSceneName() == "Garage") SetEnabled(false);
}

void TriggerStar::OnTriggerEnter(engine::Collider& other) {
  // Tests enabled() itself, as Awake switches the component off in the "Garage" scene.
  if (!enabled() || !go) return;
  if ((HasRacerTag(other, "AI") || HasRacerTag(other, "Wall")) && !go->activeSelf())
    go->SetActive(true);
}

void TriggerStar::OnTriggerExit(engine::Collider& other) {
  if (!enabled() || !go) return;
  if (HasRacerTag(other, "AI") || HasRacerTag(other, "Wall")) go->SetActive(false);
}

}  // namespace game
