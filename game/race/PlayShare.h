#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine
namespace vehicle {
class VPC_WheelCollider;
}

namespace game {

// On every player-car template. Enabled only in the front end ("Garage"), where it keeps the
// shown car's wheels on the ground; holds the paintable body and spoiler materials the garage
// recolours and the window material that takes the scene's reflection map.
// Authored settings: "bodyMaterial", "spoilerMaterial", "chechuangMaterial" (material names).
class PlayShare : public engine::Component {
 public:
  std::shared_ptr<engine::Material> bodyMaterial;
  std::shared_ptr<engine::Material> spoilerMaterial;
  std::shared_ptr<engine::Material> chechuangMaterial;
  std::vector<engine::Ref<vehicle::VPC_WheelCollider>> wheels;
  float f = 0.f;  // seconds of physics steps since the car appeared

  // The window material's "_ReflectionMap" becomes `cm` (when there is a window material).
  void SetCubeMap(std::shared_ptr<engine::Texture> cm);

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
