/*
 * Keeps the materials an object is drawn with, one slot per sub-mesh, and registers it with the
 * Renderer while enabled. A flag per slot tells whether its material is a private copy: material()
 * makes that copy on first use, and assigning the slot clears the flag. Changes that can affect a
 * static batch are passed on through MarkStaticDirty. The mesh is not stored here but looked up in
 * the object's MeshFilter on each call.
 */
#include "engine/render/MeshRenderer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"

namespace engine {

MeshRenderer::MeshRenderer() = default;

MeshRenderer::~MeshRenderer() {
  if (renderer_) renderer_->Unregister(*this);
}

Material* MeshRenderer::sharedMaterial(int index) const {
  return sharedMaterialPtr(index).get();
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterialPtr(int index) const {
  // The method returns a reference, so the null result needs an object that outlives the call.
  static const std::shared_ptr<Material> none;
  if (index < 0 || index >= materialCount()) return none;
  return materials_[static_cast<std::size_t>(index)];
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, int index) {
  if (index < 0) return;
  if (index >= materialCount()) {
    // Slots skipped over stay null: setting index 2 on an empty renderer leaves 0 and 1 without a
    // material. Both arrays must keep the same length.
    materials_.resize(static_cast<std::size_t>(index) + 1);
    ownCopy_.resize(materials_.size(), false);
  }
  materials_[static_cast<std::size_t>(index)] = std::move(material);
  // The new material may be shared, so the next material() call has to clone it again.
  ownCopy_[static_cast<std::size_t>(index)] = false;
  if (batched_ && renderer_) renderer_->MarkStaticDirty();
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  ownCopy_.assign(materials_.size(), false);
  if (batched_ && renderer_) renderer_->MarkStaticDirty();
}

Material* MeshRenderer::material(int index) {
  if (index < 0 || index >= materialCount() || !materials_[static_cast<std::size_t>(index)])
    return nullptr;
  auto i = static_cast<std::size_t>(index);
  // Cloned once, so later calls return the same copy and edits do not reach other users of the
  // asset. For reading alone use sharedMaterial(), which neither clones nor disturbs the batch.
  if (!ownCopy_[i]) {
    materials_[i] = materials_[i]->Clone();
    ownCopy_[i] = true;
    // A renderer with its own material leaves its static batch.
    if (batched_ && renderer_) renderer_->MarkStaticDirty();
  }
  return materials_[i].get();
}

void MeshRenderer::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  // Tests isStatic() rather than batched_, so that showing an object which is in no batch yet is
  // reported too.
  if (renderer_ && sceneObject().isStatic()) renderer_->MarkStaticDirty();
}

Mesh* MeshRenderer::mesh() const {
  MeshFilter* f = GetComponent<MeshFilter>();
  return f ? f->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  Mesh* m = mesh();
  // Without a filter or a mesh the result is a default Bounds.
  if (!m) return {};
  return m->bounds().Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::OnEnable() {
  if (Renderer* r = world().GetSystem<Renderer>()) r->Register(*this);
}

void MeshRenderer::OnDisable() {
  if (renderer_) renderer_->Unregister(*this);
}

void MeshRenderer::Configure(const nlohmann::json& s, LoadContext& ctx) {
  ctx.Read(s, "visible", visible_);
  const nlohmann::json* list = nullptr;
  // Declared out here because `list` may point to it until the loop below ends. If both keys are
  // present, "materials" wins and "material" is not read.
  nlohmann::json single;
  if (auto it = s.find("materials"); it != s.end()) {
    if (!it->is_array()) {
      ctx.Error("materials must be a list");
      return;
    }
    list = &*it;
  } else if (auto m = s.find("material"); m != s.end()) {
    single = nlohmann::json::array({*m});
    list = &single;
  }
  if (!list) return;
  RenderAssets* assets = ctx.world().Service<RenderAssets>();
  if (!assets) return;  // a program without a renderer has no use for materials
  std::vector<std::shared_ptr<Material>> mats;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& def = (*list)[i];
    std::shared_ptr<Material> mat;
    if (def.is_string()) {
      mat = assets->LoadMaterial(def.get<std::string>());
      if (!mat)
        ctx.Error(fmt::format("materials[{}]: no material '{}'", i, def.get<std::string>()));
    } else if (def.is_object()) {
      std::string error;
      mat = assets->MaterialFromJson(def, fmt::format("{} material {}", ctx.file(), i), error);
      if (!mat) ctx.Error(fmt::format("materials[{}]: {}", i, error));
    } else {
      ctx.Error(fmt::format("materials[{}] must be a name or a material object", i));
    }
    // A failed entry is still added, as null, so that later materials keep the index of their
    // sub-mesh.
    mats.push_back(std::move(mat));
  }
  // Replaces the whole list; the early returns above leave the existing materials as they were.
  SetSharedMaterials(std::move(mats));
}

}  // namespace engine
