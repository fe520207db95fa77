/*
 * Breaks debug shapes into coloured line segments kept in one list of fixed capacity. All shapes
 * end in DrawLine, which enforces the on/off switch and the capacity; the checks in the shape
 * methods only save work. In each frame RunSources lets registered owners add their lines before
 * drawing, and EndFrame afterwards ages the list and removes what has expired.
 */
#include "engine/render/DebugDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"

namespace engine {

DebugDraw::DebugDraw() {
  // DrawLine stops at this size, so the list never reallocates while lines are added.
  lines_.reserve(kCapacity);
}

void DebugDraw::SetEnabled(bool on) {
  enabled_ = on;
  // Lines with time left would otherwise reappear when drawing is switched on again. The
  // registered sources stay.
  if (!on) lines_.clear();
}

void DebugDraw::DrawLine(const glm::vec3& a, const glm::vec3& b, const glm::vec4& color,
                         float duration) {
  if (!enabled_) return;
  if (lines_.size() >= kCapacity) {
    // Counts lines, not shapes: a box that meets the limit halfway is drawn in part and adds only
    // its missing edges.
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
    // Each bit of i picks the sign on one axis: i = 5 (binary 101) gives (+1, -1, +1).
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

void DebugDraw::DrawPath(std::span<const glm::vec3> points, const glm::vec4& color, bool closed,
                         float duration) {
  if (!enabled_ || points.size() < 2) return;
  for (std::size_t i = 1; i < points.size(); ++i)
    DrawLine(points[i - 1], points[i], color, duration);
  // With two points the closing line would only repeat the first one.
  if (closed && points.size() > 2) DrawLine(points.back(), points.front(), color, duration);
}

void DebugDraw::DrawArrow(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color,
                          float duration) {
  if (!enabled_) return;
  DrawLine(from, to, color, duration);
  const glm::vec3 d = to - from;
  const float len = glm::length(d);
  // Too short to have a usable direction; the shaft is already drawn, and only the head is left
  // out.
  if (len < 1e-4f) return;
  const glm::vec3 dir = d / len;
  // The head's barbs lie in the plane of the direction and the world's up (or x when the
  // arrow points straight up or down).
  glm::vec3 side = glm::cross(dir, glm::vec3(0.f, 1.f, 0.f));
  if (glm::length(side) < 1e-3f) side = glm::cross(dir, glm::vec3(1.f, 0.f, 0.f));
  side = glm::normalize(side);
  // The head takes a quarter of the length up to 0.5: an arrow of length 1 gets 0.25, one of
  // length 4 gets 0.5.
  const float head = std::min(0.5f, len * 0.25f);
  DrawLine(to, to - dir * head + side * head * 0.5f, color, duration);
  DrawLine(to, to - dir * head - side * head * 0.5f, color, duration);
}

void DebugDraw::DrawSphere(const glm::vec3& center, float radius, const glm::vec4& color,
                           float duration) {
  if (!enabled_) return;
  constexpr int kSegments = 24;
  for (int axis = 0; axis < 3; ++axis) {
    glm::vec3 prev{0.f};
    // The loop includes kSegments so that the last point returns to the start and closes the
    // circle; 25 points give 24 lines, 72 for the three circles.
    for (int i = 0; i <= kSegments; ++i) {
      const float a = 2.f * 3.14159265f * float(i) / float(kSegments);
      const float c = std::cos(a) * radius, s = std::sin(a) * radius;
      const glm::vec3 p = center + (axis == 0   ? glm::vec3(0.f, c, s)
                                    : axis == 1 ? glm::vec3(c, 0.f, s)
                                                : glm::vec3(c, s, 0.f));
      if (i > 0) DrawLine(prev, p, color, duration);
      prev = p;
    }
  }
}

void DebugDraw::AddSource(Component& owner, Source source) {
  sources_.push_back({Ref<Component>(owner), std::move(source)});
}

void DebugDraw::RunSources() {
  if (!enabled_) return;
  std::erase_if(sources_, [](const SourceSlot& s) { return !s.owner; });
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    // The owner is checked again here because a source that ran earlier in this loop may have
    // destroyed it.
    Component* owner = sources_[i].owner.get();
    if (owner && owner->isActiveAndEnabled()) sources_[i].fn(*this);
  }
}

void DebugDraw::Clear() {
  lines_.clear();
}

void DebugDraw::EndFrame(float realDeltaTime) {
  // A duration of 0 expires at the first call. With frames of 0.016 s, a line of 0.05 s goes
  // 0.034, 0.018, 0.002, -0.014 and so is removed after the fourth.
  std::erase_if(lines_, [&](Line& l) {
    l.remaining -= realDeltaTime;
    return l.remaining <= 0.f;
  });
}

}  // namespace engine
