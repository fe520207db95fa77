#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {

// The light bar of a police car: the lit covers "SirenRed" and "SirenBlue" (model nodes
// anywhere below this object) take turns, `period` seconds each, so the dark lenses under
// them show in between. Authored settings: "period".
class PoliceLights : public engine::Component {
 public:
  static constexpr const char* kRed = "SirenRed";
  static constexpr const char* kBlue = "SirenBlue";

  float period = 0.25f;
  engine::Ref<engine::SceneObject> red, blue;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Update() override;

 private:
  float t_ = 0.f;
};

}  // namespace game
