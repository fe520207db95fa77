/*
 * Opens an SDL window with an OpenGL or OpenGL ES context and keeps its size, fullscreen and
 * minimized state in step with SDL. Create sets everything up in the order SDL needs. After that,
 * PumpEvents is to be called regularly: it updates the window's own state from each event and then
 * passes the event to the listeners. Size changes, from events or from SetFullscreen, go through
 * RefreshSize.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/render/detail/Gl.h"

namespace engine {

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("window: SDL video does not start: {}", SDL_GetError());
    return nullptr;
  }
  // SDL keeps these attributes globally, so the reset clears what an earlier window asked for.
  // They must be set before SDL_CreateWindow, which uses them to choose the pixel format.
  SDL_GL_ResetAttributes();
  if (options.gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!w->window_) {
    Log::Error("window: cannot open a {}x{} window: {}", options.width, options.height,
               SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    Log::Error("window: no {} context: {}", options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core",
               SDL_GetError());
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The context has to be current before SetVsync, as the swap interval applies to the current
  // context, and before glGetString, which may return null without one.
  SDL_GL_MakeCurrent(w->window_, w->context_);
  gl::SetDeviceActive(true);
  w->gles_ = options.gles;
  w->fullscreen_ = options.fullscreen;
  w->SetVsync(options.vsync);
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  w->description_ = fmt::format("{} on {} ({} video)", version ? version : "?",
                                renderer ? renderer : "?", SDL_GetCurrentVideoDriver());
  w->RefreshSize();
  Log::Info("window: {}x{}, {}", w->size_.x, w->size_.y, w->description_);
  return w;
}

Window::~Window() {
  if (context_) {
    // Pending deletes are flushed while the context still exists, and the context goes before the
    // window it was made for.
    gl::FlushDeletes();
    gl::SetDeviceActive(false);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Dispatch(const SDL_Event& e) {
  onEvent_.Emit(e);
}

void Window::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // Only sets a flag; the loop goes on to drain the queue, and listeners receive the quit
        // event too.
        quitRequested_ = true;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN:
            minimized_ = false;
            RefreshSize();
            break;
          // SDL sends SIZE_CHANGED for any size change and adds RESIZED when the change came from
          // outside the program. Handling both just reads the size twice.
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            RefreshSize();
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        // Ignoring repeats stops a held key from switching back and forth.
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) SetFullscreen(!fullscreen_);
        break;
      default:
        break;
    }
    // Comes after the switch so that listeners already see the new size and state. For F11 this
    // means onFullscreenChanged_ fires before the key event itself arrives.
    Dispatch(e);
  }
}

void Window::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warn("window: cannot {} fullscreen: {}", fullscreen ? "enter" : "leave", SDL_GetError());
    return;
  }
  // Compared before the field is overwritten, so asking for the current mode emits nothing. The
  // size is refreshed before the signal, and listeners can rely on it.
  const bool changed = fullscreen_ != fullscreen;
  fullscreen_ = fullscreen;
  RefreshSize();
  if (changed) onFullscreenChanged_.Emit(fullscreen_);
}

void Window::SetVsync(bool vsync) {
  // Adaptive vsync first, then plain; a driver without either runs unsynchronised.
  if (vsync) {
    if (SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0)
      Log::Info("window: no vsync on this driver: {}", SDL_GetError());
  } else {
    SDL_GL_SetSwapInterval(0);
  }
  // Records what was asked for, even when the driver accepted neither interval.
  vsync_ = vsync;
}

// Returns 0 when the display or its rate is unknown, so callers must check before dividing by it.
int Window::refreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

std::string Window::videoDriver() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "";
}

void Window::MakeCurrent() {
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}
void Window::Swap() {
  SDL_GL_SwapWindow(window_);
}

void Window::RefreshSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // The drawable size is in pixels and can exceed the window size on high-DPI displays: an 800x450
  // window at scale 2 gives 1600x900. The window size is only a fallback, and the floor of 1 keeps
  // an aspect ratio computed from size_ from dividing by zero.
  if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
  size_ = {w > 0 ? w : 1, h > 0 ? h : 1};
}

}  // namespace engine
