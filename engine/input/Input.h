#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/System.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse) on the screen. Positions are screen pixels with the origin at
// the bottom-left corner and y pointing up, the same frame the UI canvas uses.
struct Touch {
  int fingerId = 0;  // the mouse is finger 0; SDL fingers take the lowest free id
  glm::vec2 position{0.f};
  glm::vec2 deltaPosition{0.f};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// Game controller axes and buttons (the first connected controller).
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

// The input state of one frame: keys, the "Horizontal" and "Vertical" axes, touches, tilt and
// game controllers. Events (from the SDL event source, the automation runner or tests) may
// arrive at any time; BeginFrame turns them into this frame's state, so "pressed" and
// "released" hold for exactly one frame and a tap shorter than a frame is still seen.
// Owned by the world as a system and provided as a service (world.Service<Input>()).
class Input : public System {
 public:
  Input();
  ~Input() override;

  // ---- keys. Names are SDL key names, case-insensitive ("space", "left", "a", "escape",
  // "return", "left shift", "f1"); "enter" and "esc" are accepted too. Unknown names read
  // as never pressed (logged once).
  static constexpr int kKeyCount = 512;
  // A key code for a name, -1 when unknown. Resolve once and pass the code in hot loops.
  static int KeyCode(std::string_view name);
  bool GetKey(std::string_view name) const { return GetKey(KeyCode(name)); }
  bool GetKeyDown(std::string_view name) const { return GetKeyDown(KeyCode(name)); }
  bool GetKeyUp(std::string_view name) const { return GetKeyUp(KeyCode(name)); }
  bool GetKey(int code) const;
  bool GetKeyDown(int code) const;
  bool GetKeyUp(int code) const;
  bool anyKey() const;

  // ---- axes. "Horizontal": left/A -1, right/D +1; "Vertical": down/S -1, up/W +1. Keys
  // ease towards their target (3 units a second, snapping through 0 on reversal); the
  // controller's left stick or d-pad wins when it is pushed further. Unknown names read 0.
  float GetAxis(std::string_view name) const;
  // The same without easing: -1, 0 or +1 from keys, or the raw stick.
  float GetAxisRaw(std::string_view name) const;

  // ---- touches (the mouse's left button is finger 0)
  int touchCount() const;
  const Touch& GetTouch(int index) const;
  std::span<const Touch> touches() const;
  glm::vec2 mousePosition() const;
  bool GetMouseButton(int button) const;  // 0 left, 1 right, 2 middle
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;

  // ---- tilt. acceleration() is in g with x to the device's right; tilting right gives
  // positive x. Sources, first that applies: an automation override (SetTiltOverride), the
  // accelerometer, the controller's left stick, the Q/E keys (eased like an axis).
  glm::vec3 acceleration() const;
  float tilt() const { return acceleration().x; }
  bool accelerometerPresent() const;

  // ---- game controllers
  int controllerCount() const;
  float GetPadAxis(PadAxis axis) const;  // sticks -1..1 (y up positive), triggers 0..1
  bool GetPadButton(PadButton button) const;
  bool GetPadButtonDown(PadButton button) const;

  // ---- screen. Touch positions are flipped against this height. Headless runs use the
  // canvas reference size.
  glm::ivec2 screenSize() const;
  void SetScreenSize(glm::ivec2 size);

  // ---- feeding. Positions given here are screen pixels with y down (as SDL reports them)
  // unless the name says otherwise.
  void SetKey(int code, bool down);
  // Returns false for an unknown key name.
  bool SetKey(std::string_view name, bool down);
  void SetMouseButton(int button, bool down);
  void SetMousePosition(glm::vec2 pixelsYDown);
  // Fingers by an outside id (SDL's finger id); the state maps them to small finger ids.
  void FingerDown(std::int64_t id, glm::vec2 pixelsYDown);
  void FingerMove(std::int64_t id, glm::vec2 pixelsYDown);
  void FingerUp(std::int64_t id, glm::vec2 pixelsYDown);
  // Every finger and the mouse button let go (focus lost, window hidden).
  void CancelAllTouches();
  void SetAccelerometer(bool present, glm::vec3 g = {0.f, 0.f, 0.f});
  void SetTiltOverride(float x);
  void ClearTiltOverride();
  void SetControllerCount(int count);
  void SetPadAxis(PadAxis axis, float value);
  void SetPadButton(PadButton button, bool down);

  // Applies the events since the previous frame and eases the axes by `realDeltaTime`.
  void Advance(float realDeltaTime);
  // System hook: Advance by the world's real frame time.
  void BeginFrame(World& world) override;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace engine
