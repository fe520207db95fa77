#pragma once

#include "engine/core/Component.h"
#include "game/ui/AnimationCurve.h"

namespace game {

// Its scale follows the curve anic over game time since it started (x and y; z is 0).
// Authored settings: "anic".
class ChangeScale : public engine::Component {
 public:
  AnimationCurve anic = AnimationCurve::Linear(0.f, 0.f, 0.3f, 1.f);
  float time = 0.f;

  void Update() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
};

}  // namespace game
