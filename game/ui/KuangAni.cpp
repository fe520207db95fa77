/*
 * Looks up the four frame images by object name on Awake.
 */
#include "game/ui/KuangAni.h"

#include "engine/core/SceneObject.h"

namespace game {

namespace {
// Gives null when the object or its Image is absent.
engine::Image* Find(engine::SceneObject& root, const char* name) {
  auto* o = root.FindDescendant(name);
  return o ? o->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void KuangAni::Awake() {
  s = Find(sceneObject(), "s");
  x = Find(sceneObject(), "x");
  z = Find(sceneObject(), "z");
  y = Find(sceneObject(), "y");
}

}  // namespace game
