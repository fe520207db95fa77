#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Renderer;

// A directional light shining along its object's +Z. The renderer uses the brightest
// enabled one. Authored settings: "color" [r,g,b], "intensity", "lightType" ("Directional").
class Light : public Component {
 public:
  Light() = default;
  ~Light() override;

  const glm::vec3& color() const { return color_; }
  void SetColor(const glm::vec3& c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i; }
  // World direction the light travels.
  glm::vec3 direction() const;

  void OnEnable() override;
  void OnDisable() override;
  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  friend class Renderer;
  glm::vec3 color_{1.f, 0.96f, 0.88f};
  float intensity_ = 1.f;
  Renderer* renderer_ = nullptr;
};

}  // namespace engine
