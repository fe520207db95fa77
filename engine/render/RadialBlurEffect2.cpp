/*
 * Blurs an image radially in three steps: it shrinks the source into a temporary image, blurs that
 * with shader pass 0, and lets pass 1 combine the full-size source with the blurred copy.
 * OnRenderImage asks CurMaterial on each call whether the effect can run, and a null answer turns
 * it into a plain copy. The public fields are read afresh each time, so a change shows in the next
 * image.
 */
#include "engine/render/RadialBlurEffect2.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/detail/Gl.h"

namespace engine {

Material* RadialBlurEffect2::CurMaterial() {
  if (!CurShader) return nullptr;
  // The material is kept between calls and rebuilt when CurShader points to another shader object;
  // values set on the old one are not carried over.
  if (!material_ || materialShader_ != CurShader) {
    material_ = std::make_shared<Material>(CurShader, "RadialBlurEffect2 (not saved)");
    materialShader_ = CurShader;
  }
  // A shader the driver cannot run gives no material, so the effect falls back to a copy.
  if (gl::DeviceActive() && !CurShader->Compile(epoxy_is_desktop_gl() ? ShaderDialect::Glsl330
                                                                      : ShaderDialect::GlslEs300))
    return nullptr;
  // OnRenderImage draws with passes 0 and 1, so a shader with fewer than two is refused here.
  if (CurShader->passCount() < 2) return nullptr;
  return material_.get();
}

void RadialBlurEffect2::OnRenderImage(Graphics& graphics, RenderTexture& source,
                                      RenderTexture& destination) {
  Material* mat = CurMaterial();
  if (!mat) {
    graphics.Blit(source, destination);
    return;
  }
  // A factor past 12 would ask for sub-pixel images; the shift stays defined.
  const int shift = std::clamp(downSampleFactor, 0, 12);
  // With a factor of 2 a 1280x720 source becomes 320x180; a side that shifts down to 0 is raised
  // to 1 pixel.
  const int w = std::max(source.width() >> shift, 1);
  const int h = std::max(source.height() >> shift, 1);
  RenderTexture* first = graphics.GetTemporary(w, h, source.format());
  RenderTexture* second = graphics.GetTemporary(w, h, source.format());
  graphics.Blit(source, *first);
  mat->SetFloat(kBlurFactor, blurFactor);
  mat->SetVector(kBlurCenter, glm::vec4(blurCenter, 0.f, 0.f));
  graphics.Blit(*first, *second, *mat, 0);
  mat->SetTexture(kBlurTex, second->texture());
  mat->SetFloat(kLerpFactor, lerpFactor);
  graphics.Blit(source, destination, *mat, 1);
  // The material outlives this call, so it drops the temporary's texture before that image is
  // released.
  mat->SetTexture(kBlurTex, nullptr);
  graphics.ReleaseTemporary(first);
  graphics.ReleaseTemporary(second);
}

void RadialBlurEffect2::Configure(const nlohmann::json& s, LoadContext& ctx) {
  ctx.Read(s, "blurFactor", blurFactor);
  ctx.Read(s, "lerpFactor", lerpFactor);
  ctx.Read(s, "downSampleFactor", downSampleFactor);
  ctx.Read(s, "blurCenter", blurCenter);
  if (downSampleFactor < 0 || downSampleFactor > 12) {
    ctx.Error(fmt::format("downSampleFactor {} is outside 0..12", downSampleFactor));
    downSampleFactor = std::clamp(downSampleFactor, 0, 12);
  }
  std::string shader;
  if (ctx.Read(s, "CurShader", shader) && !shader.empty()) {
    if (RenderAssets* assets = ctx.world().Service<RenderAssets>()) {
      // An unknown name leaves CurShader null, and the image is then copied unchanged.
      CurShader = assets->FindShader(shader);
      if (!CurShader) ctx.Error(fmt::format("CurShader: no shader '{}'", shader));
    }
  }
}

}  // namespace engine
