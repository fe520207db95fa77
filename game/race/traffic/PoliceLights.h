#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// The light bar of a police car: its children "Red" and "Blue" take turns, `period` seconds
// each. Authored settings: "period".
class PoliceLights : public engine::Component {
 public:
  float period = 0.25f;
  engine::Ref<engine::SceneObject> red, blue;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Update() override;

 private:
  float t_ = 0.f;
};

}  // namespace game
