#pragma once

#include <glm/glm.hpp>

#include <memory>

#include "engine/render/ImageEffect.h"

namespace engine {

class Material;
class Shader;

// The speed blur of the race camera: a radial blur around `blurCenter`, mixed with the
// sharp image by `lerpFactor`. Authored settings: "CurShader" (shader name), "blurFactor",
// "lerpFactor", "downSampleFactor", "blurCenter". Without a usable shader the image passes
// through unchanged.
class RadialBlurEffect2 : public ImageEffect {
 public:
  static constexpr const char* kBlurFactor = "_BlurFactor";
  static constexpr const char* kBlurCenter = "_BlurCenter";
  static constexpr const char* kBlurTex = "_BlurTex";
  static constexpr const char* kLerpFactor = "_LerpFactor";

  std::shared_ptr<Shader> CurShader;
  float blurFactor = 1.f;
  float lerpFactor = 0.5f;
  int downSampleFactor = 2;
  glm::vec2 blurCenter{0.5f, 0.5f};

  // The material made from CurShader on first use (never saved); null when there is no
  // shader or the driver cannot run it.
  Material* CurMaterial();

  void OnRenderImage(Graphics& graphics, RenderTexture& source,
                     RenderTexture& destination) override;
  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  std::shared_ptr<Material> material_;
  std::shared_ptr<Shader> materialShader_;  // the shader material_ was made from
};

}  // namespace engine
