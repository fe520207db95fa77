#pragma once

#include "engine/core/Component.h"

namespace game {

// Hides its object on the first frame and shows it again `delayTime` seconds later.
// Authored settings: "delayTime".
class Delay : public engine::Component {
 public:
  float delayTime = 1.f;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Start() override;

 private:
  engine::Sequence ShowLater();
};

}  // namespace game
