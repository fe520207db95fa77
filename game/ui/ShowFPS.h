#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The frame-rate label: frames counted over updateInterval seconds of real time. The value is
// written into the Text on its object when there is one, placed in `rect` (x, y, width,
// height from the top-left of the screen, in canvas units). Authored settings:
// "updateInterval", "rect".
class ShowFPS : public engine::Component {
 public:
  float updateInterval = 0.5f;
  glm::vec4 rect{0.f, 400.f, 200.f, 60.f};

  float fps() const { return fps_; }

  void Start() override;
  void Update() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  double lastInterval_ = 0.0;
  int frames_ = 0;
  float fps_ = 0.f;
  engine::Ref<engine::Text> label_;
};

}  // namespace game
