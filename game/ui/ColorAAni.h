#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/PingPong.h"

namespace game {

// The colour pulse of ColorAni on its object's image only, shown and hidden with its object.
// Authored settings: "min", "tomax", "zq".
class ColorAAni : public engine::Component {
 public:
  glm::vec4 min{1.f, 1.f, 1.f, 0.3f};
  glm::vec4 tomax{1.f, 1.f, 1.f, 1.f};
  float zq = 0.5f;

  // true activates the object; false deactivates it and turns the image white.
  void StartShow(bool show);

  void Awake() override;
  void Update() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  engine::Ref<engine::Image> img_;
  PingPong pulse_;
};

}  // namespace game
