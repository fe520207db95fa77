#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/core/Signal.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Nitro Streets";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool resizable = true;
  // An OpenGL ES 3.0 context instead of GL 3.3 core (Android; the ES shader tests).
  bool gles = false;
};

// The game window and its GL context (SDL2 + libepoxy). Owns SDL's video subsystem for its
// lifetime. The event pump handles quit, resize, minimise and F11 (fullscreen) itself and
// passes every event to listeners (input, UI, debug keys) in the order they were added.
class Window {
 public:
  using EventSignal = Signal<const SDL_Event&>;

  // Null, after logging why, when SDL video or the context cannot be made.
  static std::unique_ptr<Window> Create(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Every event, after the window's own handling.
  EventSignal& OnEvent() { return onEvent_; }
  // The fullscreen state after it changed (F11 or SetFullscreen), with the new state.
  Signal<bool>& OnFullscreenChanged() { return onFullscreenChanged_; }
  // Handles every pending event (main thread, once a frame).
  void PumpEvents();
  // Passes an event to the listeners as if SDL had sent it (automation, tests).
  void Dispatch(const SDL_Event& event);

  bool quitRequested() const { return quitRequested_; }
  void ClearQuitRequest() { quitRequested_ = false; }
  // Drawable size in pixels.
  glm::ivec2 size() const { return size_; }
  bool minimized() const { return minimized_; }
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool fullscreen);
  bool vsync() const { return vsync_; }
  void SetVsync(bool vsync);
  bool gles() const { return gles_; }
  // The display's refresh rate in Hz, 0 when unknown (offscreen drivers).
  int refreshRate() const;
  // SDL's video driver ("x11", "wayland", "offscreen" ...).
  std::string videoDriver() const;
  // "OpenGL 4.5 (Core Profile) Mesa ..." and the like, for the log.
  const std::string& description() const { return description_; }

  void MakeCurrent();
  void Swap();
  SDL_Window* sdlWindow() const { return window_; }

 private:
  Window() = default;
  void RefreshSize();
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  glm::ivec2 size_{0};
  bool quitRequested_ = false;
  bool minimized_ = false;
  bool fullscreen_ = false;
  bool vsync_ = true;
  bool gles_ = false;
  std::string description_;
  EventSignal onEvent_;
  Signal<bool> onFullscreenChanged_;
};

}  // namespace engine
