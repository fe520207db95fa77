#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
  using EventListener = std::function<void(const SDL_Event&)>;

  // Null, after logging why, when SDL video or the context cannot be made.
  static std::unique_ptr<Window> Create(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Returns an id for RemoveEventListener. Listeners may be added or removed from a listener.
  int AddEventListener(EventListener listener);
  void RemoveEventListener(int id);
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
  // "OpenGL 4.5 (Core Profile) Mesa ..." and the like, for the log.
  const std::string& description() const { return description_; }

  void MakeCurrent();
  void Swap();
  SDL_Window* sdlWindow() const { return window_; }

 private:
  Window() = default;
  void RefreshSize();
  struct Listener {
    int id;
    EventListener fn;
    bool live = true;
  };
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  glm::ivec2 size_{0};
  bool quitRequested_ = false;
  bool minimized_ = false;
  bool fullscreen_ = false;
  bool vsync_ = true;
  bool gles_ = false;
  std::string description_;
  std::vector<std::shared_ptr<Listener>> listeners_;
  int dispatching_ = 0;
  int nextListener_ = 1;
};

}  // namespace engine
