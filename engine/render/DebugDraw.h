#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"

namespace engine {

class Component;

// Lines and wire boxes drawn over the scene for tuning tracks and AI (waypoints, rays,
// colliders). Off by default: switched by --debug-draw and the F3 key. While off every call
// returns at once. A shape lasts one frame, or `duration` seconds of real time. Capacity is
// fixed (no allocation in a frame); shapes past it are dropped and counted.
//
// Feeding it: call the Draw functions from any update while enabled(), or register a source
// with AddSource, which is called once a frame just before the frame is drawn, only while
// drawing is on. The colours below keep one meaning across the game.
class DebugDraw {
 public:
  // What each colour shows.
  static inline const glm::vec4 kStaticCollider{0.55f, 0.6f, 0.55f, 1.f};
  static inline const glm::vec4 kBodyCollider{0.2f, 1.f, 0.3f, 1.f};
  static inline const glm::vec4 kTrigger{1.f, 0.85f, 0.1f, 1.f};  // trigger volumes
  static inline const glm::vec4 kWheelRay{0.2f, 0.85f, 1.f, 1.f};
  static inline const glm::vec4 kContact{1.f, 0.2f, 0.2f, 1.f};  // contact points, normals
  static inline const glm::vec4 kNavPath{1.f, 0.3f, 1.f, 1.f};   // navigation agents' paths
  static inline const glm::vec4 kWaypoint{1.f, 1.f, 1.f, 1.f};
  static inline const glm::vec4 kAiRay{1.f, 0.55f, 0.1f, 1.f};
  static inline const glm::vec4 kBrakeZone{1.f, 0.1f, 0.5f, 1.f};

  // Draws once a frame while drawing is on, for as long as `owner` exists; skipped while
  // it is disabled or inactive. Register at load time (Awake, Start), not from a source.
  using Source = std::function<void(DebugDraw&)>;
  void AddSource(Component& owner, Source source);
  // Calls every live source (the renderer, before it draws the lines).
  void RunSources();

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
  // A line through the points in order (a waypoint chain, a path); `closed` joins the last
  // to the first (a lap).
  void DrawPath(std::span<const glm::vec3> points, const glm::vec4& color, bool closed = false,
                float duration = 0.f);
  // A line with a small head at `to` (a direction: an AI's aim, a waypoint's heading).
  void DrawArrow(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color,
                 float duration = 0.f);
  // Three circles of `radius` round `center` (sphere triggers, pickup ranges).
  void DrawSphere(const glm::vec3& center, float radius, const glm::vec4& color,
                  float duration = 0.f);
  void Clear();

  std::span<const Line> lines() const { return lines_; }
  std::size_t dropped() const { return dropped_; }
  // After the frame is drawn: forgets one-frame shapes and ages the others.
  void EndFrame(float realDeltaTime);

 private:
  struct SourceSlot {
    Ref<Component> owner;
    Source fn;
  };
  bool enabled_ = false;
  std::vector<Line> lines_;
  std::vector<SourceSlot> sources_;
  std::size_t dropped_ = 0;
};

}  // namespace engine
