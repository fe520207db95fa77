#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

// Holds the mesh its object's MeshRenderer draws. Authored setting: "mesh", a primitive
// ("Cube", "Plane", "Quad", "Sphere", "Cylinder") or a mesh added to RenderAssets by code.
class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  std::uint64_t version() const { return version_; }

  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
