/*
 * Turns a drag into a stick value that others read through stick(). Positions are converted to the
 * area's local units first, so the press point, the knob and kRadius share one scale.
 */
#include "game/screens/TouchMove.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/Move.h"
#include "game/screens/ScreenHelpers.h"

namespace game {

void TouchMove::Awake() {
  Instance = engine::Ref<TouchMove>(this);
  area_ = engine::Ref<engine::RectTransform>(Rect(&sceneObject()));
  auto* joy = sceneObject().FindDescendant("Joystick");
  joystick_ = engine::Ref<engine::RectTransform>(Rect(joy));
  knob_ = engine::Ref<engine::RectTransform>(Rect(joy ? joy->FindDescendant("Knob") : nullptr));
  if (joy) joy->SetActive(false);
}

glm::vec2 TouchMove::Local(glm::vec2 screen) const {
  glm::vec2 local(0.f);
  if (auto* a = area_.get()) a->ScreenToLocal(screen, local);
  return local;
}

void TouchMove::OnPointerDown(engine::PointerEventData& data) {
  isDown = true;
  stick_ = glm::vec2(0.f);
  press_ = Local(data.position);
  auto* joy = joystick_.get();
  auto* area = area_.get();
  if (joy && area) {
    joy->sceneObject().SetActive(true);
    // The stick's anchor is the area's lower-left corner.
    const glm::vec4 r = area->rect();
    // Local positions are measured from the area's own origin, so the corner is subtracted: a
    // press at (-100, 40) in an area whose corner is (-400, -300) gives (300, 340).
    joy->SetAnchoredPosition(press_ - glm::vec2(r.x, r.y));
  }
  if (auto* k = knob_.get()) k->SetAnchoredPosition(glm::vec2(0.f));
}

void TouchMove::OnDrag(engine::PointerEventData& data) {
  if (!isDown) return;
  glm::vec2 offset = Local(data.position) - press_;
  const float len = glm::length(offset);
  // An offset of (140, 0) is cut to (70, 0), a stick of (1, 0), while (35, 0) stays and gives 0.5.
  // The division runs only for lengths above the radius, so never by zero.
  if (len > kRadius) offset *= kRadius / len;
  stick_ = offset / kRadius;
  if (auto* k = knob_.get()) k->SetAnchoredPosition(offset);
}

void TouchMove::OnPointerUp(engine::PointerEventData&) {
  isDown = false;
  stick_ = glm::vec2(0.f);
  if (auto* joy = joystick_.get()) joy->sceneObject().SetActive(false);
  if (auto* m = cameraMove.get()) m->Up();
}

}  // namespace game
