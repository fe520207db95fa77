/*
 * Finds the MessageWindow below its object on waking and runs its Init, so that Toast can reach
 * it; finding none is logged.
 */
#include "game/ui/MessageWindowHost.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ui/MessageWindow.h"

namespace game {

void MessageWindowHost::Awake() {
  if (auto* window = sceneObject().GetComponentInChildren<MessageWindow>(true))
    window->Init();
  else
    engine::Log::Error("MessageWindowHost: {} holds no MessageWindow", sceneObject().Path());
}

}  // namespace game
