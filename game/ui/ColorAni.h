#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PingPong.h"

namespace game {

// A colour pulse between min and tomax every zq seconds (game time) on the text and the image
// of its object, whichever are there. Authored settings: "min", "tomax", "zq".
class ColorAni : public engine::Component {
 public:
  glm::vec4 min{1.f, 1.f, 1.f, 1.f};
  glm::vec4 tomax{1.f, 0.85f, 0.2f, 1.f};
  float zq = 0.5f;

  // true enables the pulse; false disables it and turns the text white.
  void StartShow(bool show);

  void Awake() override;
  void Update() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  engine::Ref<engine::Text> txt_;
  engine::Ref<engine::Image> img_;
  PingPong pulse_;
};

}  // namespace game
