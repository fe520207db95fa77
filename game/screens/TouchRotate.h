#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class Move;

// The photo mode's look area: dragging a finger or the mouse across it turns the camera.
class TouchRotate : public engine::Component, public engine::PointerHandler {
 public:
  static inline engine::Ref<TouchRotate> Instance;
  engine::Ref<Move> cameraMove;
  float InputX = 0.f, InputY = 0.f;
  glm::vec2 LastPos{0.f};
  bool isDown = false;

  unsigned handledEvents() const override { return kDown | kUp | kBeginDrag | kDrag | kEndDrag; }
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

  void Awake() override;
};

}  // namespace game
