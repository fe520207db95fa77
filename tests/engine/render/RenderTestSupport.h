#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Window.h"

namespace rendertest {

inline std::string AssetsDir() {
  const char* env = std::getenv("NS_ASSETS_DIR");
  return env && *env ? env : std::string(NS_SOURCE_DIR) + "/assets";
}

// A small window under SDL's offscreen driver (Mesa through EGL, no X server), or null when
// this machine cannot make the context; callers then GTEST_SKIP.
inline std::unique_ptr<engine::Window> OffscreenWindow(bool gles = false, int width = 320,
                                                       int height = 240) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowOptions o;
  o.width = width;
  o.height = height;
  o.gles = gles;
  o.vsync = false;
  return engine::Window::Create(o);
}

#define NS_REQUIRE_WINDOW(window, what) \
  if (!(window)) GTEST_SKIP() << "no " what " context on this machine (SDL offscreen driver)"

}  // namespace rendertest
