#pragma once

#include <memory>

#include "engine/core/System.h"

union SDL_Event;

namespace engine {

class Input;
class Window;

// Feeds SDL's events into the input state: keys, the mouse (as finger 0 and its buttons),
// touch fingers, game controllers (opened as they are plugged in; the first one counts),
// the accelerometer where there is one, and focus loss (everything let go). Listens to the
// window's event pump and polls the sensor once a frame; add it after the renderer (which
// pumps) and before the Input system.
class SdlInputSource : public System {
 public:
  SdlInputSource(Window& window, Input& input);
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  void HandleEvent(const SDL_Event& event);
  void BeginFrame(World& world) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
