#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class RectTransform;
}

namespace game {

class Move;

// The photo mode's move area: a press shows the stick under the finger (child "Joystick"
// with its "Knob"), dragging pushes it up to its rim, and the camera flies that way while
// it is held.
class TouchMove : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr float kRadius = 70.f;  // canvas units from the centre to the rim

  static inline engine::Ref<TouchMove> Instance;
  engine::Ref<Move> cameraMove;
  bool isDown = false;
  // -1..1 on each axis, y forward.
  glm::vec2 stick() const { return stick_; }

  unsigned handledEvents() const override { return kDown | kUp | kBeginDrag | kDrag | kEndDrag; }
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

  void Awake() override;

 private:
  glm::vec2 Local(glm::vec2 screen) const;

  glm::vec2 stick_{0.f}, press_{0.f};
  engine::Ref<engine::RectTransform> area_, joystick_, knob_;
};

}  // namespace game
