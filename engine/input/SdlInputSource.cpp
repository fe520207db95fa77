/*
 * Translates SDL events into calls on Input and owns the controller and sensor handles those calls
 * draw on. Events come through the window's event signal or HandleEvent, and both end in
 * Impl::Handle, which scales positions to drawable pixels and passes them on with y still pointing
 * down. BeginFrame polls the drawable size and the accelerometer instead of waiting for events.
 * Impl keeps references to the window and the input, so both must stay alive while this object is
 * in use.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

namespace engine {

struct SdlInputSource::Impl {
  Window& window;
  Input& input;
  Connection listener;
  // True once SDL_InitSubSystem succeeded; the destructor quits the subsystems only then, because
  // SDL counts inits and quits.
  bool subsystems = false;
  // Open controllers in order of connection. The front one drives axes and buttons, so when it is
  // removed the next takes over.
  std::vector<SDL_GameController*> pads;
  SDL_Sensor* accel = nullptr;

  Impl(Window& w, Input& in) : window(w), input(in) {}

  // Mouse coordinates are window points; the input works in drawable pixels.
  glm::vec2 Scale() const {
    // On a high-density display an 800x600 window may have 1600x1200 drawable pixels: the scale is
    // then 2, and a mouse x of 100 becomes 200. A window without size gives 1, which avoids
    // dividing by zero.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window.sdlWindow(), &ww, &wh);
    const glm::ivec2 d = window.size();
    if (ww <= 0 || wh <= 0) return {1.f, 1.f};
    return {float(d.x) / float(ww), float(d.y) / float(wh)};
  }

  void RefreshPads() { input.SetControllerCount(int(pads.size())); }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Key repeats are dropped, so a held key counts as a single press.
        if (!e.key.repeat) input.SetKey(int(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          input.SetMousePosition(glm::vec2(float(e.motion.x), float(e.motion.y)) * Scale());
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;  // SDL's copy of a finger
        // The position goes in before the button, so a press lands where the click happened even
        // without a motion event before it.
        input.SetMousePosition(glm::vec2(float(e.button.x), float(e.button.y)) * Scale());
        const int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                      : e.button.button == SDL_BUTTON_RIGHT  ? 1
                      : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                             : -1;
        if (b >= 0) input.SetMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const glm::ivec2 size = window.size();
        // SDL reports fingers as fractions of the window: x = 0.25 on a drawable 1920 wide is
        // pixel 480. Scale() is therefore not needed here.
        const glm::vec2 p{e.tfinger.x * float(size.x), e.tfinger.y * float(size.y)};
        // Finger ids are unique per touch device only.
        const std::int64_t id =
            std::int64_t(e.tfinger.fingerId) * 31 + std::int64_t(e.tfinger.touchId);
        if (e.type == SDL_FINGERDOWN)
          input.FingerDown(id, p);
        else if (e.type == SDL_FINGERMOTION)
          input.FingerMove(id, p);
        else
          input.FingerUp(id, p);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        // For an added device, which is a device index; for the removed, axis and button events it
        // is an instance id, hence the lookups through the joystick.
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
          pads.push_back(c);
          Log::Info("input: controller \"{}\" connected", SDL_GameControllerName(c));
          RefreshPads();
        }
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        for (std::size_t i = 0; i < pads.size(); ++i) {
          SDL_Joystick* j = SDL_GameControllerGetJoystick(pads[i]);
          if (j && SDL_JoystickInstanceID(j) == e.cdevice.which) {
            SDL_GameControllerClose(pads[i]);
            pads.erase(pads.begin() + std::ptrdiff_t(i));
            Log::Info("input: a controller was disconnected");
            // The erase shifts the later entries down, so the loop must stop here.
            break;
          }
        }
        RefreshPads();
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (IsFirstPad(e.caxis.which) && e.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
          // Full deflection of 32767 becomes 1; a raw LeftY of -16384 (half up) becomes about +0.5
          // after the flip.
          float v = float(e.caxis.value) / 32767.f;
          const auto axis = PadAxis(e.caxis.axis);                        // same order as SDL's
          if (axis == PadAxis::LeftY || axis == PadAxis::RightY) v = -v;  // up is positive
          input.SetPadAxis(axis, v);
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        // The cast relies on PadButton following SDL's button order; buttons numbered from Count
        // upwards are ignored.
        if (IsFirstPad(e.cbutton.which) && e.cbutton.button < int(PadButton::Count))
          input.SetPadButton(PadButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          input.CancelAllTouches();
          // Key releases that happen while another window has focus may not arrive here, so held
          // keys would stick. Code 0 is SDL's unknown scancode and is skipped.
          for (int k = 1; k < Input::kKeyCount; ++k) input.SetKey(k, false);
        }
        break;
      default:
        break;
    }
  }

  bool IsFirstPad(SDL_JoystickID which) const {
    if (pads.empty()) return false;
    SDL_Joystick* j = SDL_GameControllerGetJoystick(pads.front());
    return j && SDL_JoystickInstanceID(j) == which;
  }
};

SdlInputSource::SdlInputSource(Window& window, Input& input)
    : impl_(std::make_unique<Impl>(window, input)) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0) {
    impl_->subsystems = true;
  } else {
    Log::Warn("input: no game controllers or sensors: {}", SDL_GetError());
  }
  if (impl_->subsystems) {
    for (int i = 0; i < SDL_NumSensors(); ++i)
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
        // The first accelerometer that opens is kept; one that fails to open lets the search go
        // on.
        impl_->accel = SDL_SensorOpen(i);
        if (impl_->accel) break;
      }
  }
  input.SetAccelerometer(impl_->accel != nullptr);
  input.SetScreenSize(window.size());
  Impl* impl = impl_.get();
  // Connected last, when the handles and the input are set up. The lambda holds the raw Impl
  // pointer, so the destructor has to disconnect before Impl goes away.
  impl_->listener = window.OnEvent().Connect([impl](const SDL_Event& e) { impl->Handle(e); });
}

SdlInputSource::~SdlInputSource() {
  // Events stop first, then the handles close, and the subsystems they belong to shut down last.
  impl_->listener.Disconnect();
  for (auto* c : impl_->pads) SDL_GameControllerClose(c);
  if (impl_->accel) SDL_SensorClose(impl_->accel);
  if (impl_->subsystems) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void SdlInputSource::HandleEvent(const SDL_Event& event) {
  impl_->Handle(event);
}

void SdlInputSource::BeginFrame(World&) {
  // Read every frame, so a resize reaches the input without handling a window event.
  impl_->input.SetScreenSize(impl_->window.size());
  if (impl_->accel) {
    float v[3] = {0.f, 0.f, 0.f};
    // A failed read sets nothing in this frame. A reading of 4.9 m/s^2 becomes about 0.5 g.
    if (SDL_SensorGetData(impl_->accel, v, 3) == 0) {
      // m/s^2 in the device's frame to g, with x to the right of the screen as held.
      impl_->input.SetAccelerometer(true, glm::vec3(v[0], v[1], v[2]) / SDL_STANDARD_GRAVITY);
    }
  }
}

}  // namespace engine
