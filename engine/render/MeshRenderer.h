#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"

namespace engine {

class Material;
class Mesh;
class Renderer;

// Draws its object's MeshFilter mesh: sub-mesh i with materials[i] (the last material for
// sub-meshes beyond the list). Materials are shared; material(i) makes this renderer's own
// copy on first call (e.g. one car's paint), sharedMaterial(i) never copies.
// Renderers on static objects are merged by material into batches at scene activation.
// Authored settings: "material" (a name) or "materials" (names, or inline
// {"shader": ..., "queue": ..., "properties": {...}} objects), "visible" (bool).
class MeshRenderer : public Component {
 public:
  MeshRenderer();
  ~MeshRenderer() override;

  int materialCount() const { return static_cast<int>(materials_.size()); }
  Material* sharedMaterial(int index = 0) const;
  const std::shared_ptr<Material>& sharedMaterialPtr(int index = 0) const;
  void SetSharedMaterial(std::shared_ptr<Material> material, int index = 0);
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copy of materials[index] (made once, then kept). Null when unset.
  Material* material(int index = 0);

  // World-space bounds of the mesh (empty without a mesh).
  Bounds bounds() const;
  Mesh* mesh() const;
  // Drawn only while enabled, active and visible.
  bool visible() const { return visible_; }
  void SetVisible(bool v);
  // True while this renderer is drawn as part of a static batch.
  bool batched() const { return batched_; }

  // A part batch's renderer (PartBatch) draws other renderers' sub-meshes in one draw: part i
  // is `source`'s sub-mesh, placed by the source's transform times `fromBind` and coloured
  // by the source's material of the moment. Its mesh names each vertex's part in UV x.
  struct MergedPart {
    Ref<MeshRenderer> source;
    int subMesh = 0;
    glm::mat4 fromBind{1.f};  // the batch's bind space to the source's own space
  };
  static constexpr int kMaxMergedParts = 16;
  const std::vector<MergedPart>& mergedParts() const { return parts_; }
  void SetMergedParts(std::vector<MergedPart> parts) { parts_ = std::move(parts); }
  // True while a part batch draws this renderer's colour; its shadow is still its own.
  bool merged() const { return merged_; }
  void SetMerged(bool merged) { merged_ = merged; }

  void OnEnable() override;
  void OnDisable() override;
  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  friend class Renderer;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> ownCopy_;
  bool visible_ = true;
  bool batched_ = false;
  bool merged_ = false;
  std::vector<MergedPart> parts_;
  Renderer* renderer_ = nullptr;  // set while registered; the renderer clears it when it goes
  std::size_t slot_ = 0;          // index in the renderer's list
};

}  // namespace engine
