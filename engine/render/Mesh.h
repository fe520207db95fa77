#pragma once

#include <memory>
#include <string>

#include "engine/render/Bounds.h"
#include "engine/render/MeshData.h"

namespace engine {

// A drawable mesh: CPU data plus its GPU buffers. Made anywhere (no GL in the
// constructor); the renderer uploads it on the main thread before its first draw, and
// again after MarkDirty. Shared between renderers through std::shared_ptr. A dynamic mesh
// keeps its buffers and re-uploads in place while the data fits, so a per-frame update
// allocates nothing once it has reached its largest size.
class Mesh {
 public:
  explicit Mesh(MeshData data, std::string name = {}, bool dynamic = false);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const std::string& name() const { return name_; }
  bool dynamic() const { return dynamic_; }
  const MeshData& data() const { return data_; }
  // Edit in place, then MarkDirty (recomputes bounds, schedules an upload).
  MeshData& EditData() { return data_; }
  void SetData(MeshData data);
  void MarkDirty();
  const Bounds& bounds() const { return bounds_; }
  std::size_t triangleCount() const { return data_.triangleCount(); }
  // Changes every MarkDirty; the static batcher uses it to notice edits.
  std::uint64_t version() const { return version_; }

  // GPU side, main thread with a current context only (renderer internals).
  struct Gpu;
  Gpu& gpu() const { return *gpu_; }

 private:
  std::string name_;
  MeshData data_;
  Bounds bounds_;
  bool dynamic_;
  std::uint64_t version_ = 1;
  std::unique_ptr<Gpu> gpu_;
};

}  // namespace engine
