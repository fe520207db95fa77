#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/ui/PingPong.h"

namespace game {

// A scale pulse between min and tomax every zq seconds of real time (TimeWJ).
// Authored settings: "min", "tomax", "zq".
class GiftAni : public engine::Component {
 public:
  glm::vec3 min{0.9f};
  glm::vec3 tomax{1.1f};
  float zq = 0.5f;

  void Update() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  PingPong pulse_;
};

}  // namespace game
