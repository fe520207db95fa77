#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class SceneObject;

// Reports the pointer events of a UI object to plain callbacks that receive the object
// (press and release of the race buttons). Each callback is one slot: setting it replaces
// the previous one; an empty callback is skipped. Release goes to the object that was
// pressed, wherever the pointer is let go, and only after a reported press. On an object
// whose Selectable is not interactable, presses, clicks and entries are not reported; a
// press reported before the button was disabled still gets its release, and a listener
// whose object is hidden while held reports the release then, so a held input is never
// left on.
class PointerListener : public Component, public PointerHandler {
 public:
  using Callback = std::function<void(SceneObject&)>;

  // The listener of `object`, added when it has none.
  static PointerListener& Get(SceneObject& object);

  Callback onDown, onUp, onClick, onEnter, onExit;

  unsigned handledEvents() const override { return kDown | kUp | kClick | kEnter | kExit; }
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnDisable() override;

 private:
  bool Blocked() const;
  void Fire(const Callback& cb);

  std::vector<int> held_;  // pointers whose press was reported, awaiting their release
};

}  // namespace engine
