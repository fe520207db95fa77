/*
 * Keeps the first object to wake through scene loads, root included, and destroys the object of a
 * later copy.
 */
#include "game/race/LoadLevelUnDestroyLc.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

void LoadLevelUnDestroyLc::Awake() {
  if (Instance) {
    world().Destroy(sceneObject());
    return;
  }
  Instance = sceneObject();
  world().DontDestroyOnLoad(sceneObject().root());
}

}  // namespace game
