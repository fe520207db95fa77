/*
 * Keeps an axis-aligned box that can start empty, grow by points or other boxes, and be carried
 * through a transform. Negative extents mark the empty state, which the growing, testing and
 * transforming methods check first.
 */
#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned box by centre and half size. An empty box has negative extents.
struct Bounds {
  glm::vec3 center{0.f};
  glm::vec3 extents{-1.f};

  static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  bool empty() const { return extents.x < 0.f || extents.y < 0.f || extents.z < 0.f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.f; }
  void Encapsulate(const glm::vec3& p) {
    if (empty()) {
      center = p;
      extents = glm::vec3(0.f);
      return;
    }
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
  }
  void Encapsulate(const Bounds& b) {
    // An empty box still has a centre, and its min and max would wrongly be added as real points.
    if (b.empty()) return;
    Encapsulate(b.min());
    Encapsulate(b.max());
  }
  bool Contains(const glm::vec3& p) const {
    return !empty() && glm::all(glm::lessThanEqual(glm::abs(p - center), extents));
  }
  // The box around this one after an affine transform.
  Bounds Transformed(const glm::mat4& m) const {
    if (empty()) return *this;
    glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.f));
    glm::mat3 a = glm::mat3(m);
    // Absolute matrix entries give the farthest reach on each axis: half sizes of 1 turned 45
    // degrees about z reach 0.707 + 0.707 = 1.414 in x.
    glm::vec3 e{0.f};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) e[i] += glm::abs(a[j][i]) * extents[j];
    return {c, e};
  }
};

}  // namespace engine
