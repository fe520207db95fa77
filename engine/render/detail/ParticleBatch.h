#pragma once

// Renderer internals: the billboards of every visible particle system in one stream buffer.

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/detail/Gl.h"

namespace engine {

class ParticleSystem;

// Each frame: Begin, Add the emitters back to front, Upload once, then DrawRange each. The
// staging memory and the GPU buffers are made once for kMaxQuads billboards; particles past
// that are not drawn that frame.
class ParticleBatch {
 public:
  static constexpr int kMaxQuads = 8192;
  struct Range {
    const ParticleSystem* system = nullptr;
    int first = 0;  // quad index
    int count = 0;
  };

  ParticleBatch();
  ~ParticleBatch();
  ParticleBatch(const ParticleBatch&) = delete;
  ParticleBatch& operator=(const ParticleBatch&) = delete;

  // `view` gives the billboards' right and up axes.
  void Begin(const glm::mat4& view, const glm::vec3& cameraPos);
  void Add(const ParticleSystem& system);
  void Upload();
  const std::vector<Range>& ranges() const { return ranges_; }
  void DrawRange(const Range& range) const;
  int quadCount() const { return quads_; }

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec3 params;  // look, seed, soft-fade distance
    glm::vec2 uv;      // -1..1 across the billboard
    glm::vec4 color;
  };
  void EnsureGpu();
  std::vector<Vertex> vertices_;
  std::vector<std::pair<float, int>> order_;  // depth, particle index (alpha sorting)
  std::vector<Range> ranges_;
  int quads_ = 0;
  glm::vec3 right_{1, 0, 0}, up_{0, 1, 0}, cameraPos_{0.f};
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
