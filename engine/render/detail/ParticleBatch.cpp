/*
 * Turns live particles into camera-facing quads on the CPU and streams them to one vertex buffer,
 * drawn range by range. Begin takes the camera axes and resets the counters; each Add appends one
 * system's quads and records their range; Upload sends what was gathered, and DrawRange picks a
 * slice through a fixed index buffer. The CPU storage is sized once, and both the quad total and
 * the range list are capped to it. Upload has to follow the last Add and precede the first
 * DrawRange.
 */
#include "engine/render/detail/ParticleBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

ParticleBatch::ParticleBatch() {
  vertices_.resize(static_cast<std::size_t>(kMaxQuads) * 4);
  order_.resize(static_cast<std::size_t>(ParticleSystem::kMaxParticles));
  ranges_.reserve(256);
}

ParticleBatch::~ParticleBatch() {
  // Names from an earlier context may now belong to other objects, so they are dropped unless the
  // generation still matches.
  if (generation_ == gl::Generation()) {
    gl::QueueDeleteVertexArray(vao_);
    gl::QueueDeleteBuffer(vbo_);
    gl::QueueDeleteBuffer(ibo_);
  }
}

void ParticleBatch::EnsureGpu() {
  if (generation_ != gl::Generation()) {
    vao_ = vbo_ = ibo_ = 0;
    generation_ = gl::Generation();
  }
  if (vao_) return;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), nullptr,
               GL_STREAM_DRAW);
  gl::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  gl::FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, params));
  gl::FloatAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
  gl::FloatAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
  // Two triangles per quad, wound for the game's clockwise front faces.
  std::vector<std::uint32_t> indices(static_cast<std::size_t>(kMaxQuads) * 6);
  // Quad 1 uses vertices 4 to 7 and indices 4, 5, 6, 4, 6, 7. The pattern never changes, so it is
  // written once per context.
  for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(kMaxQuads); ++q) {
    const std::uint32_t v = q * 4;
    const std::uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
    std::copy(quad, quad + 6, indices.begin() + q * 6);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
}

void ParticleBatch::Begin(const glm::mat4& view, const glm::vec3& cameraPos) {
  // The rows of the view matrix's rotation are the camera's axes in world space; glm indexes by
  // column first, hence the changing first index.
  right_ = glm::vec3(view[0][0], view[1][0], view[2][0]);
  up_ = glm::vec3(view[0][1], view[1][1], view[2][1]);
  cameraPos_ = cameraPos;
  ranges_.clear();
  quads_ = 0;
}

void ParticleBatch::Add(const ParticleSystem& ps) {
  // With 8000 quads queued, a system of 500 gets 192; the cut takes the first 192 by index, before
  // sorting. A full range list skips the system whole, so the vector never reallocates.
  const int n = std::min(ps.aliveCount(), kMaxQuads - quads_);
  if (n <= 0 || ranges_.size() == ranges_.capacity()) return;
  const bool local = ps.space == ParticleSystem::Space::Local;
  const glm::mat4 toWorld = local ? ps.transform().localToWorldMatrix() : glm::mat4(1.f);
  const glm::mat3 toWorldDir(toWorld);
  // Alpha-blended particles far to near; added ones in any order.
  for (int i = 0; i < n; ++i) {
    const auto& p = ps.particle(i);
    const glm::vec3 w = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.f)) : p.position;
    order_[static_cast<std::size_t>(i)] = {glm::dot(w - cameraPos_, w - cameraPos_), i};
  }
  if (ps.blend == ParticleSystem::Blend::Alpha)
    std::sort(order_.begin(), order_.begin() + n,
              [](const auto& a, const auto& b) { return a.first > b.first; });
  const float look = static_cast<float>(static_cast<int>(ps.look));
  Range range{&ps, quads_, n};
  for (int k = 0; k < n; ++k) {
    const auto& p = ps.particle(order_[static_cast<std::size_t>(k)].second);
    const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    const glm::vec4 color = ps.ColorAt(t);
    const float half = ps.SizeAt(t) * p.size * 0.5f;
    const glm::vec3 c = local ? glm::vec3(toWorld * glm::vec4(p.position, 1.f)) : p.position;
    glm::vec3 ax, ay;
    if (ps.look == ParticleSystem::Look::Streak || ps.look == ParticleSystem::Look::Flame) {
      // Along the motion, as long as the distance covered in `stretch` seconds (flames: from
      // the nozzle, uv.y -1, to the tip, uv.y 1).
      const glm::vec3 v = local ? toWorldDir * p.velocity : p.velocity;
      const float speed = glm::length(v);
      const glm::vec3 dir = speed > 1e-3f ? v / speed : up_;
      // Perpendicular to both the motion and the line to the camera, so the quad turns about its
      // motion axis to face the viewer. Looking straight along the motion gives no such direction,
      // and the camera's right axis is used.
      glm::vec3 side = glm::cross(dir, c - cameraPos_);
      const float sl = glm::length(side);
      side = sl > 1e-4f ? side / sl : right_;
      ax = side * half;
      // With half 0.1, speed 20 and stretch 0.05 this half length is 0.1 + 0.5 = 0.6, so the quad
      // is 1.2 long: the distance covered plus its width.
      ay = dir * (half + speed * ps.stretch * 0.5f);
    } else {
      const float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
      ax = (right_ * cs + up_ * sn) * half;
      ay = (up_ * cs - right_ * sn) * half;
    }
    const glm::vec3 params(look, p.seed, ps.softFade);
    Vertex* v = &vertices_[static_cast<std::size_t>(quads_) * 4];
    v[0] = {c - ax - ay, params, {-1.f, -1.f}, color};
    v[1] = {c - ax + ay, params, {-1.f, 1.f}, color};
    v[2] = {c + ax + ay, params, {1.f, 1.f}, color};
    v[3] = {c + ax - ay, params, {1.f, -1.f}, color};
    ++quads_;
  }
  ranges_.push_back(range);
}

void ParticleBatch::Upload() {
  EnsureGpu();
  if (quads_ == 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Orphan last frame's storage so the driver need not wait for it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0,
                  static_cast<GLsizeiptr>(static_cast<std::size_t>(quads_) * 4 * sizeof(Vertex)),
                  vertices_.data());
}

void ParticleBatch::DrawRange(const Range& range) const {
  glBindVertexArray(vao_);
  // Indices are stored quad by quad, six of four bytes each: a range starting at quad 10 begins at
  // byte 240.
  glDrawElements(GL_TRIANGLES, range.count * 6, GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<std::uintptr_t>(range.first) * 6 *
                                         sizeof(std::uint32_t)));
}

}  // namespace engine
