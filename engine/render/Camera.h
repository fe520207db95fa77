#pragma once

#include <glm/glm.hpp>

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class Renderer;

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

// A view into the scene. Looks along its object's +Z with +Y up. Every enabled camera
// draws each frame, lowest `depth` first; `cullingMask` picks the layers it shows.
// Authored settings: "fieldOfView", "near", "far", "clear" ("sky"|"color"|"depth"|
// "nothing"), "background" [r,g,b,a], "depth", "cullingMask" (number or list of layer
// names), "rect" [x,y,w,h] (0..1 of the screen).
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees);
  float nearClipPlane() const { return near_; }
  float farClipPlane() const { return far_; }
  void SetClipPlanes(float nearPlane, float farPlane);
  CameraClear clearFlags() const { return clear_; }
  void SetClearFlags(CameraClear clear) { clear_ = clear; }
  const glm::vec4& backgroundColor() const { return background_; }
  void SetBackgroundColor(const glm::vec4& c) { background_ = c; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  std::uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
  // Normalised viewport: x, y from the bottom left, width, height.
  const glm::vec4& rect() const { return rect_; }
  void SetRect(const glm::vec4& r) { rect_ = r; }

  // Width / height of this camera's part of the screen (headless: of the virtual screen).
  float aspect() const;
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 projectionMatrix(float aspect) const;
  // Screen pixels from the bottom left, z = distance in front of the camera (negative
  // behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // x, y in 0..1 of the camera's rect.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  // A world-space ray through a screen pixel: origin on the near plane, unit direction.
  void ScreenPointToRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const;

  // The first enabled camera tagged "MainCamera", else the first enabled camera; or null.
  static Camera* Main(World& world);

  void OnEnable() override;
  void OnDisable() override;
  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  friend class Renderer;
  glm::ivec2 ScreenSize() const;
  float fieldOfView_ = 60.f;
  float near_ = 0.3f;
  float far_ = 1000.f;
  CameraClear clear_ = CameraClear::Sky;
  glm::vec4 background_{0.19f, 0.30f, 0.47f, 1.f};
  float depth_ = 0.f;
  std::uint32_t cullingMask_ = 0xffffffffu;
  glm::vec4 rect_{0.f, 0.f, 1.f, 1.f};
  Renderer* renderer_ = nullptr;  // set while registered; the renderer clears it when it goes
};

}  // namespace engine
