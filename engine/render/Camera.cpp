/*
 * Turns an object's transform and the camera settings into view and projection matrices, and
 * converts points between world, viewport and screen with them. The matrices are computed anew on
 * each call, so a moved object or changed setting takes effect at once. Enabling registers the
 * camera with the world's renderer, and disabling or destroying it unregisters it. Configure
 * passes the authored lens values through the same clamping setters that code uses.
 */
#include "engine/render/Camera.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/LayerTable.h"
#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera::Camera() = default;

Camera::~Camera() {
  if (renderer_) renderer_->Unregister(*this);
}

void Camera::SetFieldOfView(float degrees) {
  fieldOfView_ = std::clamp(degrees, 1.f, 179.f);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  // The near plane is settled first because the far limit depends on it: (0, 0) becomes 0.001 and
  // 0.002, so the depth range never collapses to nothing.
  near_ = std::max(nearPlane, 0.001f);
  far_ = std::max(farPlane, near_ + 0.001f);
}

// A camera that is not registered asks the world's renderer, and with no renderer at all a fixed
// size keeps the projection usable.
glm::ivec2 Camera::ScreenSize() const {
  if (renderer_) return renderer_->screenSize();
  if (Renderer* r = world().GetSystem<Renderer>()) return r->screenSize();
  return {1280, 720};
}

float Camera::aspect() const {
  // The left half of a 1280x720 screen gives 640 / 720 = 0.89. A zero height falls back to 1
  // instead of dividing by zero.
  glm::vec2 s = glm::vec2(ScreenSize()) * glm::vec2(rect_.z, rect_.w);
  return s.y > 0.f ? s.x / s.y : 1.f;
}

glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  glm::vec3 p = t.position();
  return glm::lookAtLH(p, p + t.forward(), t.up());
}

glm::mat4 Camera::projectionMatrix() const {
  return projectionMatrix(aspect());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
  // Left-handed to match viewMatrix, with depth running from -1 to 1 as OpenGL expects;
  // ScreenPointToRay relies on that range.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect, near_, far_);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  glm::vec4 view = viewMatrix() * glm::vec4(world, 1.f);
  glm::vec4 clip = projectionMatrix() * view;
  // A point level with the camera has w near 0 and no projection, so the viewport centre stands
  // in. Behind the camera w is negative and x and y come out mirrored, so callers must check the
  // sign of z.
  if (std::abs(clip.w) < 1e-9f) return {0.5f, 0.5f, view.z};
  glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec3 v = WorldToViewportPoint(world);
  glm::vec2 s = ScreenSize();
  return {(rect_.x + v.x * rect_.z) * s.x, (rect_.y + v.y * rect_.w) * s.y, v.z};
}

void Camera::ScreenPointToRay(const glm::vec2& screen, glm::vec3& origin,
                              glm::vec3& direction) const {
  glm::vec2 s = ScreenSize();
  // Undoes the rect mapping of WorldToScreenPoint: with rect (0.5, 0, 0.5, 1) on a 1280 wide
  // screen, pixel 960 gives (0.75 - 0.5) / 0.5 = 0.5, the middle of the view.
  glm::vec2 vp = (screen / s - glm::vec2(rect_.x, rect_.y)) / glm::vec2(rect_.z, rect_.w);
  glm::vec2 ndc = vp * 2.f - 1.f;
  glm::mat4 inv = glm::inverse(projectionMatrix() * viewMatrix());
  // The pixel is unprojected on the near plane (-1) and the far plane (1). The inverse leaves w
  // different from 1, hence the divisions.
  glm::vec4 a = inv * glm::vec4(ndc, -1.f, 1.f);
  glm::vec4 b = inv * glm::vec4(ndc, 1.f, 1.f);
  origin = glm::vec3(a) / a.w;
  direction = glm::normalize(glm::vec3(b) / b.w - origin);
}

Camera* Camera::Main(World& world) {
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  world.ForEachObject([&](SceneObject& o) {
    // Once a tagged camera is found, the remaining objects are passed over without a component
    // lookup.
    if (tagged || !o.activeInHierarchy()) return;
    if (Camera* c = o.GetComponent<Camera>(); c && c->enabled()) {
      if (o.CompareTag("MainCamera"))
        tagged = c;
      else if (!first)
        first = c;
    }
  });
  return tagged ? tagged : first;
}

void Camera::OnEnable() {
  if (Renderer* r = world().GetSystem<Renderer>()) r->Register(*this);
}

void Camera::OnDisable() {
  if (renderer_) renderer_->Unregister(*this);
}

void Camera::Configure(const nlohmann::json& s, LoadContext& ctx) {
  float fov = fieldOfView_, n = near_, f = far_;
  ctx.Read(s, "fieldOfView", fov);
  ctx.Read(s, "near", n);
  ctx.Read(s, "far", f);
  // The authored value is reported before the setter clamps it: 200 is named in the error and
  // stored as 179.
  if (fov < 1.f || fov > 179.f) ctx.Error(fmt::format("fieldOfView {} is outside 1..179", fov));
  SetFieldOfView(fov);
  if (n <= 0.f || f <= n) ctx.Error(fmt::format("near {} and far {} are not 0 < near < far", n, f));
  SetClipPlanes(n, f);
  std::string clear;
  if (ctx.Read(s, "clear", clear)) {
    if (clear == "sky")
      clear_ = CameraClear::Sky;
    else if (clear == "color")
      clear_ = CameraClear::SolidColor;
    else if (clear == "depth")
      clear_ = CameraClear::DepthOnly;
    else if (clear == "nothing")
      clear_ = CameraClear::Nothing;
    else
      ctx.Error(fmt::format("clear '{}' is not sky, color, depth or nothing", clear));
  }
  ctx.Read(s, "background", background_);
  ctx.Read(s, "depth", depth_);
  ctx.Read(s, "rect", rect_);
  if (auto it = s.find("cullingMask"); it != s.end()) {
    if (it->is_number_integer()) {
      // Going through 64 bits lets both -1 and 4294967295 select all 32 layers.
      cullingMask_ = static_cast<std::uint32_t>(it->get<std::int64_t>());
    } else if (it->is_array()) {
      // A list replaces the mask rather than adding to it: layers 0 and 3 give 1 | 8 = 9, and an
      // empty list shows no layer.
      cullingMask_ = 0;
      for (const auto& name : *it) {
        int layer = name.is_string() ? world().layers().NameToLayer(name.get<std::string>()) : -1;
        if (layer < 0)
          ctx.Error(fmt::format("cullingMask: unknown layer {}", name.dump()));
        else
          cullingMask_ |= 1u << layer;
      }
    } else {
      ctx.Error("cullingMask must be a number or a list of layer names");
    }
  }
}

}  // namespace engine
