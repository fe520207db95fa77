#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// One pointer (a finger, the mouse, or an automation pointer) as the event system tracks it
// from press to release. Positions are screen pixels, origin bottom left, y up.
struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.f};
  glm::vec2 delta{0.f};  // since the previous event of this pointer
  glm::vec2 pressPosition{0.f};
  Ref<SceneObject> pointerEnter;     // the element under the pointer that handles enter/exit
  Ref<SceneObject> rawPointerPress;  // the topmost element hit at press
  Ref<SceneObject> pointerPress;     // the element that took the press (or the click)
  Ref<SceneObject> pointerDrag;      // the element that takes drag events
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  bool pressed = false;
};

}  // namespace engine
