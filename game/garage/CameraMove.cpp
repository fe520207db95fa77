/*
 * Moves a camera along the tour segments in a loop, hiding the jump to the next segment behind a
 * black overlay. Update drives MoveCamera; at a segment's end it starts ChangeColor, which darkens
 * the screen, calls ChangePoint and clears the screen again through FadeIn. isChanging holds the
 * camera still while the screen darkens. PlayCameraAni restarts the tour at its first segment, and
 * StopCameraAni ends it with a short fade before running the caller's action.
 */
#include "game/garage/CameraMove.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace game {

void CameraMove::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "overlay", overlayPath_);
  ctx.Read(s, "currentCamera", cameraPath_);
  auto it = s.find("points");
  if (it == s.end()) return;
  if (!it->is_array()) return ctx.Error("points must be a list of segments");
  for (const auto& p : *it) {
    Path path;
    if (!p.is_object() || !ctx.Read(p, "startPos", path.start) ||
        !ctx.Read(p, "endPos", path.end)) {
      ctx.Error("each tour segment needs \"startPos\" and \"endPos\"");
      continue;
    }
    ctx.Read(p, "t", path.t);
    if (!(path.t > 0.f)) {
      ctx.Error("a tour segment's speed \"t\" must be above 0");
      path.t = 1.f;
    }
    paths_.push_back(path);
  }
}

void CameraMove::Awake() {
  for (const Path& p : paths_) {
    auto* a = world().Find(p.start);
    auto* b = world().Find(p.end);
    if (!a || !b) {
      engine::Log::Warn("CameraMove: tour marker '{}' or '{}' is missing", p.start, p.end);
      continue;
    }
    CameraMovePosition seg;
    seg.startPos = engine::Ref<engine::Transform>(&a->transform());
    seg.endPos = engine::Ref<engine::Transform>(&b->transform());
    seg.t = p.t;
    points.push_back(seg);
  }
  if (!overlayPath_.empty())
    if (auto* o = world().Find(overlayPath_))
      mat = engine::Ref<engine::Image>(o->GetComponent<engine::Image>());
  auto* cam = cameraPath_.empty() ? &sceneObject() : world().Find(cameraPath_);
  if (cam) currentCamera = engine::Ref<engine::Transform>(&cam->transform());
}

void CameraMove::SetAlpha(float a) {
  auto* img = mat.get();
  if (!img) return;
  // At zero the overlay object is switched off altogether. ChangeColor and FadeIn can overshoot
  // the 0 to 1 range on their last step, hence the clamp.
  img->sceneObject().SetActive(a > 0.f);
  img->SetColor(glm::vec4(0.f, 0.f, 0.f, std::clamp(a, 0.f, 1.f)));
}

void CameraMove::Update() {
  MoveCamera();
}

void CameraMove::MoveCamera() {
  if (points.empty() || isChanging) return;
  currentIndex = std::clamp(currentIndex, 0, int(points.size()) - 1);
  const CameraMovePosition& seg = points[std::size_t(currentIndex)];
  // Both the goal and the clock depend on the speed, so a segment lasts 1 / t squared seconds: at
  // t = 0.5 the goal is 2 and time_ gains 0.5 a second, which takes 4 seconds.
  const float a = 1.f / seg.t;
  time_ += world().time().deltaTime() * seg.t;
  auto* cam = currentCamera.get();
  auto* s = seg.startPos.get();
  auto* e = seg.endPos.get();
  if (cam && s && e) {
    const float f = std::min(time_ / a, 1.f);
    cam->SetPosition(glm::mix(s->position(), e->position(), f));
    cam->SetRotation(glm::slerp(s->rotation(), e->rotation(), f));
  }
  if (time_ > a) {
    ChangePanelColor();
    time_ = 0.f;
  }
}

void CameraMove::ChangePanelColor() {
  StopSequence("ChangeColor");
  StartSequence("ChangeColor", ChangeColor(0.5f));
}

void CameraMove::ChangePoint() {
  time_ = 0.f;
  if (!points.empty()) currentIndex = (currentIndex + 1) % int(points.size());
  isChanging = false;
}

engine::Sequence CameraMove::ChangeColor(float time) {
  isChanging = true;
  float t = 0.f;
  while (t < time) {
    t += world().time().deltaTime();
    SetAlpha(t / time);
    co_await engine::NextFrame();
  }
  // The segment changes while the overlay is fully black, so the camera's jump is not seen.
  ChangePoint();
  co_await engine::NextFrame();
  co_await FadeIn(time);
}

engine::Sequence CameraMove::FadeIn(float time) {
  float t = 0.f;
  while (t < time) {
    t += world().time().deltaTime();
    // Lets MoveCamera run during the fade; after PlayCameraAni this is what releases the camera.
    isChanging = false;
    SetAlpha(1.f - t / time);
    co_await engine::NextFrame();
  }
  SetAlpha(0.f);
}

void CameraMove::PlayCameraAni() {
  sceneObject().SetActive(true);
  isChanging = true;
  SetAlpha(1.f);
  time_ = 0.f;
  currentIndex = 0;
  // Stopping must come first, or the new fade would be stopped too.
  StopAllSequences();
  StartSequence("ChangeColor", FadeIn(1.f));
}

engine::Sequence CameraMove::FadeOut(std::function<void()> action) {
  float v = 0.f;
  // v gains 2 a second and stops at 0.5, so the screen goes half dark in a quarter of a second,
  // then clears at once before the action runs.
  while (v < 0.5f) {
    v += world().time().deltaTime() * 2.f;
    SetAlpha(v);
    co_await engine::NextFrame();
  }
  SetAlpha(0.f);
  if (action) action();
}

void CameraMove::StopCameraAni(std::function<void()> action) {
  isChanging = false;
  if (!sceneObject().activeInHierarchy()) return;
  StopAllSequences();
  StartSequence("Stop", FadeOut(std::move(action)));
}

}  // namespace game
