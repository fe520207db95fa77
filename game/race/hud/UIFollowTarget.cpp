/*
 * Works out where a name tag belongs on the canvas and eases it there. SetPlayer and SetTarget
 * supply the two transforms; without both, Follow never wants the tag shown. Follow computes the
 * wish (wanted, distance, goal, size) and moves nothing, while Apply carries it out, so an owner
 * can compare several tags between the two calls.
 */
#include "game/race/hud/UIFollowTarget.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/hud/HudDigits.h"
#include "vehicle/camera/VPC_Camera.h"

namespace game {

void UIFollowTarget::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "offset", offset);
  ctx.Read(s, "lerpSpeed", lerpSpeed);
  ctx.Read(s, "showDistance", showDistance);
  ctx.Read(s, "showDis", showDis);
  ctx.Read(s, "showName", showName);
}

void UIFollowTarget::Awake() {
  if (auto* o = RequireObject("imgRec"))
    imgRec = dynamic_cast<engine::RectTransform*>(&o->transform());
  txtRacerName = Require<engine::Text>("txtRacerName");
  txtdis = Require<HudDigits>("txtdis");
  Show(false);
}

void UIFollowTarget::SetPlayer(engine::Transform& t, engine::Camera* camera) {
  player = &t;
  mainCamera = camera;
}

void UIFollowTarget::SetTarget(VPC_AICarController& racer) {
  if (target.get() != &racer.transform()) target = &racer.transform();
  if (showName)
    if (auto* t = txtRacerName.get()) t->SetText(racer.racername);
}

void UIFollowTarget::Show(bool on) {
  if (on == shown_ && imgRec) return;
  shown_ = on;
  if (auto* r = imgRec.get()) r->sceneObject().SetActive(on);
}

void UIFollowTarget::LateUpdate() {
  if (driven) return;
  Follow();
  Apply(wanted_);
}

void UIFollowTarget::Follow() {
  // Cleared first, so each early return below means hidden; goal_ and size_ then keep their
  // previous values.
  wanted_ = false;
  engine::Transform* t = target.get();
  engine::Transform* p = player.get();
  // The chase camera once the race runs; the camera given otherwise.
  engine::Camera* cam = nullptr;
  if (auto* chase = vehicle::VPC_Camera::Instance.get())
    if (auto* c = chase->cam.get(); c && c->enabled()) cam = c;
  if (!cam) cam = mainCamera.get();
  if (!t || !p || !imgRec || !cam || !t->sceneObject().activeInHierarchy()) return;
  distance_ = glm::length(t->position() - p->position());
  const glm::vec3 sp = cam->WorldToScreenPoint(t->position() + offset);
  const auto* canvas = sceneObject().GetComponentInParent<engine::Canvas>();
  const float scale = canvas && canvas->scaleFactor() > 0.f ? canvas->scaleFactor() : 1.f;
  if (sp.z <= 0.5f || distance_ < kNear || distance_ > showDistance) return;
  // Screen pixels to canvas units: pixel 960 on a canvas scaled by 1.5 is 640.
  goal_ = glm::vec2(sp) / scale;
  // Full size up to 40 m, 0.8 at 50 m, and no smaller than 0.6, reached near 67 m.
  size_ = std::clamp(40.f / distance_, 0.6f, 1.f);
  wanted_ = true;
}

void UIFollowTarget::Apply(bool on) {
  engine::RectTransform* rec = imgRec.get();
  // Read before Show changes it, because a tag that was hidden must jump to its goal instead of
  // sliding in from an old place.
  const bool was = shown_;
  Show(on);
  if (!on || !rec) return;
  const float dt = world().time().deltaTime();
  const glm::vec2 now = rec->anchoredPosition();
  // With lerpSpeed 2 and a 0.02 s frame the tag covers 4% of the gap; the cap at 1 stops a long
  // frame from overshooting.
  rec->SetAnchoredPosition(was ? now + (goal_ - now) * std::min(1.f, lerpSpeed * dt) : goal_);
  rec->SetLocalScale(glm::vec3(size_, size_, 1.f));
  if (showDis)
    if (auto* d = txtdis.get()) d->SetValue(int(distance_));
}

}  // namespace game
