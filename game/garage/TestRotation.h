#pragma once

#include "engine/core/Component.h"

namespace game {

// Turns its object about its own forward axis by `Angle` degrees a second of game time.
// Authored settings: "Angle".
class TestRotation : public engine::Component {
 public:
  int Angle = 2;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Update() override;
};

}  // namespace game
