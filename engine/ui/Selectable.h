#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// The shared part of buttons and sliders: `interactable`, and a colour tint on the target
// graphic (the Graphic on the same object unless "targetGraphic" names an object below):
// normalColor, pressedColor while a pointer holds it, disabledColor when not interactable.
// A selectable that is not interactable still covers what lies under it, but takes no
// pointer: its own handlers and the pointer listeners on its object stay silent.
// Authored settings: "interactable", "transition" ("ColorTint", "None"), "targetGraphic",
// "normalColor", "pressedColor", "disabledColor", "colorMultiplier".
class Selectable : public Component, public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable, enabled and active in hierarchy.
  bool IsInteractable() const;
  bool pressed() const { return pressCount_ > 0; }

  Graphic* targetGraphic() const { return target_.get(); }
  void SetTargetGraphic(Graphic* g);

  unsigned handledEvents() const override { return kDown | kUp; }
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;

 protected:
  void UpdateTint();

 private:
  bool interactable_ = true;
  bool colorTint_ = true;
  glm::vec4 normal_{1.f};
  glm::vec4 pressed_{0.78f, 0.78f, 0.78f, 1.f};
  glm::vec4 disabled_{0.78f, 0.78f, 0.78f, 0.5f};
  float multiplier_ = 1.f;
  std::string targetName_;
  Ref<Graphic> target_;
  int pressCount_ = 0;
};

}  // namespace engine
