#include "engine/render/DebugDraw.h"

#include <algorithm>

namespace engine {

DebugDraw::DebugDraw() {
  lines_.reserve(kCapacity);
}

void DebugDraw::SetEnabled(bool on) {
  enabled_ = on;
  if (!on) lines_.clear();
}

void DebugDraw::DrawLine(const glm::vec3& a, const glm::vec3& b, const glm::vec4& color,
                         float duration) {
  if (!enabled_) return;
  if (lines_.size() >= kCapacity) {
    ++dropped_;
    return;
  }
  lines_.push_back({a, b, color, duration});
}

void DebugDraw::DrawRay(const glm::vec3& origin, const glm::vec3& direction, const glm::vec4& color,
                        float duration) {
  DrawLine(origin, origin + direction, color, duration);
}

void DebugDraw::DrawBox(const glm::vec3& center, const glm::vec3& extents,
                        const glm::quat& rotation, const glm::vec4& color, float duration) {
  if (!enabled_) return;
  glm::vec3 c[8];
  for (int i = 0; i < 8; ++i) {
    glm::vec3 s{(i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f};
    c[i] = center + rotation * (s * extents);
  }
  // Corners differing in one bit share an edge.
  for (int i = 0; i < 8; ++i)
    for (int bit = 1; bit < 8; bit <<= 1)
      if (!(i & bit)) DrawLine(c[i], c[i | bit], color, duration);
}

void DebugDraw::DrawBounds(const Bounds& b, const glm::vec4& color, float duration) {
  if (b.empty()) return;
  DrawBox(b.center, b.extents, glm::quat(1, 0, 0, 0), color, duration);
}

void DebugDraw::DrawCross(const glm::vec3& p, float size, const glm::vec4& color, float duration) {
  const float h = size * 0.5f;
  DrawLine(p - glm::vec3(h, 0, 0), p + glm::vec3(h, 0, 0), color, duration);
  DrawLine(p - glm::vec3(0, h, 0), p + glm::vec3(0, h, 0), color, duration);
  DrawLine(p - glm::vec3(0, 0, h), p + glm::vec3(0, 0, h), color, duration);
}

void DebugDraw::Clear() {
  lines_.clear();
}

void DebugDraw::EndFrame(float realDeltaTime) {
  std::erase_if(lines_, [&](Line& l) {
    l.remaining -= realDeltaTime;
    return l.remaining <= 0.f;
  });
}

}  // namespace engine
