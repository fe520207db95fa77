/*
 * Builds up a texture offset from the frame time in LateUpdate and writes it to one material of
 * the renderer that Awake looked up.
 */
#include "game/ui/UVAni.h"

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace game {

void UVAni::Awake() {
  renderer_ = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
  if (!renderer_) engine::Log::Warn("UVAni: {} has no mesh renderer", name());
}

void UVAni::LateUpdate() {
  // The offset advances even when there is nothing to write it to, and it is not wrapped at 1.
  uvOffset += uvAnimationRate * world().time().deltaTime();
  auto* renderer = renderer_.get();
  // Checked every frame, since materialIndex is public and comes from settings.
  if (!renderer || materialIndex < 0 || materialIndex >= renderer->materialCount()) return;
  if (auto* material = renderer->material(materialIndex))
    material->SetTextureOffset(textureName, uvOffset);
}

void UVAni::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "materialIndex", materialIndex);
  ctx.Read(settings, "uvAnimationRate", uvAnimationRate);
  ctx.Read(settings, "textureName", textureName);
}

}  // namespace game
