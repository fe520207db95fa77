#pragma once

namespace engine {

struct PointerEventData;

// The pointer events a component takes. Components derive from it next to Component and say
// which events they handle; the event system sends an event to the nearest object, from the
// hit element up through its parents, that has an enabled component handling that event,
// and there to every such component of the object.
class PointerHandler {
 public:
  enum Event : unsigned {
    kDown = 1u << 0,
    kUp = 1u << 1,
    kClick = 1u << 2,
    kBeginDrag = 1u << 3,
    kDrag = 1u << 4,
    kEndDrag = 1u << 5,
    kEnter = 1u << 6,
    kExit = 1u << 7,
  };
  virtual ~PointerHandler() = default;
  virtual unsigned handledEvents() const = 0;
  // Called at press for the component that will take the drag: clearing
  // data.useDragThreshold makes dragging start at once (sliders).
  virtual void OnInitializePotentialDrag(PointerEventData&) {}
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
};

}  // namespace engine
