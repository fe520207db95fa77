/*
 * Holds a mesh's CPU data and updates its bounds and version together when that data changes.
 */
#include "engine/render/Mesh.h"

#include "engine/render/detail/Gl.h"

namespace engine {

Mesh::Mesh(MeshData data, std::string name, bool dynamic)
    : name_(std::move(name)),
      data_(std::move(data)),
      bounds_(data_.ComputeBounds()),
      dynamic_(dynamic),
      gpu_(std::make_unique<Gpu>()) {}

// Defined here because unique_ptr needs the complete Gpu type to delete it.
Mesh::~Mesh() = default;

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  MarkDirty();
}

void Mesh::MarkDirty() {
  bounds_ = data_.ComputeBounds();
  ++version_;
}

}  // namespace engine
