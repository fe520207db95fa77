/*
 * Turns automation script commands into pointer, key, controller and tilt input, and into checks
 * on scene objects. Each command is a lambda that reports Done, Failed or Running; after Running
 * it is called again, and call.first() tells the opening call from the later ones. The input
 * commands share one state object, which remembers held presses and the current drag between
 * calls, while the expect commands capture nothing and finish in a single call. Pointer commands
 * first go through TouchPoint, so an element a finger could not reach fails the command before any
 * press is sent.
 */
#include "engine/ui/UiCommands.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "engine/automation/ScriptCall.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Click and drag each own a fixed pointer id, and press hands out ids from kDragPointer + 1
// upwards. That keeps a held press alive while a click or drag runs beside it.
constexpr int kClickPointer = EventSystem::kScriptPointerBase;
constexpr int kDragPointer = EventSystem::kScriptPointerBase + 1;
// Number of move steps in a drag. The press comes one call before them and the release one call
// after, so a drag takes 12 calls in all.
constexpr int kDragFrames = 10;
// Far past any canvas (its reference size is a few thousand units).
constexpr double kMostDrag = 100000.0;

// Returns false for any other word and leaves `out` as it was, so a caller's default survives.
bool ParseBool(std::string_view s, bool& out) {
  if (s == "true" || s == "yes")
    out = true;
  else if (s == "false" || s == "no")
    out = false;
  else
    return false;
  return true;
}

// Lives as long as a command lambda holds the shared_ptr. The three references are not owned: the
// systems behind them must outlive the registered commands.
struct Shared {
  UiSystem& ui;
  EventSystem& events;
  Input& input;
  // Keyed by the path text as the script wrote it, so release must spell the path the same way
  // press did. The transparent comparator lets find take the argument without building a string.
  std::map<std::string, int, std::less<>> held;  // PATH -> pointer id of a press
  // Screen pixels. Click also keeps its press point in dragFrom, so a click and a drag must not
  // overlap in time.
  glm::vec2 dragFrom{0.f}, dragBy{0.f};
};

// The object of a PATH argument, or a recorded failure.
SceneObject* Resolve(ScriptCall& call, std::size_t arg) {
  SceneObject* o = call.world().Find(call.arg(arg));
  if (!o) call.Fail(fmt::format("{}: no object at {}", call.name(), call.arg(arg)));
  return o;
}

// Where a finger would touch PATH: the centre of its rectangle, checked to be visible
// there (the topmost element at that point is PATH or lies inside it, or PATH takes its
// press).
bool TouchPoint(ScriptCall& call, Shared& s, glm::vec2& point) {
  SceneObject* o = Resolve(call, 0);
  if (!o) return false;
  const std::string path(call.arg(0));
  if (!o->activeInHierarchy()) {
    call.Fail(fmt::format("{} {}: the object is not active", call.name(), path));
    return false;
  }
  auto* rt = RectTransform::Of(o->transform());
  if (!rt) {
    call.Fail(fmt::format("{} {}: not a UI element (no RectTransform)", call.name(), path));
    return false;
  }
  // Lay out before reading the centre: objects changed or activated since the last layout would
  // otherwise give an old position.
  s.ui.LayoutAll();
  point = rt->screenCenter();
  SceneObject* hit = s.events.ObjectAt(point);
  SceneObject* target = s.events.PressTargetAt(point);
  // A hit on a descendant counts because a label or icon inside a button is usually what lies on
  // top. The press target is compared as well, for an element that receives the press although
  // another object is the one hit.
  if (hit == o || (hit && hit->IsChildOf(*o)) || target == o) return true;
  call.Fail(fmt::format("{} {}: at ({:.0f}, {:.0f}) the finger lands on {}", call.name(), path,
                        point.x, point.y, hit ? hit->Path() : "nothing that takes touches"));
  return false;
}

// Takes the nearest canvas, starting with the object itself and going up through its parents; 1
// when there is none, which makes canvas units equal to pixels.
float CanvasScaleOf(SceneObject& o) {
  for (SceneObject* p = &o; p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) return c->scaleFactor();
  return 1.f;
}

}  // namespace

void AddUiCommands(ScriptRunner& runner, UiSystem& ui, EventSystem& events, Input& input) {
  auto s = std::make_shared<Shared>(Shared{ui, events, input, {}, {}, {}});

  runner.AddCommand("click", [s](ScriptCall& call) {
    if (call.first()) {
      if (!call.ArgCount(1, 1)) return ScriptStatus::Failed;
      glm::vec2 p;
      if (!TouchPoint(call, *s, p)) return ScriptStatus::Failed;
      s->events.PointerDown(kClickPointer, p);
      s->dragFrom = p;
      return ScriptStatus::Running;
    }
    // Second call: the finger lifts at the stored press point, even if the element has moved
    // since.
    s->events.PointerUp(kClickPointer, s->dragFrom);
    return ScriptStatus::Done;
  });

  runner.AddCommand("press", [s](ScriptCall& call) {
    if (!call.ArgCount(1, 1)) return ScriptStatus::Failed;
    const std::string path(call.arg(0));
    if (s->held.count(path)) return call.Fail(fmt::format("press {}: already held", path));
    // Finds the lowest free id: each pass scans all held presses and moves on by one if the
    // candidate is taken. With kDragPointer + 1 and + 2 held, two passes advance and the third
    // settles on + 3. An id freed by release is handed out again.
    int id = kDragPointer + 1;
    for (bool used = true; used && id < EventSystem::kMaxPointers;) {
      used = false;
      for (auto& [p, i] : s->held) used = used || i == id;
      if (used) ++id;
    }
    if (id >= EventSystem::kMaxPointers) return call.Fail("press: too many objects held at once");
    glm::vec2 p;
    if (!TouchPoint(call, *s, p)) return ScriptStatus::Failed;
    s->events.PointerDown(id, p);
    // Recorded only after TouchPoint has succeeded, so a failed press leaves nothing to release
    // and can be tried again.
    s->held[path] = id;
    return ScriptStatus::Done;
  });

  runner.AddCommand("release", [s](ScriptCall& call) {
    if (!call.ArgCount(1, 1)) return ScriptStatus::Failed;
    auto it = s->held.find(call.arg(0));
    if (it == s->held.end())
      return call.Fail(fmt::format("release {}: it was not pressed", call.arg(0)));
    // Copy the id before erasing, as erase invalidates the iterator.
    const int id = it->second;
    s->held.erase(it);
    const PointerEventData* d = s->events.pointer(id);
    // Lifts at the pointer's last known position. If the event system has no such pointer, there
    // is nothing to lift and the command still succeeds.
    if (d) s->events.PointerUp(id, d->position);
    return ScriptStatus::Done;
  });

  runner.AddCommand("drag", [s](ScriptCall& call) {
    if (call.first()) {
      double dx = 0, dy = 0;
      if (!call.ArgCount(3, 3) || !call.NumberArg(1, dx) || !call.NumberArg(2, dy))
        return ScriptStatus::Failed;
      // Both limits are inclusive and are checked before the press, so a refused drag sends no
      // pointer event.
      if (std::fabs(dx) > kMostDrag || std::fabs(dy) > kMostDrag)
        return call.Fail(
            fmt::format("drag {}: expected DX and DY of at most {} canvas units, found {} {}",
                        call.arg(0), kMostDrag, call.arg(1), call.arg(2)));
      glm::vec2 p;
      if (!TouchPoint(call, *s, p)) return ScriptStatus::Failed;
      // Find cannot return null here, because TouchPoint has just resolved the same path.
      const float scale = CanvasScaleOf(*call.world().Find(call.arg(0)));
      s->dragFrom = p;
      // Canvas units become pixels once, at the start: DX 200 on a canvas with scale 1.5 gives a
      // travel of 300 pixels.
      s->dragBy = glm::vec2(float(dx), float(dy)) * scale;
      s->events.PointerDown(kDragPointer, p);
      call.counter() = 0;
      return ScriptStatus::Running;
    }
    // Steps 1 to 10 move and step 11 releases. For a travel of 300 pixels, step 1 is at +30 and
    // step 10 at +300; the min keeps step 11 at +300 too, so the release happens where the last
    // move ended.
    const std::int64_t step = ++call.counter();
    const glm::vec2 at =
        s->dragFrom +
        s->dragBy * (float(std::min<std::int64_t>(step, kDragFrames)) / float(kDragFrames));
    if (step <= kDragFrames) {
      s->events.PointerMove(kDragPointer, at);
      return ScriptStatus::Running;
    }
    s->events.PointerUp(kDragPointer, at);
    return ScriptStatus::Done;
  });

  runner.AddCommand("key", [s](ScriptCall& call) {
    if (!call.ArgCount(2, 3)) return ScriptStatus::Failed;
    const std::string_view dir = call.arg(0);
    if (dir != "down" && dir != "up")
      return call.Fail(fmt::format("key: expected down or up, found {}", dir));
    // Key names may be two words ("left shift").
    const std::string name = call.JoinArgs(1);
    if (!s->input.SetKey(name, dir == "down"))
      return call.Fail(fmt::format("key {}: unknown key name \"{}\"", dir, name));
    return ScriptStatus::Done;
  });

  // A controller's buttons by SDL's names and its left stick; the first use connects one.
  runner.AddCommand("pad", [s](ScriptCall& call) {
    // The index in this table is cast to PadButton below, so the order must match that enum. The
    // static_assert checks only the number of entries, not their order.
    static constexpr const char* kButtons[] = {"a",
                                               "b",
                                               "x",
                                               "y",
                                               "back",
                                               "guide",
                                               "start",
                                               "leftstick",
                                               "rightstick",
                                               "leftshoulder",
                                               "rightshoulder",
                                               "dpup",
                                               "dpdown",
                                               "dpleft",
                                               "dpright"};
    static_assert(std::size(kButtons) == std::size_t(PadButton::Count));
    // Accepts the argument counts of both forms; each form then checks its own exact count, three
    // for stick and two for down or up.
    if (!call.ArgCount(2, 3)) return ScriptStatus::Failed;
    const std::string_view what = call.arg(0);
    if (s->input.controllerCount() == 0) s->input.SetControllerCount(1);
    if (what == "stick") {
      double x = 0, y = 0;
      if (!call.ArgCount(3, 3) || !call.NumberArg(1, x) || !call.NumberArg(2, y))
        return ScriptStatus::Failed;
      // Both values are read and checked before either axis is set, so a bad Y does not leave a
      // new X behind.
      if (std::fabs(x) > 1.0 || std::fabs(y) > 1.0)
        return call.Fail(fmt::format("pad stick: expected X and Y from -1 to 1, found {} {}",
                                     call.arg(1), call.arg(2)));
      s->input.SetPadAxis(PadAxis::LeftX, float(x));
      s->input.SetPadAxis(PadAxis::LeftY, float(y));
      return ScriptStatus::Done;
    }
    if (what != "down" && what != "up")
      return call.Fail(
          fmt::format("pad: expected down NAME, up NAME or stick X Y, found {}", what));
    if (!call.ArgCount(2, 2)) return ScriptStatus::Failed;
    for (std::size_t b = 0; b < std::size(kButtons); ++b)
      if (call.arg(1) == kButtons[b]) {
        s->input.SetPadButton(PadButton(b), what == "down");
        return ScriptStatus::Done;
      }
    return call.Fail(
        fmt::format("pad {}: unknown button \"{}\" (a, b, x, y, back, start, dpup, "
                    "dpdown, dpleft, dpright, ...)",
                    what, call.arg(1)));
  });

  runner.AddCommand("tilt", [s](ScriptCall& call) {
    if (!call.ArgCount(1, 1)) return ScriptStatus::Failed;
    // Tested before the number is parsed, since "off" is a valid word here and not a number.
    if (call.arg(0) == "off") {
      s->input.ClearTiltOverride();
      return ScriptStatus::Done;
    }
    double x = 0;
    if (!call.NumberArg(0, x)) return ScriptStatus::Failed;
    if (x < -1.0 || x > 1.0)
      return call.Fail(fmt::format("tilt: expected a value from -1 to 1, found {}", call.arg(0)));
    s->input.SetTiltOverride(float(x));
    return ScriptStatus::Done;
  });

  runner.AddCommand("expect text", [](ScriptCall& call) {
    if (!call.ArgCount(2, 2)) return ScriptStatus::Failed;
    SceneObject* o = Resolve(call, 0);
    if (!o) return ScriptStatus::Failed;
    // A label on the object itself wins over one below it. The text is compared once, at the
    // moment of the call, with no waiting for it to change.
    Text* t = o->GetComponent<Text>();
    if (!t) t = o->GetComponentInChildren<Text>(false);
    if (!t) return call.Fail(fmt::format("expect text {}: no text label there", call.arg(0)));
    if (t->text() != call.arg(1))
      return call.Fail(fmt::format("expect text {}: expected {}, found {}", call.arg(0),
                                   ScriptCall::Quote(call.arg(1)), ScriptCall::Quote(t->text())));
    return ScriptStatus::Done;
  });

  runner.AddCommand("expect active", [](ScriptCall& call) {
    if (!call.ArgCount(1, 2)) return ScriptStatus::Failed;
    bool want = true;
    if (call.argCount() == 2 && !ParseBool(call.arg(1), want))
      return call.Fail(fmt::format("expect active: expected true or false, found {}", call.arg(1)));
    // Uses Find and not Resolve because a missing object counts as inactive: "expect active PATH
    // false" passes when nothing exists at PATH.
    SceneObject* o = call.world().Find(call.arg(0));
    const bool active = o && o->activeInHierarchy();
    if (active != want)
      return call.Fail(fmt::format("expect active {}: expected {}, found {}", call.arg(0),
                                   want ? "active" : "inactive",
                                   !o       ? "no such object"
                                   : active ? "active"
                                            : "inactive"));
    return ScriptStatus::Done;
  });

  runner.AddCommand("expect interactable", [](ScriptCall& call) {
    if (!call.ArgCount(1, 2)) return ScriptStatus::Failed;
    bool want = true;
    if (call.argCount() == 2 && !ParseBool(call.arg(1), want))
      return call.Fail(
          fmt::format("expect interactable: expected true or false, found {}", call.arg(1)));
    // Unlike expect active, a missing object fails here even when false is expected. The
    // Selectable must sit on the object itself; children are not searched.
    SceneObject* o = Resolve(call, 0);
    if (!o) return ScriptStatus::Failed;
    const Selectable* sel = o->GetComponent<Selectable>();
    if (!sel)
      return call.Fail(
          fmt::format("expect interactable {}: no button or slider there", call.arg(0)));
    const bool now = sel->IsInteractable();
    if (now != want)
      return call.Fail(fmt::format("expect interactable {}: expected {}, found {}", call.arg(0),
                                   want ? "interactable" : "not interactable",
                                   now ? "interactable" : "not interactable"));
    return ScriptStatus::Done;
  });
}

}  // namespace engine
