/*
 * Keeps the interactable flag and a count of holding pointers, and turns them into a tint on the
 * target graphic. Code that changes either one calls UpdateTint() afterwards, which picks the
 * colour afresh.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  // A release that comes later finds the count at zero, which OnPointerUp tolerates.
  if (!on) pressCount_ = 0;
  UpdateTint();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled();
}

void Selectable::SetTargetGraphic(Graphic* g) {
  // The graphic being let go returns to a white tint, or it would keep the last state colour.
  if (Graphic* old = target_.get(); old && old != g) old->SetTint(glm::vec4(1.f));
  target_ = g;
  UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  ++pressCount_;
  UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  if (pressCount_ > 0) --pressCount_;
  UpdateTint();
}

void Selectable::Awake() {
  // A configured name takes precedence over a graphic set earlier; the object's own Graphic is
  // used only when neither exists.
  if (!targetName_.empty()) {
    if (SceneObject* o = RequireObject(targetName_)) target_ = o->GetComponent<Graphic>();
  } else if (!target_) {
    target_ = sceneObject().GetComponent<Graphic>();
  }
  UpdateTint();
}

void Selectable::OnEnable() {
  UpdateTint();
}

void Selectable::OnDisable() {
  pressCount_ = 0;
  UpdateTint();
}

void Selectable::UpdateTint() {
  Graphic* g = target_.get();
  if (!g || !colorTint_) return;
  glm::vec4 c = normal_;
  if (!interactable_)
    c = disabled_;
  else if (pressCount_ > 0)
    c = pressed_;
  // The multiplier scales alpha too: 2 turns a disabled alpha of 0.5 into 1.
  g->SetTint(c * multiplier_);
}

void Selectable::Configure(const nlohmann::json& s, LoadContext& ctx) {
  ctx.Read(s, "interactable", interactable_);
  std::string transition;
  if (ctx.Read(s, "transition", transition)) {
    if (transition == "ColorTint")
      colorTint_ = true;
    else if (transition == "None")
      colorTint_ = false;
    else
      ctx.Error("transition must be \"ColorTint\" or \"None\"");
  }
  ctx.Read(s, "targetGraphic", targetName_);
  Graphic::ReadColor(s, "normalColor", ctx, normal_);
  Graphic::ReadColor(s, "pressedColor", ctx, pressed_);
  Graphic::ReadColor(s, "disabledColor", ctx, disabled_);
  ctx.Read(s, "colorMultiplier", multiplier_);
}

}  // namespace engine
