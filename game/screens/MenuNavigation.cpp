/*
 * Moves a highlight over the buttons that can be pressed now and clicks them for keyboard and
 * gamepad. Update turns input into one direction per frame, calls Move, then repairs the focus if
 * its button went away or was covered, and last runs Press and Back. The candidates come from a
 * fresh Reachable scan each time, so no list of buttons is kept between frames. The state that
 * lasts is the focused button, the highlight object parented to it, hasFocus_ and the stick's
 * repeat timer.
 */
#include "game/screens/MenuNavigation.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteStore.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {
// Null when the object's transform is not a RectTransform. Move and First use the result unchecked
// because Reachable has already dropped such objects.
engine::RectTransform* Rect(engine::SceneObject& o) {
  return dynamic_cast<engine::RectTransform*>(&o.transform());
}
}  // namespace

// A setting of the wrong type reports an error and ends the reading there, so the settings after
// it keep their current values. Entries in the name lists that are not strings are skipped
// silently.
void MenuNavigation::Configure(const nlohmann::json& s, engine::LoadContext& ctx) {
  Component::Configure(s, ctx);
  if (auto it = s.find("backButtons"); it != s.end()) {
    if (!it->is_array()) return ctx.Error("backButtons must be a list of names");
    // This list has defaults in the header, so an authored one replaces them; the other two lists
    // start empty and are appended to.
    backButtons_.clear();
    for (const auto& v : *it)
      if (v.is_string()) backButtons_.push_back(v.get<std::string>());
  }
  if (auto it = s.find("firstButtons"); it != s.end()) {
    if (!it->is_array()) return ctx.Error("firstButtons must be a list of names");
    for (const auto& v : *it)
      if (v.is_string()) firstButtons_.push_back(v.get<std::string>());
  }
  if (auto it = s.find("closers"); it != s.end()) {
    if (!it->is_array()) return ctx.Error("closers must be a list of [object, button] pairs");
    for (const auto& v : *it) {
      if (!v.is_array() || v.size() != 2 || !v[0].is_string() || !v[1].is_string()) {
        ctx.Error("each closer is [open object name, button name]");
        // A malformed pair drops only itself; the pairs after it are still read.
        continue;
      }
      closers_.emplace_back(v[0].get<std::string>(), v[1].get<std::string>());
    }
  }
  ctx.Read(s, "highlightSprite", highlightSprite_);
}

// Tests each object for being active, having an enabled button and a rect, and winning the press
// at its own centre. A label or picture inside the button may be what takes the press, so a child
// of the button counts as the button. Without an event system the covering test is left out.
std::vector<engine::Button*> MenuNavigation::Reachable(bool disabledToo) {
  std::vector<engine::Button*> out;
  auto* events = world().GetSystem<engine::EventSystem>();
  world().ForEachObject([&](engine::SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    auto* b = o.GetComponent<engine::Button>();
    if (!b || !b->isActiveAndEnabled() || (!disabledToo && !b->interactable())) return;
    auto* r = Rect(o);
    if (!r) return;
    if (events) {
      // Only what a finger at its centre would press: nothing covers it.
      auto* target = events->PressTargetAt(r->screenCenter());
      if (target != &o && !(target && target->IsChildOf(o))) return;
    }
    out.push_back(b);
  });
  return out;
}

// The same centre test as in Reachable, for one button. A press that hits nothing counts as
// covered; with no event system or rect the answer is false, so Update leaves the focus where it
// is.
bool MenuNavigation::Covered(engine::Button& b) {
  auto* events = world().GetSystem<engine::EventSystem>();
  auto* r = Rect(b.sceneObject());
  if (!events || !r) return false;
  engine::SceneObject* target = events->PressTargetAt(r->screenCenter());
  return target != &b.sceneObject() && !(target && target->IsChildOf(b.sceneObject()));
}

// Exact match, first hit in the order of the list, null if there is none. Callers loop over their
// names outside, so the order of the names decides and not the order of the objects.
engine::Button* MenuNavigation::FindReachable(std::string_view name,
                                              const std::vector<engine::Button*>& all) {
  for (auto* b : all)
    if (b->sceneObject().name() == name) return b;
  return nullptr;
}

// Null hides the highlight but keeps the object for reuse. The highlight is built when its Ref is
// empty, on first use or after the object is gone, and otherwise just moves to the new button.
void MenuNavigation::Focus(engine::Button* b) {
  focused_ = engine::Ref<engine::Button>(b);
  hasFocus_ = b != nullptr;
  if (!b) {
    if (auto* h = highlight_.get()) h->SetActive(false);
    return;
  }
  auto* h = highlight_.get();
  if (!h) {
    auto* ui = world().GetSystem<engine::UiSystem>();
    h = &world().CreateObject("NavHighlight", &b->sceneObject(),
                              std::make_unique<engine::RectTransform>());
    auto& img = h->AddComponent<engine::Image>();
    if (ui) img.SetSprite(ui->sprites().Get(highlightSprite_));
    img.SetType(engine::ImageType::Sliced);
    // The highlight lies over the button as its last child, so it must let presses through.
    img.SetRaycastTarget(false);
    img.SetColor(glm::vec4(1.f, 0.62f, 0.15f, 1.f));
    highlight_ = engine::Ref<engine::SceneObject>(h);
  }
  h->transform().SetParent(&b->transform(), false);
  if (auto* r = Rect(*h)) {
    // Stretched to the button's corners plus 14 units in each dimension, so 7 stick out on every
    // side: a 200 by 60 button gets a 214 by 74 frame.
    r->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    r->SetPivot({0.5f, 0.5f});
    r->SetAnchoredPosition({0.f, 0.f});
    r->SetSizeDelta({14.f, 14.f});
  }
  h->transform().SetLocalScale(glm::vec3(1.f));
  h->transform().SetAsLastSibling();
  h->SetActive(true);
}

// Expects a unit vector, since the distances below are projections on it. With no candidate that
// way the focus stays put; there is no wrapping round. If the focused button is no longer among
// the pressable ones, the direction is ignored and First chooses.
void MenuNavigation::Move(glm::vec2 dir) {
  auto all = Reachable();
  if (all.empty()) return Focus(nullptr);
  engine::Button* cur = focused_.get();
  bool curOk = false;
  for (auto* b : all) curOk |= b == cur;
  if (!curOk) return Focus(First(Reachable(true)));
  const glm::vec2 from = Rect(cur->sceneObject())->screenCenter();
  // Buttons within about 60 degrees of the direction come first, so a far button straight
  // ahead wins over a near one off to the side; outside that cone only when nothing is in it.
  engine::Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  bool bestInCone = false;
  for (auto* b : all) {
    if (b == cur) continue;
    const glm::vec2 d = Rect(b->sceneObject())->screenCenter() - from;
    const float along = glm::dot(d, dir);
    // Drops buttons behind the current one and those level with it, within one unit.
    if (along <= 1.f) continue;
    // The 2D cross product gives the sideways distance. Going right, a button at (300, 0) scores
    // 300 inside the cone; one at (50, 100) has 100 across against a limit of 90, so it is outside
    // and loses despite its lower score of 250.
    const float across = std::abs(d.x * dir.y - d.y * dir.x);
    const bool inCone = across <= along * 1.8f;
    const float score = along + across * 2.f;
    if ((inCone && !bestInCone) || (inCone == bestInCone && score < bestScore))
      bestScore = score, best = b, bestInCone = inCone;
  }
  if (best) Focus(best);
}

// Authored names win in their order; otherwise the button nearest the screen's centre is taken,
// the earlier one on a tie. Null only for an empty list.
engine::Button* MenuNavigation::First(const std::vector<engine::Button*>& all) {
  for (const auto& name : firstButtons_)
    if (auto* b = FindReachable(name, all)) return b;
  auto* ui = world().GetSystem<engine::UiSystem>();
  const glm::vec2 screen = ui ? ui->screenSize() : glm::vec2(1280.f, 720.f);
  {
    engine::Button* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (auto* b : all) {
      const float d = glm::length(Rect(b->sceneObject())->screenCenter() - screen * 0.5f);
      if (d < bestD) bestD = d, best = b;
    }
    return best;
  }
}

// Clicks the focused button only if it is still reachable and interactable; otherwise the call
// ends in Move, which picks a focus and clicks nothing. It returns straight after the click,
// because the handler may change the panels and leave the list stale.
void MenuNavigation::Press() {
  auto all = Reachable();
  engine::Button* cur = focused_.get();
  for (auto* b : all)
    if (b == cur) return b->onClick().Invoke();
  Move({0.f, 0.f});  // nothing focused yet: the first press shows the highlight
}

// Makes one click at most. An open list whose close button cannot be reached does not block the
// way: the loop goes on to the next pair and then to the back buttons.
void MenuNavigation::Back() {
  for (const auto& [open, button] : closers_) {
    bool isOpen = false;
    world().ForEachObject([&](engine::SceneObject& x) {
      if (x.name() == open && x.activeInHierarchy()) isOpen = true;
    });
    if (isOpen) {
      auto all = Reachable();
      if (auto* b = FindReachable(button, all)) return b->onClick().Invoke();
    }
  }
  auto all = Reachable();
  for (const auto& name : backButtons_)
    if (auto* b = FindReachable(name, all)) return b->onClick().Invoke();
}

void MenuNavigation::Update() {
  auto* input = world().Service<engine::Input>();
  if (!input) return;
  if (input->touchCount() > 0 && highlight_) {
    if (auto* h = highlight_.get()) h->SetActive(false);
    focused_.reset();
    hasFocus_ = false;
  }
  glm::vec2 dir{0.f};
  // Later tests overwrite earlier ones, so up and right in the same frame give right, and a stick
  // step overrides them all.
  if (input->GetKeyDown("up") || input->GetPadButtonDown(engine::PadButton::DpadUp)) dir = {0, 1};
  if (input->GetKeyDown("down") || input->GetPadButtonDown(engine::PadButton::DpadDown))
    dir = {0, -1};
  if (input->GetKeyDown("left") || input->GetPadButtonDown(engine::PadButton::DpadLeft))
    dir = {-1, 0};
  if (input->GetKeyDown("right") || input->GetPadButtonDown(engine::PadButton::DpadRight))
    dir = {1, 0};
  const glm::vec2 stick{input->GetPadAxis(engine::PadAxis::LeftX),
                        input->GetPadAxis(engine::PadAxis::LeftY)};
  // Unscaled time keeps the repeat going when the game's time scale is 0. A held stick steps at
  // once and then every 0.3 seconds; falling back to 0.6 or less clears the timer, so the next
  // tilt acts immediately.
  stickRepeat_ -= world().time().unscaledDeltaTime();
  if (glm::length(stick) > 0.6f) {
    if (stickRepeat_ <= 0.f) {
      // The larger axis wins and a tie goes to vertical: (0.7, 0.5) becomes (1, 0).
      dir = std::abs(stick.x) > std::abs(stick.y) ? glm::vec2(stick.x > 0 ? 1 : -1, 0)
                                                  : glm::vec2(0, stick.y > 0 ? 1 : -1);
      stickRepeat_ = 0.3f;
    }
  } else {
    stickRepeat_ = 0.f;
  }
  if (dir != glm::vec2(0.f)) Move(dir);
  // The panel under the highlight went (a press opened another, or it was destroyed), or a
  // dialog came over it: follow to what a finger could press now.
  engine::Button* cur = focused_.get();
  // hasFocus_ tells a destroyed button from no focus at all: both leave the Ref empty, but only
  // the first should move the highlight on. After a touch it is false, so the highlight stays
  // hidden.
  if (hasFocus_ && (!cur || !cur->sceneObject().activeInHierarchy() || Covered(*cur))) {
    // Disabled buttons count here, so a button in a short cooldown, such as the menu's Play, can
    // take the highlight before it can be pressed.
    auto all = Reachable(true);
    Focus(all.empty() ? nullptr : First(all));
  }
  // Comes after the focus repair, so the press goes to a button the highlight has already reached.
  if (input->GetKeyDown("return") || input->GetKeyDown("space") ||
      input->GetPadButtonDown(engine::PadButton::A))
    Press();
  if (input->GetKeyDown("escape") || input->GetPadButtonDown(engine::PadButton::B)) Back();
}

}  // namespace game
