#pragma once

#include "engine/core/Component.h"
#include "game/ui/AnimationCurve.h"

namespace game {

// Each time its object is shown, its scale follows the curve ac for one second of game time.
// Authored settings: "ac".
class GiftScale : public engine::Component {
 public:
  AnimationCurve ac =
      AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {0.6f, 1.2f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
  float timer = 0.f;

  void OnEnable() override { timer = 0.f; }
  void Update() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
};

}  // namespace game
