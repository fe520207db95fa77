#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class Texture;

// Draws the moving renderers under its object (a car's body, glass, spoiler, lamps and
// wheels) in as few draws as their materials allow. At Start it merges every sub-mesh whose
// material is an untextured "Standard" one into part batches, one for opaque parts and one
// for see-through ones: each batch is a child "PartBatch" with one mesh of up to
// MeshRenderer::kMaxMergedParts parts drawn by the "StandardParts" shader, which takes up to
// two reflection maps (a car's paint and its glass may reflect different skies).
// The parts stay where they were: their objects keep their names, transforms and
// renderers (wheels still turn, lamps and paint still change their own materials, shadows
// are still cast per part); only their colour pass moves into the batch, which reads each
// part's pose and material every frame. A hidden or destroyed part is left out of the draw.
class PartBatch : public Component {
 public:
  // The values of one batch for a frame, as StandardParts reads them.
  struct Palette {
    int count = 0;
    glm::mat4 matrices[MeshRenderer::kMaxMergedParts];
    glm::vec4 diffuse[MeshRenderer::kMaxMergedParts];
    glm::vec4 emission[MeshRenderer::kMaxMergedParts];
    // Glow, reflectivity, glossiness, and which of `maps` the part reflects (0 or 1; 2 for
    // the shader's grey, where its material sets none).
    glm::vec4 params[MeshRenderer::kMaxMergedParts];
    // The first two distinct reflection maps the parts set themselves (null: none).
    const std::shared_ptr<Texture>* maps[2] = {nullptr, nullptr};
  };
  // Fills `out` from a batch renderer's parts as they are now. Allocates nothing.
  static void Fill(const MeshRenderer& batch, Palette& out);

  // The batch renderers made by Build.
  const std::vector<Ref<MeshRenderer>>& batches() const { return batches_; }

  // Merges the parts now, from the renderers active at this moment; Start does it when
  // nobody did before. A pool builds its cars at load, so a car first shown mid-race
  // allocates nothing. Does nothing the second time.
  void Build();
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetMergedState(bool merged);
  std::vector<Ref<MeshRenderer>> batches_;
  std::vector<Ref<MeshRenderer>> sources_;
  bool built_ = false;
};

}  // namespace engine
