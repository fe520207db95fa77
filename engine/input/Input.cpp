/*
 * Turns device events that arrive at arbitrary moments into a stable picture per frame. The
 * setters record into State, and Advance then publishes what gathered since its last call as held,
 * pressed and released flags, touches and eased axes. A press and release that both fall between
 * two Advance calls therefore still show up. Raw key axes, stick values, mouse position and
 * acceleration inputs are not buffered: their getters see the latest event at once. BeginFrame
 * drives Advance from the world's time.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Also the size of the published touch array, which is filled with one entry per tracked finger
// without a further bounds check.
constexpr int kMaxFingers = 10;
constexpr int kMouseButtons = 3;
constexpr std::int64_t kMouseFinger = INT64_MIN;  // outside id of the mouse's touch
// At 3 per second, a key takes a third of a second to bring its axis from 0 to 1.
constexpr float kAxisSpeed = 3.f;                 // units per second, towards and back to 0
constexpr float kStickDeadZone = 0.15f;

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct KeyName {
  std::string name;
  int code;
};

// Lower-case SDL scancode names, sorted for lookup without allocation.
const std::vector<KeyName>& KeyNames() {
  // Built on the first call and constant afterwards, so later lookups need no lock.
  static const std::vector<KeyName> table = [] {
    std::vector<KeyName> t;
    for (int i = 1; i < SDL_NUM_SCANCODES && i < Input::kKeyCount; ++i) {
      const char* n = SDL_GetScancodeName(SDL_Scancode(i));
      if (n && *n) t.push_back({Lower(n), i});
    }
    t.push_back({"enter", SDL_SCANCODE_RETURN});
    t.push_back({"esc", SDL_SCANCODE_ESCAPE});
    t.push_back({"ctrl", SDL_SCANCODE_LCTRL});
    t.push_back({"shift", SDL_SCANCODE_LSHIFT});
    t.push_back({"alt", SDL_SCANCODE_LALT});
    // SDL names a few keys twice ("Return" is also the rare RETURN2): keep the lower code.
    std::sort(t.begin(), t.end(), [](const KeyName& a, const KeyName& b) {
      return a.name != b.name ? a.name < b.name : a.code < b.code;
    });
    // std::unique keeps the first of equal names, which is the lowest code because the sort breaks
    // ties by code.
    t.erase(std::unique(t.begin(), t.end(),
                        [](const KeyName& a, const KeyName& b) { return a.name == b.name; }),
            t.end());
    return t;
  }();
  return table;
}

// Must give the same order as the sort of the lower-cased table, since KeyCode does a binary
// search with it. On a common prefix the shorter name comes first.
int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    int ca = std::tolower(static_cast<unsigned char>(a[i]));
    int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Stops exactly at the target. The step must not be negative, or the value would drift away from
// it.
float MoveTowards(float v, float target, float step) {
  if (v < target) return std::min(v + step, target);
  return std::max(v - step, target);
}

// Keyboard easing of one axis: towards the raw target, snapping through 0 on reversal.
float Ease(float value, float raw, float dt) {
  if (raw != 0.f) {
    // From 0.6 with raw -1 and dt 0.1, the value drops to 0 and then moves to -0.3 in the same
    // call.
    if (value != 0.f && (raw > 0.f) != (value > 0.f)) value = 0.f;
    return MoveTowards(value, raw, kAxisSpeed * dt);
  }
  return MoveTowards(value, 0.f, kAxisSpeed * dt);
}

// Rescales what lies beyond the dead zone so the output starts at 0 instead of jumping to 0.15: an
// input of 0.575 gives 0.425 / 0.85 = 0.5.
float DeadZone(float v) {
  float a = std::fabs(v);
  if (a < kStickDeadZone) return 0.f;
  float scaled = std::min(1.f, (a - kStickDeadZone) / (1.f - kStickDeadZone));
  return v < 0.f ? -scaled : scaled;
}

struct ButtonSet {
  // `down` follows events as they arrive; the rest describe the current frame.
  std::vector<bool> down, pendingPress, pendingRelease, held, pressed, released;
  explicit ButtonSet(std::size_t n)
      : down(n), pendingPress(n), pendingRelease(n), held(n), pressed(n), released(n) {}
  void Set(std::size_t i, bool d) {
    // Setting the state it already has is ignored, so keyboard auto-repeat does not count as a new
    // press.
    if (i >= down.size() || down[i] == d) return;
    down[i] = d;
    if (d)
      pendingPress[i] = true;
    else
      pendingRelease[i] = true;
  }
  // A tap that began and ended since the last call gives pressed and released both true with held
  // false.
  void Advance() {
    for (std::size_t i = 0; i < down.size(); ++i) {
      pressed[i] = pendingPress[i];
      released[i] = pendingRelease[i];
      held[i] = down[i];
      pendingPress[i] = pendingRelease[i] = false;
    }
  }
};

// A finger goes from beganPending to endedPending to shownEnded, and is erased one frame after its
// end was published.
struct Finger {
  std::int64_t outsideId = 0;
  int fingerId = 0;
  glm::vec2 pos{0.f};        // y down, as reported
  glm::vec2 lastFrame{0.f};  // y down, position shown in the previous frame
  bool beganPending = false;
  bool endedPending = false;
  bool shownEnded = false;  // the Ended phase was shown: drop at the next frame
  bool canceled = false;
};

}  // namespace

struct Input::State {
  ButtonSet keys{kKeyCount};
  ButtonSet mouse{kMouseButtons};
  ButtonSet pad{std::size_t(PadButton::Count)};
  std::array<float, std::size_t(PadAxis::Count)> padAxes{};
  int controllers = 0;
  glm::vec2 mousePos{0.f};  // y down
  std::vector<Finger> fingers;
  std::array<Touch, kMaxFingers> touches{};
  int touchCount = 0;
  float hEased = 0.f, vEased = 0.f, tiltEased = 0.f;
  bool accelPresent = false;
  glm::vec3 accel{0.f};
  bool tiltOverridden = false;
  float tiltOverride = 0.f;
  glm::ivec2 screen{1280, 720};
  // Resolved once: the keys behind the axes.
  int left, right, up, down, a, d, w, s, q, e;

  State() {
    fingers.reserve(kMaxFingers);
    left = SDL_SCANCODE_LEFT;
    right = SDL_SCANCODE_RIGHT;
    up = SDL_SCANCODE_UP;
    down = SDL_SCANCODE_DOWN;
    a = SDL_SCANCODE_A;
    d = SDL_SCANCODE_D;
    w = SDL_SCANCODE_W;
    s = SDL_SCANCODE_S;
    q = SDL_SCANCODE_Q;
    e = SDL_SCANCODE_E;
  }

  // Reads the live state rather than held, so the axes follow events even between two Advance
  // calls.
  bool Key(int c) const { return keys.down[std::size_t(c)]; }
  // Two keys for one direction count once, and opposite directions cancel to 0.
  float RawH() const { return float(Key(right) || Key(d)) - float(Key(left) || Key(a)); }
  float RawV() const { return float(Key(up) || Key(w)) - float(Key(down) || Key(s)); }
  float StickH() const {
    float dpad = float(pad.down[std::size_t(PadButton::DpadRight)]) -
                 float(pad.down[std::size_t(PadButton::DpadLeft)]);
    // A pressed d-pad direction overrides the stick; with both or neither pressed the stick
    // decides.
    return dpad != 0.f ? dpad : DeadZone(padAxes[std::size_t(PadAxis::LeftX)]);
  }
  float StickV() const {
    float dpad = float(pad.down[std::size_t(PadButton::DpadUp)]) -
                 float(pad.down[std::size_t(PadButton::DpadDown)]);
    return dpad != 0.f ? dpad : DeadZone(padAxes[std::size_t(PadAxis::LeftY)]);
  }

  // Skips fingers that have already ended, so an outside id reused before its old touch is erased
  // starts a new one.
  Finger* FindFinger(std::int64_t id) {
    for (auto& f : fingers)
      if (f.outsideId == id && !f.endedPending && !f.shownEnded) return &f;
    return nullptr;
  }
  // Ended fingers keep their id until erased. With 0 and 2 taken this returns 1, and since Down
  // checks the limit first, ids stay below kMaxFingers.
  int LowestFreeId() const {
    for (int id = 0;; ++id) {
      bool used = false;
      for (auto& f : fingers) used = used || f.fingerId == id;
      if (!used) return id;
    }
  }
  void Down(std::int64_t id, glm::vec2 p) {
    if (FindFinger(id)) return;  // a repeated down keeps the touch
    // A finger over the limit is dropped, and its later moves and up find no match and do nothing.
    if (fingers.size() >= std::size_t(kMaxFingers)) return;
    Finger f;
    f.outsideId = id;
    f.fingerId = LowestFreeId();
    f.pos = f.lastFrame = p;
    f.beganPending = true;
    fingers.push_back(f);
  }
  void Move(std::int64_t id, glm::vec2 p) {
    if (Finger* f = FindFinger(id)) f->pos = p;
  }
  void Up(std::int64_t id, glm::vec2 p, bool canceled) {
    if (Finger* f = FindFinger(id)) {
      f->pos = p;
      f->endedPending = true;
      f->canceled = canceled;
    }
  }

  // Converts between y down and y up: on a 720 high screen, y 100 becomes 620.
  glm::vec2 Flip(glm::vec2 p) const { return {p.x, float(screen.y) - p.y}; }

  void AdvanceTouches() {
    // Runs before publishing so that an end phase is visible for exactly one frame.
    std::erase_if(fingers, [](const Finger& f) { return f.shownEnded; });
    touchCount = 0;
    for (auto& f : fingers) {
      Touch& t = touches[std::size_t(touchCount++)];
      t.fingerId = f.fingerId;
      t.position = Flip(f.pos);
      // Movement that came before the first showing is folded into the position with a zero delta.
      // A quick tap thus takes two frames, Began and then Ended.
      if (f.beganPending) {
        t.phase = TouchPhase::Began;
        t.deltaPosition = {0.f, 0.f};
        f.beganPending = false;
        // An up that came with the down is shown in the next frame.
      } else {
        glm::vec2 delta = f.pos - f.lastFrame;
        // Only the sign of y changes here, because the screen height cancels out in a difference.
        t.deltaPosition = {delta.x, -delta.y};
        if (f.endedPending) {
          t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
          f.shownEnded = true;
        } else {
          t.phase = (delta.x != 0.f || delta.y != 0.f) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
      }
      f.lastFrame = f.pos;
    }
  }
};

Input::Input() : s_(std::make_unique<State>()) {}
Input::~Input() = default;

int Input::KeyCode(std::string_view name) {
  const auto& t = KeyNames();
  auto it = std::lower_bound(t.begin(), t.end(), name, [](const KeyName& k, std::string_view n) {
    return CompareNoCase(k.name, n) < 0;
  });
  // lower_bound gives the first name not less than the one asked for, so equality still has to be
  // checked.
  if (it != t.end() && CompareNoCase(it->name, name) == 0) return it->code;
  static std::mutex m;
  static std::set<std::string, std::less<>> warned;
  // Guards the set of names already reported; each spelling is logged once.
  std::lock_guard lock(m);
  if (warned.insert(std::string(name)).second) Log::Warn("input: unknown key name \"{}\"", name);
  return -1;
}

bool Input::GetKey(int code) const {
  // The lower bound also rejects the -1 that KeyCode returns for an unknown name.
  return code > 0 && code < kKeyCount && s_->keys.held[std::size_t(code)];
}
bool Input::GetKeyDown(int code) const {
  return code > 0 && code < kKeyCount && s_->keys.pressed[std::size_t(code)];
}
bool Input::GetKeyUp(int code) const {
  return code > 0 && code < kKeyCount && s_->keys.released[std::size_t(code)];
}
// Counts keyboard and mouse buttons but not pad buttons.
bool Input::anyKey() const {
  return std::find(s_->keys.held.begin(), s_->keys.held.end(), true) != s_->keys.held.end() ||
         std::find(s_->mouse.held.begin(), s_->mouse.held.end(), true) != s_->mouse.held.end();
}

float Input::GetAxis(std::string_view name) const {
  float keys, stick;
  if (name == "Horizontal") {
    keys = s_->hEased;
    stick = s_->StickH();
  } else if (name == "Vertical") {
    keys = s_->vEased;
    stick = s_->StickV();
  } else {
    return 0.f;
  }
  // The larger magnitude wins with its sign kept: keys 0.4 and stick -0.7 give -0.7. A tie goes to
  // the keys.
  return std::fabs(stick) > std::fabs(keys) ? stick : keys;
}

float Input::GetAxisRaw(std::string_view name) const {
  float keys, stick;
  if (name == "Horizontal") {
    keys = s_->RawH();
    stick = s_->StickH();
  } else if (name == "Vertical") {
    keys = s_->RawV();
    stick = s_->StickV();
  } else {
    return 0.f;
  }
  return std::fabs(stick) > std::fabs(keys) ? stick : keys;
}

int Input::touchCount() const {
  return s_->touchCount;
}
// The index must be below touchCount(). The reference points into storage that the next Advance
// overwrites.
const Touch& Input::GetTouch(int index) const {
  assert(index >= 0 && index < s_->touchCount);
  return s_->touches[std::size_t(index)];
}
std::span<const Touch> Input::touches() const {
  return {s_->touches.data(), std::size_t(s_->touchCount)};
}
glm::vec2 Input::mousePosition() const {
  return s_->Flip(s_->mousePos);
}
bool Input::GetMouseButton(int b) const {
  return b >= 0 && b < kMouseButtons && s_->mouse.held[std::size_t(b)];
}
bool Input::GetMouseButtonDown(int b) const {
  return b >= 0 && b < kMouseButtons && s_->mouse.pressed[std::size_t(b)];
}
bool Input::GetMouseButtonUp(int b) const {
  return b >= 0 && b < kMouseButtons && s_->mouse.released[std::size_t(b)];
}

// Sources in order of priority: the override, a real accelerometer, the left stick, then the eased
// Q/E keys. The simulated ones tilt x only and keep z at -1.
glm::vec3 Input::acceleration() const {
  if (s_->tiltOverridden) return {s_->tiltOverride, 0.f, -1.f};
  if (s_->accelPresent) return s_->accel;
  float stick = s_->controllers > 0 ? DeadZone(s_->padAxes[std::size_t(PadAxis::LeftX)]) : 0.f;
  if (stick != 0.f) return {stick, 0.f, -1.f};
  return {s_->tiltEased, 0.f, -1.f};
}
bool Input::accelerometerPresent() const {
  return s_->accelPresent;
}

int Input::controllerCount() const {
  return s_->controllers;
}
// Returns the clamped value without the dead zone that the axis getters apply.
float Input::GetPadAxis(PadAxis axis) const {
  return axis < PadAxis::Count ? s_->padAxes[std::size_t(axis)] : 0.f;
}
bool Input::GetPadButton(PadButton b) const {
  return b < PadButton::Count && s_->pad.held[std::size_t(b)];
}
bool Input::GetPadButtonDown(PadButton b) const {
  return b < PadButton::Count && s_->pad.pressed[std::size_t(b)];
}

glm::ivec2 Input::screenSize() const {
  return s_->screen;
}
void Input::SetScreenSize(glm::ivec2 size) {
  // An empty size is ignored and the last valid one stays, since Flip depends on the height.
  if (size.x > 0 && size.y > 0) s_->screen = size;
}

void Input::SetKey(int code, bool down) {
  if (code > 0 && code < kKeyCount) s_->keys.Set(std::size_t(code), down);
}
bool Input::SetKey(std::string_view name, bool down) {
  int code = KeyCode(name);
  if (code < 0) return false;
  SetKey(code, down);
  return true;
}
void Input::SetMouseButton(int button, bool down) {
  if (button < 0 || button >= kMouseButtons) return;
  s_->mouse.Set(std::size_t(button), down);
  // The first button doubles as a touch at the last known mouse position, so the position has to
  // be set before the button.
  if (button == 0) {
    if (down)
      s_->Down(kMouseFinger, s_->mousePos);
    else
      s_->Up(kMouseFinger, s_->mousePos, false);
  }
}
void Input::SetMousePosition(glm::vec2 p) {
  s_->mousePos = p;
  // Has an effect only while the mouse's touch is down, as Move ignores unknown ids.
  s_->Move(kMouseFinger, p);
}
void Input::FingerDown(std::int64_t id, glm::vec2 p) {
  s_->Down(id, p);
}
void Input::FingerMove(std::int64_t id, glm::vec2 p) {
  s_->Move(id, p);
}
void Input::FingerUp(std::int64_t id, glm::vec2 p) {
  s_->Up(id, p, false);
}
// A touch not yet shown still appears as Began first and as Canceled a frame later. Mouse buttons
// are released too, so a real button up arriving afterwards changes nothing.
void Input::CancelAllTouches() {
  for (auto& f : s_->fingers)
    if (!f.endedPending && !f.shownEnded) {
      f.endedPending = true;
      f.canceled = true;
    }
  for (int b = 0; b < kMouseButtons; ++b) s_->mouse.Set(std::size_t(b), false);
}
void Input::SetAccelerometer(bool present, glm::vec3 g) {
  s_->accelPresent = present;
  s_->accel = g;
}
void Input::SetTiltOverride(float x) {
  s_->tiltOverridden = true;
  s_->tiltOverride = x;
}
void Input::ClearTiltOverride() {
  s_->tiltOverridden = false;
}
void Input::SetControllerCount(int count) {
  s_->controllers = std::max(0, count);
  // Without this a deflected stick would keep steering after the last pad is gone. Going through
  // Set gives buttons still down a normal release.
  if (s_->controllers == 0) {
    s_->padAxes.fill(0.f);
    for (std::size_t b = 0; b < std::size_t(PadButton::Count); ++b) s_->pad.Set(b, false);
  }
}
void Input::SetPadAxis(PadAxis axis, float value) {
  if (axis < PadAxis::Count) s_->padAxes[std::size_t(axis)] = std::clamp(value, -1.f, 1.f);
}
void Input::SetPadButton(PadButton b, bool down) {
  if (b < PadButton::Count) s_->pad.Set(std::size_t(b), down);
}

void Input::Advance(float dt) {
  State& s = *s_;
  s.keys.Advance();
  s.mouse.Advance();
  s.pad.Advance();
  s.AdvanceTouches();
  // A negative step would push the eased values away from their targets.
  dt = std::max(0.f, dt);
  s.hEased = Ease(s.hEased, s.RawH(), dt);
  s.vEased = Ease(s.vEased, s.RawV(), dt);
  s.tiltEased = Ease(s.tiltEased, float(s.Key(s.e)) - float(s.Key(s.q)), dt);
}

void Input::BeginFrame(World& world) {
  // Unscaled time keeps the easing speed independent of any game time scaling.
  Advance(world.time().unscaledDeltaTime());
}

}  // namespace engine
