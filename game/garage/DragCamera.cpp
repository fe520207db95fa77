#include "game/garage/DragCamera.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "game/garage/CameraMove.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/CarsView.h"

namespace game {

void DragCamera::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  ctx.Read(s, "cr", crPath_);
  ctx.Read(s, "cm", cmPath_);
}

void DragCamera::Start() {
  if (!cr && !crPath_.empty())
    if (auto* o = world().Find(crPath_))
      cr = engine::Ref<CameraRotate>(o->GetComponent<CameraRotate>());
  if (!cm && !cmPath_.empty())
    if (auto* o = world().Find(cmPath_))
      cm = engine::Ref<CameraMove>(o->GetComponent<CameraMove>());
  if (!cr) engine::Log::Warn("DragCamera: no orbit camera at '{}'", crPath_);
}

void DragCamera::SetCanWander(bool v) {
  canWander_ = v;
  time_ = 0.f;
}

void DragCamera::Update() {
  // The tour ends at any press, on the surface or on a button, and the button still works:
  // the surface stays behind the panel's buttons.
  if (wander)
    if (auto* events = world().GetSystem<engine::EventSystem>())
      for (int id = 0; id < engine::EventSystem::kMaxPointers; ++id)
        if (events->IsPointerDown(id)) {
          time_ = 0.f;
          OutCameraWander();
          break;
        }
  if (!canWander_) return;
  auto* rotate = cr.get();
  if (rotate && rotate->drag) return;
  time_ += world().time().deltaTime();
  if (!wander && time_ > kIdleSeconds) CameraWander();
}

void DragCamera::CameraWander() {
  if (!cm) return;  // no tour authored: the orbit camera keeps turning
  wander = true;
  if (auto* rotate = cr.get()) rotate->Hide();
  if (auto* move = cm.get()) move->PlayCameraAni();
  if (auto* view = CarsView::Instance.get()) view->EnterCameraWander();
}

void DragCamera::OutCameraWander() {
  if (!wander) return;
  wander = false;
  // The idle count starts again now, not when the fade ends: otherwise the tour would start
  // again on the very next frame and swallow the fade (Back would never stop it).
  time_ = 0.f;
  engine::Ref<DragCamera> self(this);
  auto done = [self] {
    auto* me = self.get();
    if (!me) return;
    if (auto* rotate = me->cr.get()) rotate->Show();
    if (auto* move = me->cm.get()) move->sceneObject().SetActive(false);
    me->time_ = 0.f;
    if (auto* view = CarsView::Instance.get()) view->ExitCameraWander();
  };
  if (auto* move = cm.get()) move->StopCameraAni(done);
}

void DragCamera::OnPointerDown(engine::PointerEventData& data) {
  lastPos_ = data.position;
  if (auto* rotate = cr.get()) rotate->drag = true;
  time_ = 0.f;
  OutCameraWander();
}

void DragCamera::OnDrag(engine::PointerEventData& data) {
  if (auto* rotate = cr.get())
    rotate->Drag(data.position.x - lastPos_.x, data.position.y - lastPos_.y);
  lastPos_ = data.position;
}

void DragCamera::OnPointerUp(engine::PointerEventData&) {
  if (auto* rotate = cr.get()) rotate->drag = false;
  time_ = 0.f;
}

}  // namespace game
