/*
 * Turns pointer events into calls of the object's callback slots. A press puts its pointer id in
 * held_ before onDown runs, and a release is reported only if that id is found there, so a press
 * refused by Blocked() has no release either. Disabling the listener reports the releases still
 * owed.
 */
#include "engine/ui/PointerListener.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"

namespace engine {

PointerListener& PointerListener::Get(SceneObject& object) {
  if (auto* l = object.GetComponent<PointerListener>()) return *l;
  return object.AddComponent<PointerListener>();
}

bool PointerListener::Blocked() const {
  const Selectable* s = sceneObject().GetComponent<Selectable>();
  return s && !s->IsInteractable();
}

void PointerListener::Fire(const Callback& cb) {
  if (!cb) return;
  Callback copy = cb;  // the callback may replace itself
  copy(sceneObject());
}

void PointerListener::OnPointerDown(PointerEventData& data) {
  if (Blocked()) return;
  held_.push_back(data.pointerId);
  Fire(onDown);
}
void PointerListener::OnPointerUp(PointerEventData& data) {
  auto it = std::find(held_.begin(), held_.end(), data.pointerId);
  if (it == held_.end()) return;
  held_.erase(it);
  Fire(onUp);
}
void PointerListener::OnPointerClick(PointerEventData&) {
  if (!Blocked()) Fire(onClick);
}
void PointerListener::OnPointerEnter(PointerEventData&) {
  if (!Blocked()) Fire(onEnter);
}
void PointerListener::OnPointerExit(PointerEventData&) {
  Fire(onExit);
}

void PointerListener::OnDisable() {
  // Hidden while held: the pointer's own release will not reach an inactive object.
  const std::size_t held = held_.size();
  // Emptied before the callbacks run, so a release arriving from inside one finds no id and is not
  // reported twice.
  held_.clear();
  for (std::size_t i = 0; i < held; ++i) Fire(onUp);
}

}  // namespace engine
