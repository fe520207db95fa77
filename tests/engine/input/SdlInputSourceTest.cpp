/*
 * Passes hand-made SDL events through a real window's Dispatch and reads the outcome from an
 * Input. The source sits between them, translating events and coordinates, and Advance must follow
 * before the result can be seen. Tests are skipped where no window can be made.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Window.h"

namespace {

using engine::Input;

// SDL's events as the window's pump hands them over (SDL's offscreen video driver).
struct SdlEvents : ::testing::Test {
  std::unique_ptr<engine::Window> window;
  Input input;
  std::unique_ptr<engine::SdlInputSource> source;
  void SetUp() override {
    // The last argument of 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions o;
    o.width = 800;
    o.height = 600;
    o.vsync = false;
    window = engine::Window::Create(o);
    // Skipping returns from SetUp with source still null; TearDown then resets empty pointers,
    // which does nothing.
    if (!window) GTEST_SKIP() << "no window (SDL offscreen driver)";
    source = std::make_unique<engine::SdlInputSource>(*window, input);
  }
  void TearDown() override {
    // The source was built on a reference to the window, so it goes first.
    source.reset();
    window.reset();
  }
  void Send(SDL_Event e) { window->Dispatch(e); }
};

TEST_F(SdlEvents, KeysWithoutRepeatsAndFocusLossLetsGo) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_LEFT;
  Send(e);
  input.Advance(0.016f);
  EXPECT_TRUE(input.GetKeyDown("left"));
  e.key.repeat = 1;  // held keys repeat: not a new press
  Send(e);
  input.Advance(0.016f);
  EXPECT_FALSE(input.GetKeyDown("left"));
  EXPECT_TRUE(input.GetKey("left"));
  // No key-up need arrive once focus is gone, so a held key would stay down if this event did not
  // release it.
  SDL_Event f{};
  f.type = SDL_WINDOWEVENT;
  f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(f);
  input.Advance(0.016f);
  EXPECT_FALSE(input.GetKey("left"));
  EXPECT_TRUE(input.GetKeyUp("left"));
}

TEST_F(SdlEvents, MouseIsFingerZeroAndSdlsCopiesOfFingersAreIgnored) {
  const glm::ivec2 size = window->size();
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  e.button.x = 100;
  e.button.y = 50;
  Send(e);
  input.Advance(0.016f);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  // Window points scale to drawable pixels; y is flipped to point up.
  const float sx = float(size.x) / 800.f, sy = float(size.y) / 600.f;
  EXPECT_NEAR(input.GetTouch(0).position.x, 100.f * sx, 0.5f);
  EXPECT_NEAR(input.GetTouch(0).position.y, float(size.y) - 50.f * sy, 0.5f);

  SDL_Event copy = e;
  copy.button.which = SDL_TOUCH_MOUSEID;
  copy.type = SDL_MOUSEBUTTONUP;
  Send(copy);  // SDL's mouse copy of a finger: ignored, the mouse stays down
  input.Advance(0.016f);
  EXPECT_TRUE(input.GetMouseButton(0));

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  // Finger coordinates are fractions of the window from the top left, so 0.25 down is 0.75 up.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Send(finger);
  input.Advance(0.016f);
  ASSERT_EQ(input.touchCount(), 2);
  // The mouse is still held and keeps id 0, so the finger gets 1.
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);
  EXPECT_NEAR(input.GetTouch(1).position.x, size.x * 0.5f, 0.5f);
  EXPECT_NEAR(input.GetTouch(1).position.y, size.y * 0.75f, 0.5f);
}

}  // namespace
