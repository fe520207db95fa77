/*
 * Bakes the sub-meshes of suitable child renderers into shared meshes, then supplies the per-part
 * values that let each part still move and change colour. Build picks the sources, groups their
 * sub-meshes by transparency and makes a child renderer for each group. From then on
 * SetMergedState switches between the sources' own colour draws and the batches as this component
 * is enabled or disabled. Fill is separate from this: it reads the sources afresh through the
 * parts stored on a batch renderer.
 */
#include "engine/render/PartBatch.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kMax = MeshRenderer::kMaxMergedParts;

int Id(const char* name) {
  return Material::PropertyToID(name);
}

// Sub-meshes beyond the material list use its last entry: with two materials, sub-mesh 3 gets
// index 1. Null when the list is empty.
Material* PartMaterial(const MeshRenderer& r, int subMesh) {
  return r.materialCount() > 0 ? r.sharedMaterial(std::min(subMesh, r.materialCount() - 1))
                               : nullptr;
}

// The shared white texture counts as no texture. The merged mesh uses its UVs for part numbers, so
// a part that needs real UVs cannot be merged.
bool Textured(const Material& m) {
  static const int id = Id("_MainTexture");
  const Material::Property* p = m.Find(id);
  return p && p->texture && p->texture != Texture::White();
}

struct Entry {
  MeshRenderer* renderer;
  int subMesh;
  bool transparent;
};

// Members point into the entry list, which must therefore be complete before grouping starts and
// stay unchanged until the meshes are built.
struct Group {
  bool transparent;
  std::vector<const Entry*> members;
};

}  // namespace

void PartBatch::Start() {
  Build();
}

void PartBatch::Build() {
  if (built_) return;
  // Set before the checks below, so a build that finds no assets or shader is not tried again.
  built_ = true;
  RenderAssets* assets = world().Service<RenderAssets>();
  if (!assets) return;  // a program without a renderer draws nothing to merge
  const std::shared_ptr<Shader> standard = assets->FindShader("Standard");
  const std::shared_ptr<Shader> shader = assets->FindShader("StandardParts");
  if (!standard || !shader) {
    Log::Warn("PartBatch on {}: no StandardParts shader; its parts draw one by one", name());
    return;
  }

  std::vector<MeshRenderer*> found;
  sceneObject().GetComponentsInChildren(found, false);
  std::vector<Entry> entries;
  for (MeshRenderer* r : found) {
    // Leaves out renderers that another batch already draws, and batch renderers themselves, so
    // nothing is merged twice.
    if (r->sceneObject().isStatic() || r->merged() || !r->mergedParts().empty()) continue;
    const Mesh* mesh = r->mesh();
    // Vertices are copied once, so a mesh that changes later would be drawn in its old form.
    if (!mesh || mesh->dynamic() || mesh->data().positions.empty()) continue;
    const int subs = mesh->data().subMeshCount();
    // A renderer is merged whole or not at all, because its merged flag covers all its sub-meshes.
    // One textured material among three keeps all three out.
    bool suits = r->materialCount() > 0;
    for (int s = 0; s < subs && suits; ++s) {
      const Material* m = PartMaterial(*r, s);
      suits = m && m->shader() == standard && !Textured(*m);
    }
    if (!suits) continue;
    for (int s = 0; s < subs; ++s) {
      const Material* m = PartMaterial(*r, s);
      entries.push_back({r, s, m->transparent()});
    }
    sources_.emplace_back(r);
  }
  if (entries.empty()) return;

  // Opaque parts in one group, see-through ones in another (drawn after, blended).
  std::vector<Group> groups;
  // Each entry joins the first group of its kind with room left, otherwise it opens a new one.
  // Twenty opaque parts and two see-through ones give groups of 16, 4 and 2.
  for (const Entry& e : entries) {
    auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      return g.transparent == e.transparent && static_cast<int>(g.members.size()) < kMax;
    });
    if (g == groups.end())
      groups.push_back({e.transparent, {&e}});
    else
      g->members.push_back(&e);
  }

  // This object's local space at build time is the bind space that all the merged vertices share.
  const glm::mat4 toLocal = glm::inverse(transform().localToWorldMatrix());
  std::vector<std::uint32_t> remap;
  for (const Group& g : groups) {
    MeshData data;
    std::vector<MeshRenderer::MergedPart> parts;
    for (std::size_t i = 0; i < g.members.size(); ++i) {
      const Entry& e = *g.members[i];
      const glm::mat4 toBind = toLocal * e.renderer->transform().localToWorldMatrix();
      // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
      const glm::mat3 normalToBind = glm::inverseTranspose(glm::mat3(toBind));
      MeshData withNormals;
      const MeshData* src = &e.renderer->mesh()->data();
      // Missing normals are computed on a copy, so the shared source mesh stays as it is.
      if (src->normals.size() != src->positions.size()) {
        withNormals = *src;
        withNormals.RecalculateNormals();
        src = &withNormals;
      }
      const MeshData::SubMesh range = src->subMesh(e.subMesh);
      // Maps source vertices to merged ones, with the largest value meaning not copied yet. Only
      // vertices this sub-mesh uses are copied, and those shared between triangles are copied
      // once.
      remap.assign(src->vertexCount(), std::numeric_limits<std::uint32_t>::max());
      for (std::uint32_t k = range.indexStart; k < range.indexStart + range.indexCount; ++k) {
        const std::uint32_t v = src->indices[k];
        if (remap[v] == std::numeric_limits<std::uint32_t>::max()) {
          remap[v] = static_cast<std::uint32_t>(data.positions.size());
          data.positions.push_back(glm::vec3(toBind * glm::vec4(src->positions[v], 1.f)));
          data.normals.push_back(glm::normalize(normalToBind * src->normals[v]));
          // The part's index in its group, which must match its place in the parts list and so in
          // the palette arrays.
          data.uvs.emplace_back(static_cast<float>(i), 0.f);
          data.colors.push_back(src->colors.empty() ? glm::vec4(1.f) : src->colors[v]);
        }
        data.indices.push_back(remap[v]);
      }
      // The inverse leads from bind space back to the source's own space. Fill multiplies it by
      // the source's current transform, so a part that has not moved relative to this object lands
      // where it was.
      parts.push_back({Ref<MeshRenderer>(e.renderer), e.subMesh, glm::inverse(toBind)});
    }
    SceneObject& o = world().CreateObject("PartBatch", &sceneObject());
    o.SetLayer(sceneObject().layer());
    o.AddComponent<MeshFilter>().SetSharedMesh(
        std::make_shared<Mesh>(std::move(data), fmt::format("{} parts", name())));
    auto material = std::make_shared<Material>(
        shader, fmt::format("{} {} parts", name(), g.transparent ? "glass" : "solid"));
    if (g.transparent) material->SetRenderQueue(Material::kQueueTransparent);
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(std::move(material));
    r.SetMergedParts(std::move(parts));
    batches_.emplace_back(r);
  }
  // A build on an inactive object leaves the batches off and the sources drawing themselves until
  // OnEnable.
  SetMergedState(isActiveAndEnabled());
}

void PartBatch::OnEnable() {
  if (built_) SetMergedState(true);
}

void PartBatch::OnDisable() {
  if (built_) SetMergedState(false);
}

// Both sides switch together, so a part's colour is neither drawn twice nor lost. Sources or
// batches that have been destroyed give null and are passed over.
void PartBatch::SetMergedState(bool merged) {
  for (const auto& s : sources_)
    if (MeshRenderer* r = s.get()) r->SetMerged(merged);
  for (const auto& b : batches_)
    if (MeshRenderer* r = b.get()) r->SetEnabled(merged);
}

void PartBatch::Fill(const MeshRenderer& batch, Palette& out) {
  static const int kDiffuse = Id("_DiffuseColor");
  static const int kEmission = Id("_EmissionColor");
  static const int kGlow = Id("_Glow");
  static const int kReflectivity = Id("_Reflectivity");
  static const int kGlossiness = Id("_Glossiness");
  static const int kReflection = Id("_ReflectionMap");
  const auto& parts = batch.mergedParts();
  out.count = std::min(static_cast<int>(parts.size()), kMax);
  // The caller may reuse a palette, so the last batch's maps must not linger.
  out.maps[0] = out.maps[1] = nullptr;
  for (int i = 0; i < out.count; ++i) {
    const MeshRenderer::MergedPart& p = parts[static_cast<std::size_t>(i)];
    const MeshRenderer* src = p.source.get();
    const Material* m = src ? PartMaterial(*src, p.subMesh) : nullptr;
    if (!m || !src->visible() || !src->isActiveAndEnabled()) {
      // A zero matrix folds the part into a point: nothing of it is drawn.
      out.matrices[i] = glm::mat4(0.f);
      out.diffuse[i] = out.emission[i] = out.params[i] = glm::vec4(0.f);
      continue;
    }
    out.matrices[i] = src->transform().localToWorldMatrix() * p.fromBind;
    out.diffuse[i] = m->GetColor(kDiffuse);
    out.emission[i] = m->GetColor(kEmission);
    // The part's own reflection map takes one of the two samplers (a third distinct map reads
    // the first); 2 is the flat grey a material without a map reflects.
    float map = 2.f;
    if (const Material::Property* r = m->Find(kReflection); r && r->texture) {
      map = 0.f;
      // The palette keeps the address of the material's own pointer and takes no share in the
      // texture, so it is valid only while that material property stays in place. Parts reflecting
      // A, B, A and C get 0, 1, 0 and 0.
      if (!out.maps[0] || *out.maps[0] == r->texture) {
        out.maps[0] = &r->texture;
      } else if (!out.maps[1] || *out.maps[1] == r->texture) {
        out.maps[1] = &r->texture;
        map = 1.f;
      }
    }
    out.params[i] = {m->GetFloat(kGlow), m->GetFloat(kReflectivity), m->GetFloat(kGlossiness), map};
  }
}

}  // namespace engine
