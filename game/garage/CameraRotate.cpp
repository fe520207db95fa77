/*
 * Orbits a camera round a target, from two angles and a distance. Drag, Zoom and the idle turn in
 * LateUpdate change xDeg_, yDeg_ or minDistance, and Apply then turns the camera part of the way
 * towards those angles and places it behind the target. Start must have run before LateUpdate does
 * anything. Drag and Zoom also reset the idle timer, which delays the automatic turn.
 */
#include "game/garage/CameraRotate.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace game {

namespace {
float AngleBetween(glm::vec3 a, glm::vec3 b) {
  // Rounding can push the dot product just past 1, where acos gives NaN.
  const float d = std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.f, 1.f);
  return glm::degrees(std::acos(d));
}
}  // namespace

void CameraRotate::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "targetObject", targetPath_);
  ctx.Read(s, "targetOffset", targetOffset);
  ctx.Read(s, "averageDistance", averageDistance);
  ctx.Read(s, "minDistance", minDistance);
  ctx.Read(s, "xSpeed", xSpeed);
  ctx.Read(s, "ySpeed", ySpeed);
  ctx.Read(s, "yMinLimit", yMinLimit);
  ctx.Read(s, "yMaxLimit", yMaxLimit);
  ctx.Read(s, "zoomDampening", zoomDampening);
  ctx.Read(s, "rotateOnOff", rotateOnOff);
  ctx.Read(s, "zoomMin", zoomMin);
  ctx.Read(s, "zoomMax", zoomMax);
  // std::clamp in ClampAngle requires the lower limit not to exceed the upper.
  if (yMinLimit > yMaxLimit) ctx.Error("yMinLimit must not exceed yMaxLimit");
}

void CameraRotate::Start() {
  engine::Transform& cam = transform();
  if (!targetPath_.empty())
    if (auto* o = world().Find(targetPath_))
      targetObject = engine::Ref<engine::Transform>(&o->transform());
  if (!targetObject) {
    auto& t = world().CreateObject("Cam Target");
    t.transform().SetPosition(cam.position() + cam.forward() * averageDistance);
    targetObject = engine::Ref<engine::Transform>(&t.transform());
  }
  rotation_ = cam.rotation();
  xDeg_ = AngleBetween(glm::vec3(1, 0, 0), cam.right());
  yDeg_ = AngleBetween(glm::vec3(0, 1, 0), cam.up());
  yDeg_ = ClampAngle(yDeg_, float(yMinLimit), float(yMaxLimit));
  started_ = true;
  // A factor of 1 goes straight to the wanted view, with no easing on the first frame.
  Apply(1.f);
}

float CameraRotate::ClampAngle(float angle, float min, float max) {
  // Takes off one full turn before limiting: with limits 5 and 35, 370 gives 10 instead of 35.
  if (angle < -360.f) angle += 360.f;
  if (angle > 360.f) angle -= 360.f;
  return std::clamp(angle, min, max);
}

void CameraRotate::Drag(float x, float y) {
  xDeg_ += xSpeed * x * 0.002f;
  yDeg_ -= ySpeed * y * 0.002f;
  yDeg_ = ClampAngle(yDeg_, float(yMinLimit), float(yMaxLimit));
  Apply(zoomDampening * 0.02f);
  idleTimer_ = idleSmooth_ = 0.f;
}

void CameraRotate::Zoom(float metres) {
  // minDistance is the orbit's current distance, not a lower limit; that is zoomMin.
  minDistance = std::clamp(minDistance + metres, zoomMin, zoomMax);
  idleTimer_ = idleSmooth_ = 0.f;
}

void CameraRotate::Show() {
  sceneObject().SetActive(true);
}
void CameraRotate::Hide() {
  sceneObject().SetActive(false);
}

void CameraRotate::LateUpdate() {
  if (!started_) return;
  // Two fingers pinch the orbit nearer or farther; the mouse's own pinch is the keys +/-.
  if (auto* input = world().Service<engine::Input>()) {
    if (input->touchCount() == 2) {
      const auto& a = input->GetTouch(0);
      const auto& b = input->GetTouch(1);
      const float now = glm::length(a.position - b.position);
      const float before =
          glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
      // Fingers closing from 300 to 250 apart give 0.5, so the orbit widens.
      Zoom((before - now) * 0.01f);
    }
    if (input->GetKey("pagedown")) Zoom(3.f * world().time().deltaTime());
    if (input->GetKey("pageup")) Zoom(-3.f * world().time().deltaTime());
  }
  if (drag) return;
  idleTimer_ += world().time().deltaTime();
  if (rotateOnOff > 0.f && idleTimer_ > rotateOnOff) {
    // The turn gathers speed frame by frame: the first step adds 0.0001, and at the cap of 1 an
    // xSpeed of 200 gives 0.04 degrees a frame.
    idleSmooth_ = std::min(1.f, idleSmooth_ + (idleSmooth_ + 0.02f) * 0.005f);
    xDeg_ += idleSmooth_ * xSpeed * 0.0002f;
  }
  yDeg_ = ClampAngle(yDeg_, float(yMinLimit), float(yMaxLimit));
  Apply(zoomDampening * 0.02f * 2.f);
}

void CameraRotate::Apply(float lerp) {
  auto* target = targetObject.get();
  if (!target) return;
  const glm::quat desired = engine::Transform::FromEuler(glm::vec3(yDeg_, xDeg_, 0.f));
  rotation_ = glm::slerp(rotation_, desired, std::clamp(lerp, 0.f, 1.f));
  engine::Transform& cam = transform();
  cam.SetRotation(rotation_);
  // The position follows the eased rotation, so with a zero targetOffset the camera keeps facing
  // the target while it turns.
  cam.SetPosition(target->position() -
                  (rotation_ * glm::vec3(0, 0, 1) * minDistance + targetOffset));
}

}  // namespace game
