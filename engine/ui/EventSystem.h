#pragma once

#include <glm/glm.hpp>

#include <array>

#include "engine/core/System.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Input;
class SceneObject;
class UiSystem;

// Turns pointers into UI events. Each frame it reads the input's touches (the mouse is one
// of them) and, for each, finds the topmost raycast-target graphic under it (canvases in
// sortingOrder, later siblings and children first). Events go to the nearest object from
// there up the parents that handles them:
//   press: pointer down to the press handler (or, without one, the click handler);
//   move: once it has moved 10 pixels (at once for sliders), begin-drag and drag to the
//         drag handler; a press taken by another object is released and loses its click;
//   release: pointer up to the pressed object, wherever the pointer is; a click when it is
//         released over the object it pressed; end-drag to the dragged object.
// Automation and tests drive pointers directly with the same calls.
class EventSystem : public System {
 public:
  static constexpr int kMaxPointers = 32;
  // Pointer ids from here up are free for automation (touches use small ids).
  static constexpr int kScriptPointerBase = 16;
  static constexpr float kDragThreshold = 10.f;

  // `input` may be null (pointers only through the calls below).
  EventSystem(UiSystem& ui, Input* input);

  // Positions are screen pixels, origin bottom left, y up. Ids are 0..kMaxPointers-1.
  void PointerDown(int pointerId, glm::vec2 position);
  void PointerMove(int pointerId, glm::vec2 position);
  void PointerUp(int pointerId, glm::vec2 position, bool canceled = false);
  bool IsPointerDown(int pointerId) const;
  // The pointer's state while it is down (null otherwise).
  const PointerEventData* pointer(int pointerId) const;

  // The object that would take a press at this point (its press or click handler), and the
  // topmost graphic's object whether or not anything handles it.
  SceneObject* PressTargetAt(glm::vec2 position);
  SceneObject* ObjectAt(glm::vec2 position);
  // Whether any UI element covers the point (3D tap detectors skip those).
  bool IsOverUi(glm::vec2 position);

  // Releases every pointer without clicks (scene change, focus loss).
  void CancelAll();

  void BeginFrame(World& world) override;
  void SceneUnloading(World& world) override;

 private:
  PointerEventData* Slot(int pointerId);
  void UpdateEnter(PointerEventData& d, SceneObject* hit);

  UiSystem& ui_;
  Input* input_;
  std::array<PointerEventData, kMaxPointers> pointers_{};
};

}  // namespace engine
