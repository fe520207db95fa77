#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace game {

// Scrolls a texture of its renderer: after all per-frame updates the offset of the property
// textureName on material materialIndex moves by uvAnimationRate per second of game time.
// Authored settings: "materialIndex", "uvAnimationRate", "textureName".
class UVAni : public engine::Component {
 public:
  int materialIndex = 0;
  glm::vec2 uvAnimationRate{1.f, 0.f};
  std::string textureName = "_MainTexture";
  glm::vec2 uvOffset{0.f};

  void Awake() override;
  void LateUpdate() override;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;

 private:
  engine::Ref<engine::MeshRenderer> renderer_;
};

}  // namespace game
