#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

// Lines and wire boxes drawn over the scene for tuning tracks and AI (waypoints, rays,
// colliders). Off by default: switched by --debug-draw and the F3 key. While off every call
// returns at once. A shape lasts one frame, or `duration` seconds of real time. Capacity is
// fixed (no allocation in a frame); shapes past it are dropped and counted.
class DebugDraw {
 public:
  struct Line {
    glm::vec3 a;
    glm::vec3 b;
    glm::vec4 color;
    float remaining;
  };
  static constexpr std::size_t kCapacity = 1 << 16;

  DebugDraw();
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  void Toggle() { SetEnabled(!enabled_); }

  void DrawLine(const glm::vec3& a, const glm::vec3& b, const glm::vec4& color,
                float duration = 0.f);
  void DrawRay(const glm::vec3& origin, const glm::vec3& direction, const glm::vec4& color,
               float duration = 0.f);
  // A wire box of half size `extents` around `center`, turned by `rotation`.
  void DrawBox(const glm::vec3& center, const glm::vec3& extents, const glm::quat& rotation,
               const glm::vec4& color, float duration = 0.f);
  void DrawBounds(const Bounds& bounds, const glm::vec4& color, float duration = 0.f);
  // A small three-axis cross (waypoints).
  void DrawCross(const glm::vec3& p, float size, const glm::vec4& color, float duration = 0.f);
  void Clear();

  std::span<const Line> lines() const { return lines_; }
  std::size_t dropped() const { return dropped_; }
  // After the frame is drawn: forgets one-frame shapes and ages the others.
  void EndFrame(float realDeltaTime);

 private:
  bool enabled_ = false;
  std::vector<Line> lines_;
  std::size_t dropped_ = 0;
};

}  // namespace engine
