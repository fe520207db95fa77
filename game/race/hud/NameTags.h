#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class UIFollowTarget;

// Hands the race's rivals to the name tags below it (UIFollowTarget children, one per
// rival, the spare ones idle) once the race's cars exist, with the player's car as the
// point distances are measured from. Each frame it moves the tags and, where two would
// overlap, keeps the nearer rival's; it allocates nothing once bound.
class NameTags : public engine::Component {
 public:
  static constexpr int kMaxTags = 16;

  void Update() override;
  void LateUpdate() override;

 private:
  std::vector<engine::Ref<UIFollowTarget>> tags_;
  bool bound_ = false;
};

}  // namespace game
