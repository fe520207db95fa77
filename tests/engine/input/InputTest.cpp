/*
 * Feeds keys, stick axes, fingers, mouse buttons and sensor values into an Input and checks what a
 * game reads back. Key and touch events are gathered until Advance, which publishes them and moves
 * the eased axes on by the time given; press and release edges then last until the next Advance.
 * Stick, sensor and override changes reach the tilt without waiting for it.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::TouchPhase;

TEST(InputKeys, PressedAndReleasedHoldForOneFrame) {
  Input in;
  ASSERT_TRUE(in.SetKey("Space", true));
  in.Advance(1 / 60.f);
  EXPECT_TRUE(in.GetKeyDown("space"));
  EXPECT_TRUE(in.GetKey("SPACE"));
  in.Advance(1 / 60.f);
  EXPECT_FALSE(in.GetKeyDown("space"));
  EXPECT_TRUE(in.GetKey("space"));
  in.SetKey("space", false);
  in.Advance(1 / 60.f);
  EXPECT_TRUE(in.GetKeyUp("space"));
  EXPECT_FALSE(in.GetKey("space"));
  in.Advance(1 / 60.f);
  EXPECT_FALSE(in.GetKeyUp("space"));
}

TEST(InputKeys, TapShorterThanAFrameIsStillSeen) {
  Input in;
  // The key ends as it began before Advance runs, so both edges must be remembered or the tap
  // would be lost.
  in.SetKey("a", true);
  in.SetKey("a", false);
  in.Advance(1 / 60.f);
  EXPECT_TRUE(in.GetKeyDown("a"));
  EXPECT_TRUE(in.GetKeyUp("a"));
}

TEST(InputKeys, NamesAndAliases) {
  EXPECT_EQ(Input::KeyCode("enter"), Input::KeyCode("Return"));
  EXPECT_EQ(Input::KeyCode("esc"), Input::KeyCode("escape"));
  EXPECT_GT(Input::KeyCode("left shift"), 0);
  EXPECT_EQ(Input::KeyCode("no such key"), -1);
  Input in;
  EXPECT_FALSE(in.SetKey("no such key", true));
  EXPECT_FALSE(in.GetKey("no such key"));
}

TEST(InputAxes, KeysEaseAndSnapThroughZeroOnReversal) {
  Input in;
  in.SetKey("right", true);
  in.Advance(0.1f);
  // Keys ease at 3 per second, so 0.1 s gives 0.3, while the raw axis jumps straight to 1.
  EXPECT_NEAR(in.GetAxis("Horizontal"), 0.3f, 1e-5);
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), 1.f);
  // A full second would add 3; the axis stops at 1.
  in.Advance(1.f);
  EXPECT_EQ(in.GetAxis("Horizontal"), 1.f);
  in.SetKey("right", false);
  in.SetKey("a", true);  // WASD counts as the arrows
  in.Advance(0.1f);
  // Reversal snaps to 0 first, then moves towards -1.
  EXPECT_NEAR(in.GetAxis("Horizontal"), -0.3f, 1e-5);
  in.SetKey("a", false);
  in.Advance(0.05f);
  // With no key held the axis returns to zero at the same rate: -0.3 + 3 * 0.05 = -0.15.
  EXPECT_NEAR(in.GetAxis("Horizontal"), -0.15f, 1e-5);
  EXPECT_EQ(in.GetAxis("Vertical"), 0.f);
  EXPECT_EQ(in.GetAxis("Unknown"), 0.f);
}

TEST(InputAxes, PushedStickWinsOverKeys) {
  Input in;
  in.SetControllerCount(1);
  in.SetKey("w", true);
  // The stick's value reaches the axis with its sign unchanged, here against the held W.
  in.SetPadAxis(engine::PadAxis::LeftY, -1.f);
  in.Advance(0.1f);
  EXPECT_EQ(in.GetAxis("Vertical"), -1.f);
  in.SetPadAxis(engine::PadAxis::LeftY, 0.05f);  // inside the dead zone
  in.Advance(0.1f);
  // The key value went on easing while the stick was in charge: two steps of 0.3 make 0.6.
  EXPECT_NEAR(in.GetAxis("Vertical"), 0.6f, 1e-5);
}

TEST(InputTouches, PhasesPositionsAndIds) {
  Input in;
  in.SetScreenSize({800, 600});
  in.FingerDown(77, {100, 100});
  in.Advance(0.016f);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  // Ids are handed out from 0 and do not follow the device's own number, 77.
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);
  // 600 - 100 = 500, as input arrives with y pointing down.
  EXPECT_EQ(in.GetTouch(0).position, glm::vec2(100, 500));  // y up
  in.FingerDown(12, {10, 10});
  in.FingerMove(77, {110, 90});
  in.Advance(0.016f);
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  // The finger went from (100, 500) to (110, 510) after the flip, so moving up gives a positive y.
  EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(10, 10));
  EXPECT_EQ(in.GetTouch(1).fingerId, 1);
  in.Advance(0.016f);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
  in.FingerUp(77, {110, 90});
  in.Advance(0.016f);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  in.Advance(0.016f);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 1);
  // The freed id is reused by the next finger.
  in.FingerDown(5, {1, 1});
  in.Advance(0.016f);
  // Index and id differ: the new finger is second in the list but takes the free id 0.
  EXPECT_EQ(in.GetTouch(1).fingerId, 0);
}

TEST(InputTouches, QuickTapShowsBeganThenEnded) {
  Input in;
  in.SetMousePosition({50, 50});
  in.SetMouseButton(0, true);
  in.SetMouseButton(0, false);
  in.Advance(0.016f);
  ASSERT_EQ(in.touchCount(), 1);
  // Began and Ended cannot share a frame, so the release waits for the next Advance even though it
  // has already arrived.
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  in.Advance(0.016f);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  in.Advance(0.016f);
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTilt, SourcesInOrder) {
  Input in;
  in.SetKey("e", true);
  in.Advance(0.1f);
  EXPECT_NEAR(in.tilt(), 0.3f, 1e-5);  // keys, eased
  in.SetControllerCount(1);
  in.SetPadAxis(engine::PadAxis::LeftX, -1.f);
  EXPECT_EQ(in.tilt(), -1.f);  // stick beats keys
  in.SetAccelerometer(true, {0.25f, 0.f, -1.f});
  EXPECT_EQ(in.tilt(), 0.25f);  // a real sensor beats both
  in.SetTiltOverride(-0.5f);
  EXPECT_EQ(in.tilt(), -0.5f);
  in.ClearTiltOverride();
  EXPECT_EQ(in.tilt(), 0.25f);
}

}  // namespace
