#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Keep-once: the first object with this component survives scene loads; a later copy removes
// itself.
class LoadLevelUnDestroyLcUI : public engine::Component {
 public:
  static inline engine::Ref<engine::SceneObject> Instance;
  void Awake() override;
};

}  // namespace game
