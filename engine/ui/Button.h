#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A button: a click (press and release on it) runs onClick's listeners in the order they
// were added, while it is interactable.
class Button : public Selectable {
 public:
  UiEvent<>& onClick() { return onClick_; }

  unsigned handledEvents() const override { return kDown | kUp | kClick; }
  void OnPointerClick(PointerEventData& data) override;

 private:
  UiEvent<> onClick_;
};

}  // namespace engine
