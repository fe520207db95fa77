/*
 * Sends key and controller presses to a small menu and checks which button gets the highlight and
 * which one is clicked. The fixture lays out four buttons around the centre and counts the clicks
 * on three of them. Its helpers turn each press into world steps, after which a test reads
 * focused() or the counters. The last test needs no world and checks only the limits that make a
 * touch a tap.
 */
#include <gtest/gtest.h>

#include "../../engine/ui/UiTestWorld.h"
#include "engine/input/Input.h"
#include "game/screens/MenuNavigation.h"
#include "game/screens/TouchMap.h"

namespace {

// Keyboard and controller reach the buttons a finger could press, and only those.
struct Navigation : ::testing::Test {
  // Input is both a system of the world and a provided service, and it is in place before
  // MenuNavigation is created. The closing frame runs the new buttons once before a test uses
  // them.
  Navigation() {
    input = &ui.world.AddSystem(std::make_unique<engine::Input>());
    ui.world.Provide<engine::Input>(input);
    nav = &ui.world.CreateObject("Nav").AddComponent<game::MenuNavigation>();
    left = &ui.ButtonAt("btnLeft", nullptr, {-300.f, 0.f}, {160.f, 80.f}, &leftClicks);
    right = &ui.ButtonAt("btnRight", nullptr, {300.f, 0.f}, {160.f, 80.f}, &rightClicks);
    down = &ui.ButtonAt("btnDown", nullptr, {0.f, -250.f}, {160.f, 80.f});
    back = &ui.ButtonAt("btnBack", nullptr, {-560.f, 300.f}, {80.f, 80.f}, &backClicks);
    Frame();
  }
  void Frame() { ui.world.Step(1.0 / 60.0); }
  // One frame with the button held and one with it released, so a second press of the same button
  // counts as a new press.
  void Pad(engine::PadButton b) {
    input->SetPadButton(b, true);
    Frame();
    input->SetPadButton(b, false);
    Frame();
  }
  void Key(const char* k) {
    input->SetKey(k, true);
    Frame();
    input->SetKey(k, false);
    Frame();
  }

  uitest::UiWorld ui;
  engine::Input* input = nullptr;
  game::MenuNavigation* nav = nullptr;
  engine::Button *left = nullptr, *right = nullptr, *down = nullptr, *back = nullptr;
  int leftClicks = 0, rightClicks = 0, backClicks = 0;
};

TEST_F(Navigation, ArrowsAndTheDpadMoveToTheNearestButtonThatWayAndPressIt) {
  // The button below is 250 from the centre against 300 for left and right, so it is the one
  // highlighted.
  Key("return");  // the first press only shows the highlight, on the button nearest the centre
  EXPECT_EQ(leftClicks + rightClicks, 0);
  ASSERT_NE(nav->focused(), nullptr);
  Pad(engine::PadButton::DpadLeft);
  EXPECT_EQ(nav->focused(), left);
  Pad(engine::PadButton::DpadDown);
  EXPECT_EQ(nav->focused(), down);
  Key("right");
  EXPECT_EQ(nav->focused(), right);
  // From the right button, the one below is about 390 away and the left one 600, yet the left one
  // wins because it lies exactly level.
  Key("left");
  EXPECT_EQ(nav->focused(), left) << "straight across beats the nearer button below";
  Pad(engine::PadButton::A);
  EXPECT_EQ(leftClicks, 1);
  EXPECT_EQ(rightClicks, 0);
  Key("left");
  EXPECT_EQ(nav->focused(), back) << "up and to the left is still left";
  Key("left");  // nothing further that way: the highlight stays
  EXPECT_EQ(nav->focused(), back);
}

TEST_F(Navigation, AButtonAheadBeatsANearerOneOffToTheSide) {
  // Barely right of `down` but far above it: nearer by the score, yet not "to the right".
  auto* above = &ui.ButtonAt("btnAbove", nullptr, {15.f, 90.f}, {160.f, 80.f});
  Frame();
  Key("return");
  EXPECT_EQ(nav->focused(), above);
  Pad(engine::PadButton::DpadDown);
  EXPECT_EQ(nav->focused(), down);
  // From the bottom button, btnAbove is about 340 away and btnRight about 390, but btnAbove is
  // only 15 to the right for 340 up.
  Key("right");
  EXPECT_EQ(nav->focused(), right);
  Key("left");
  EXPECT_EQ(nav->focused(), above) << "from the right it does lie to the left, and nearest";
}

TEST_F(Navigation, CoveredAndDisabledButtonsAreSkippedAndBackPressesBack) {
  auto& cover = ui.Element("Dialog", nullptr, {-300.f, 0.f}, {400.f, 300.f});
  cover.AddComponent<engine::Image>();  // a panel over the left button
  down->SetInteractable(false);
  Frame();
  const auto reach = nav->Reachable();
  EXPECT_EQ(std::count(reach.begin(), reach.end(), left), 0);
  EXPECT_EQ(std::count(reach.begin(), reach.end(), down), 0);
  // The right button must still be listed, so an empty list cannot pass the two checks above.
  EXPECT_EQ(std::count(reach.begin(), reach.end(), right), 1);
  // Back works without btnBack holding the highlight, and each press adds exactly one click.
  Pad(engine::PadButton::B);
  EXPECT_EQ(backClicks, 1);
  Key("escape");
  EXPECT_EQ(backClicks, 2);
}

// Movement is compared as a squared distance: (2, 2) gives 8 and passes, (3, 2) gives 13 and
// fails. Time is a separate limit, so 0.6 fails even with no movement.
TEST(TouchMapTap, OnlyShortStillTapsClick) {
  game::TouchMap t;
  t.downPos = {100.f, 100.f};
  t.timer = 0.2f;
  EXPECT_TRUE(t.IsTap({102.f, 102.f}));   // 8 px² moved
  EXPECT_FALSE(t.IsTap({103.f, 102.f}));  // 13 px²
  t.timer = 0.6f;
  EXPECT_FALSE(t.IsTap({100.f, 100.f}));
}

}  // namespace
