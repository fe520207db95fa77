#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

// Turns short taps (under 0.5 s, moved less than √10 pixels) on 3D objects into clicks: a ray
// from the main camera through the tap, and the first component implementing IClick on the
// object hit. It takes the pointer events of a full-screen surface behind the interface.
class TouchMap : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float kTapSeconds = 0.5f;
  static constexpr float kTapSlop2 = 10.f;

  engine::Ref<engine::Camera> MainCamera;
  glm::vec2 lastPos{0.f}, downPos{0.f};
  float timer = 0.f;
  bool isDown = false;

  // Whether a tap released at `up` counts as a click.
  bool IsTap(glm::vec2 up) const;
  void Click(glm::vec2 up);
  // The IClick of the object, if any; runs it with the sound "click".
  static bool Execute(engine::SceneObject& go);

  unsigned handledEvents() const override { return kDown | kDrag | kUp; }
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void Update() override;
};

}  // namespace game
