#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace game {

// Keep-once: the first object with a `Self` component survives scene loads; a later copy
// removes itself. Each `Self` keeps its own first object.
template <class Self>
class KeepOnce : public engine::Component {
 public:
  static inline engine::Ref<engine::SceneObject> Instance;

  void Awake() override {
    if (Instance) {
      world().Destroy(sceneObject());
      return;
    }
    Instance = sceneObject();
    world().DontDestroyOnLoad(sceneObject().root());
  }
};

}  // namespace game
