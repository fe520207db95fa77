/*
 * Works out the seconds of nitro a pickup gives and lets it be taken once.
 */
#include "game/race/triggers/TriggerNos.h"

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"

namespace game {

void TriggerNos::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "ft", ft);
  if (ft < 0) {
    ctx.Error("TriggerNos: ft must not be negative");
    ft = 0;
  }
}

bool TriggerNos::big() const {
  return sceneObject().CompareTag("NOS2");
}

int TriggerNos::Amount() const {
  // An authored 6 gives 6; with ft at 0, a "NOS2" object gives 8 and any other tag 4.
  if (ft > 0) return ft;
  return big() ? 8 : 4;
}

bool TriggerNos::Take() {
  if (taken) return false;
  taken = true;
  sceneObject().SetActive(false);
  return true;
}

}  // namespace game
