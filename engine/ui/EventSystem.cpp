/*
 * Keeps one PointerEventData slot per pointer id and turns down, move and up calls into events for
 * scene objects. BeginFrame feeds it from the touches; other callers use the same three methods.
 * The press and drag targets are chosen at pointer down and held in the slot as Refs, while the
 * enter target is worked out again on movement. Send delivers to the components of the chosen
 * object, and PointerUp or SceneUnloading resets the slot.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

using Event = PointerHandler::Event;

// Null if the component is of another type, lacks the event bit or is disabled. Send asks again
// for each component, so one disabled by an earlier handler is skipped.
PointerHandler* AsHandler(Component* c, unsigned event) {
  auto* h = dynamic_cast<PointerHandler*>(c);
  return h && (h->handledEvents() & event) && c->isActiveAndEnabled() ? h : nullptr;
}

// The nearest object from `o` up its parents with an enabled component handling `event`.
SceneObject* FindHandler(SceneObject* o, unsigned event) {
  for (; o; o = o->parent())
    for (const auto& c : o->components())
      if (AsHandler(c.get(), event)) return o;
  return nullptr;
}

// Sends `event` to every component of `o` that handles it. Handlers may add components or
// destroy things: the list is re-read each step and a dead object ends the loop.
void Send(const Ref<SceneObject>& target, unsigned event, PointerEventData& d) {
  for (std::size_t i = 0;; ++i) {
    SceneObject* o = target.get();
    if (!o || i >= o->components().size()) return;
    PointerHandler* h = AsHandler(o->components()[i].get(), event);
    if (!h) continue;
    switch (event) {
      case PointerHandler::kDown:
        h->OnPointerDown(d);
        break;
      case PointerHandler::kUp:
        h->OnPointerUp(d);
        break;
      case PointerHandler::kClick:
        h->OnPointerClick(d);
        break;
      case PointerHandler::kBeginDrag:
        h->OnBeginDrag(d);
        break;
      case PointerHandler::kDrag:
        h->OnDrag(d);
        break;
      case PointerHandler::kEndDrag:
        h->OnEndDrag(d);
        break;
      case PointerHandler::kEnter:
        h->OnPointerEnter(d);
        break;
      case PointerHandler::kExit:
        h->OnPointerExit(d);
        break;
      default:
        break;
    }
  }
}

// Initialize-potential-drag has no event bit of its own: it goes to the drag handlers.
void SendInitDrag(const Ref<SceneObject>& target, PointerEventData& d) {
  for (std::size_t i = 0;; ++i) {
    SceneObject* o = target.get();
    if (!o || i >= o->components().size()) return;
    if (PointerHandler* h = AsHandler(o->components()[i].get(), PointerHandler::kDrag))
      h->OnInitializePotentialDrag(d);
  }
}

}  // namespace

EventSystem::EventSystem(UiSystem& ui, Input* input) : ui_(ui), input_(input) {}

PointerEventData* EventSystem::Slot(int id) {
  if (id < 0 || id >= kMaxPointers) return nullptr;
  return &pointers_[std::size_t(id)];
}

bool EventSystem::IsPointerDown(int id) const {
  return id >= 0 && id < kMaxPointers && pointers_[std::size_t(id)].pressed;
}

const PointerEventData* EventSystem::pointer(int id) const {
  return IsPointerDown(id) ? &pointers_[std::size_t(id)] : nullptr;
}

SceneObject* EventSystem::ObjectAt(glm::vec2 p) {
  Graphic* g = ui_.Raycast(p);
  return g ? &g->sceneObject() : nullptr;
}

// Picks in the same order as PointerDown, a press handler anywhere up the parents before a click
// handler, so the two must change together.
SceneObject* EventSystem::PressTargetAt(glm::vec2 p) {
  SceneObject* hit = ObjectAt(p);
  SceneObject* press = FindHandler(hit, PointerHandler::kDown);
  return press ? press : FindHandler(hit, PointerHandler::kClick);
}

bool EventSystem::IsOverUi(glm::vec2 p) {
  return ui_.Raycast(p) != nullptr;
}

void EventSystem::UpdateEnter(PointerEventData& d, SceneObject* hit) {
  SceneObject* next = FindHandler(hit, PointerHandler::kEnter);
  // Handlers are compared, not graphics, so moving between two children of one enter handler sends
  // nothing.
  if (next == d.pointerEnter.get()) return;
  Ref<SceneObject> old = d.pointerEnter;
  // Stored before sending, so both handlers see the new target in the data; exit goes out before
  // enter.
  d.pointerEnter = next;
  if (old) Send(old, PointerHandler::kExit, d);
  if (next) Send(Ref<SceneObject>(next), PointerHandler::kEnter, d);
}

void EventSystem::PointerDown(int id, glm::vec2 pos) {
  PointerEventData* d = Slot(id);
  if (!d) return;
  // A second press on a held id first cancels the old one, so its target still gets pointer up but
  // no click.
  if (d->pressed) PointerUp(id, d->position, true);
  *d = PointerEventData{};
  d->pointerId = id;
  d->position = d->pressPosition = pos;
  d->pressed = true;
  d->eligibleForClick = true;
  SceneObject* hit = ObjectAt(pos);
  d->rawPointerPress = hit;
  UpdateEnter(*d, hit);
  SceneObject* press = FindHandler(hit, PointerHandler::kDown);
  if (!press) press = FindHandler(hit, PointerHandler::kClick);
  d->pointerPress = press;
  // Searched separately from the press handler, so a press can belong to a child and the drag to
  // its parent.
  d->pointerDrag = FindHandler(hit, PointerHandler::kDrag);
  if (press) Send(d->pointerPress, PointerHandler::kDown, *d);
  if (d->pointerDrag) SendInitDrag(d->pointerDrag, *d);
}

void EventSystem::PointerMove(int id, glm::vec2 pos) {
  PointerEventData* d = Slot(id);
  if (!d || !d->pressed) return;
  d->delta = pos - d->position;
  if (d->delta == glm::vec2(0.f)) return;
  d->position = pos;
  UpdateEnter(*d, ObjectAt(pos));
  // The distance counts from the press point, not the last position. After a press at (100, 100),
  // a move to (106, 100) is 6 pixels and starts nothing; a further move to (106, 108) makes it 10
  // and starts the drag.
  if (d->pointerDrag && !d->dragging &&
      (!d->useDragThreshold || glm::length(pos - d->pressPosition) >= kDragThreshold)) {
    Send(d->pointerDrag, PointerHandler::kBeginDrag, *d);
    d->dragging = true;
    // An object that takes both press and drag keeps its click, even after dragging.
    if (d->pointerPress && d->pointerPress != d->pointerDrag) {
      Send(d->pointerPress, PointerHandler::kUp, *d);
      d->eligibleForClick = false;
      d->pointerPress.reset();
    }
  }
  if (d->dragging && d->pointerDrag) Send(d->pointerDrag, PointerHandler::kDrag, *d);
}

void EventSystem::PointerUp(int id, glm::vec2 pos, bool canceled) {
  PointerEventData* d = Slot(id);
  if (!d || !d->pressed) return;
  d->delta = pos - d->position;
  d->position = pos;
  SceneObject* hit = ObjectAt(pos);
  if (d->pointerPress) Send(d->pointerPress, PointerHandler::kUp, *d);
  SceneObject* clickTarget = FindHandler(hit, PointerHandler::kClick);
  // The click handler is looked up again from the release point, so press and release may hit
  // different children of one button. If the press went to an object without a click handler of
  // its own, no click follows.
  if (!canceled && d->eligibleForClick && d->pointerPress && d->pointerPress.get() == clickTarget)
    Send(d->pointerPress, PointerHandler::kClick, *d);
  if (d->dragging && d->pointerDrag) Send(d->pointerDrag, PointerHandler::kEndDrag, *d);
  // Exit must go out while the slot still knows the entered object; the reset below forgets it.
  UpdateEnter(*d, nullptr);
  *d = PointerEventData{};
}

void EventSystem::CancelAll() {
  for (int id = 0; id < kMaxPointers; ++id)
    if (pointers_[std::size_t(id)].pressed)
      PointerUp(id, pointers_[std::size_t(id)].position, true);
}

void EventSystem::BeginFrame(World&) {
  if (!input_) return;
  for (const Touch& t : input_->touches()) {
    // Ids from 16 up stay with scripts, so a touch cannot disturb a scripted pointer.
    if (t.fingerId >= kScriptPointerBase) continue;
    switch (t.phase) {
      case TouchPhase::Began:
        PointerDown(t.fingerId, t.position);
        break;
      case TouchPhase::Moved:
        PointerMove(t.fingerId, t.position);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
        PointerUp(t.fingerId, t.position);
        break;
      case TouchPhase::Canceled:
        PointerUp(t.fingerId, t.position, true);
        break;
    }
  }
}

void EventSystem::SceneUnloading(World&) {
  // The objects are going: forget the pointers without sending anything to them.
  for (auto& p : pointers_) p = PointerEventData{};
}

}  // namespace engine
