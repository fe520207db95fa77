/*
 * Sets the mesh an object draws, from code or from authored settings, and moves the version each
 * time.
 */
#include "engine/render/MeshFilter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  ++version_;
  // A static object may be drawn from a batch built with the old mesh, so the renderer has to be
  // told.
  if (sceneObject().isStatic())
    if (Renderer* r = world().GetSystem<Renderer>()) r->MarkStaticDirty();
}

void MeshFilter::Configure(const nlohmann::json& s, LoadContext& ctx) {
  std::string name;
  if (!ctx.Read(s, "mesh", name) || name.empty()) return;
  RenderAssets* assets = ctx.world().Service<RenderAssets>();
  auto mesh = assets ? assets->GetMesh(name) : RenderAssets::Primitive(name);
  if (!mesh && !assets) return;  // a generated mesh, in a program without a renderer
  if (!mesh) ctx.Error(fmt::format("unknown mesh '{}'", name));
  // After an unknown name this stores null, replacing any earlier mesh.
  mesh_ = std::move(mesh);
  ++version_;
}

}  // namespace engine
