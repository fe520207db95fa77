#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// Holds the four images of a frame decoration (objects "s", "x", "z", "y" in its subtree,
// each optional); it has no behaviour.
class KuangAni : public engine::Component {
 public:
  engine::Ref<engine::Image> s, x, z, y;

  void Awake() override;
};

}  // namespace game
