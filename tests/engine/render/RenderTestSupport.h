#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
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

// Runs one frame and returns what it drew (captured before the swap). False if nothing came.
inline bool StepAndCapture(engine::World& world, engine::Renderer& renderer,
                           std::vector<std::uint8_t>& rgba, glm::ivec2& size) {
  // Shared, so a capture still pending after this returns (a frame that drew nothing) is
  // harmless when it fires later.
  struct Shot {
    std::vector<std::uint8_t> px;
    glm::ivec2 size{0};
    bool got = false;
  };
  auto shot = std::make_shared<Shot>();
  renderer.RequestCapture([shot](const std::vector<std::uint8_t>& px, glm::ivec2 s) {
    shot->px = px;
    shot->size = s;
    shot->got = true;
  });
  world.Step(1.0 / 60.0);
  if (!shot->got) return false;
  rgba = std::move(shot->px);
  size = shot->size;
  return true;
}

#define NS_REQUIRE_WINDOW(window, what) \
  if (!(window)) GTEST_SKIP() << "no " what " context on this machine (SDL offscreen driver)"

}  // namespace rendertest
