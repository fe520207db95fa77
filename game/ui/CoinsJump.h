#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/AnimationCurve.h"

namespace game {

// A coin that jumps: its height above where it was created follows 20 x ac(time) (game time).
// Authored settings: "ac".
class CoinsJump : public engine::Component {
 public:
  AnimationCurve ac =
      AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {0.25f, 1.f, 0.f, 0.f}, {0.5f, 0.f, 0.f, 0.f}});
  glm::vec3 pos{0.f};
  float timer = 0.f;

  void Awake() override;
  void Update() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  engine::Ref<engine::Transform> rect_;
};

}  // namespace game
