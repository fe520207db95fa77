#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// One sweep of a race scene's intro: the camera flies from `startpos` to `endpos` in `timer`
// seconds.
struct CameraLookSceneAniTran {
  engine::Ref<engine::Transform> startpos;
  engine::Ref<engine::Transform> endpos;
  float timer = 2.f;
};

}  // namespace game
