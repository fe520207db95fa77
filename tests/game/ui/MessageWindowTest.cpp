/*
 * Opens the shipped message window through its public calls and follows which of its three parts,
 * toast, dialog or gift, is visible as frames pass. A toast closes by itself, while a dialog or
 * gift waits for a button. The parts share one root object, so many tests check that the end of
 * one does not close another. Toast timing mixes two clocks: the grow and shrink use real time and
 * the hold uses game time, which tests separate by freezing the time scale.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/ui/SpriteStore.h"
#include "game/ui/MessageWindow.h"

namespace gametest {
namespace {

using game::MessageWindow;

// The shipped window template under a canvas, initialised as its owning panel would.
class MessageWindowTest : public UiWorld {
 protected:
  MessageWindowTest() {
    // Errors from earlier loads are dropped, so that the check below concerns this template alone.
    world.ClearLoadErrors();
    root = world.Instantiate("MessageWindow", canvas);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(world.loadErrors().empty()) << world.loadErrors().front();
    window = root->GetComponent<MessageWindow>();
    window->Init();
  }
  bool open() const { return root->activeSelf(); }
  // A child's own active flag can stay set while its parent is hidden, so the root is tested as
  // well.
  bool toastShown() const { return open() && window->tusi->activeSelf(); }
  bool dialogShown() const { return open() && window->tanchang->activeSelf(); }
  bool giftShown() const { return open() && window->Props->activeSelf(); }
  // Frames until the window closes (at most `limit` seconds), in seconds.
  double SecondsUntilClosed(double limit = 10.0) {
    int frames = 0;
    // A window that never closes yields the limit, 10 s by default, which fails the timing checks
    // instead of hanging.
    while (open() && frames < int(limit * 60)) {
      Frames(1);
      ++frames;
    }
    return frames * kFrame;
  }
  // Calls the listeners directly, with no pointer input or hit testing involved.
  static void Click(engine::Button& b) { b.onClick().Invoke(); }

  engine::SceneObject* root = nullptr;
  MessageWindow* window = nullptr;
};

TEST_F(MessageWindowTest, InitClosesTheWindowAndMakesItTheInstance) {
  EXPECT_EQ(MessageWindow::Instance.get(), window);
  EXPECT_FALSE(open());
  EXPECT_EQ(window->tusi->transform().localScale(), glm::vec3(0.f));
}

// The total is 0.3 s of growing, 2.0 s of holding and 0.3 s of shrinking.
TEST_F(MessageWindowTest, ToastShowsAtOnceAndClosesAfterAboutTwoPointSixSeconds) {
  window->ShowMessageTusi("Not enough coins");
  EXPECT_TRUE(toastShown());
  EXPECT_FALSE(dialogShown());
  EXPECT_EQ(window->txtMessageTuSi->text(), "Not enough coins");
  EXPECT_EQ(window->tusi->transform().localScale(), glm::vec3(1.f))
      << "the grow starts from the root's scale, 1: full size in the first frame";
  EXPECT_NEAR(SecondsUntilClosed(), 2.6, 2 * kFrame);
}

TEST_F(MessageWindowTest, ASecondToastReplacesTheTextAndRestartsTheTiming) {
  window->ShowMessageTusi("first");
  Seconds(1.0);
  window->ShowMessageTusi("second");
  EXPECT_EQ(window->txtMessageTuSi->text(), "second");
  // Had the first toast's timing continued, only 1.6 s would be left.
  EXPECT_NEAR(SecondsUntilClosed(), 2.6, 2 * kFrame);
}

// Opening a dialog hides the toast immediately. By 4.0 s the toast's own end at 2.6 s is long
// past, and it must not have taken the shared root with it.
TEST_F(MessageWindowTest, ADialogOpenedDuringAToastOutlivesIt) {
  window->ShowMessageTusi("toast");
  Seconds(1.0);
  bool confirmed = false;
  window->ShowMessageTangKuang("Buy it?", [&] { confirmed = true; });
  EXPECT_TRUE(dialogShown());
  EXPECT_FALSE(window->tusi->activeSelf());
  Seconds(3.0);
  EXPECT_TRUE(dialogShown()) << "only the player's answer closes a dialog";
  Click(*window->btnBuy);
  EXPECT_TRUE(confirmed);
  EXPECT_FALSE(open());
}

// A new dialog replaces both the text and the stored action of the one before it.
TEST_F(MessageWindowTest, ConfirmRunsOnlyTheLatestDialogsActionOnce) {
  int first = 0, second = 0;
  window->ShowMessageTangKuang("one", [&] { ++first; });
  window->ShowMessageTangKuang("two", [&] { ++second; });
  EXPECT_EQ(window->txtMessageTanKuang->text(), "two");
  Click(*window->btnBuy);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(open()) << "confirm runs the action, then closes";
}

TEST_F(MessageWindowTest, EveryCloseButtonPlaysConfirmAndRunsNoAction) {
  Sound();
  ASSERT_TRUE(window->btnClose) << "the template has a close button on the gift display";
  struct Case {
    const char* name;
    engine::Button* button;
    bool gift;
  } cases[] = {{"cancel", window->btnCanel.get(), false},
               {"close", window->btnClose.get(), true},
               {"confirm", window->btnBuy.get(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int ran = 0;
    window->ShowMessageTangKuang("Sure?", [&] { ++ran; });
    // The gift is opened on top of the dialog, so its close button has to close both and leave the
    // dialog's action unrun.
    if (c.gift) window->ShowGiftOrAward(nullptr, "+100");
    Seconds(1.0);  // whatever played before is over
    // Makes sure that the clip found after the click was started by that click.
    ASSERT_FALSE(audio->IsClipPlaying("confirm"));
    Click(*c.button);
    EXPECT_EQ(ran, std::string(c.name) == "confirm" ? 1 : 0);
    EXPECT_FALSE(open());
    EXPECT_FALSE(window->tanchang->activeSelf());
    EXPECT_FALSE(window->Props->activeSelf());
    EXPECT_TRUE(audio->IsClipPlaying("confirm"));
  }
}

TEST_F(MessageWindowTest, ToastGrowsAndShrinksOnRealTimeButHoldsOnGameTime) {
  window->ShowMessageTusi("paused");
  world.time().SetTimeScale(0.f);
  // The grow finishes within these 5 s because it follows real time; the hold has not advanced at
  // all.
  Seconds(5.0);
  EXPECT_TRUE(toastShown()) << "the hold waits for the game clock";
  world.time().SetTimeScale(1.f);
  // 2.0 s complete the hold, and the remaining 0.1 s begins the shrink.
  Seconds(2.1);
  ASSERT_TRUE(toastShown());
  world.time().SetTimeScale(0.f);  // frozen again during the shrink: it still shrinks
  Frames(1);
  const float during = window->tusi->transform().localScale().x;
  EXPECT_GT(during, 0.f);
  EXPECT_LT(during, 1.f);
  // 0.1 s of the 0.3 s shrink had run before the freeze.
  EXPECT_NEAR(SecondsUntilClosed(), 0.2, 3 * kFrame) << "closes on real time";
  EXPECT_FALSE(open());
}

TEST_F(MessageWindowTest, ToastShrinksToNothingOnRealTime) {
  window->ShowMessageTusi("bye");
  // The shrink starts at 2.3 s, so at most 0.3 s of real time is left.
  Seconds(2.4);  // grow and hold are over, the shrink has begun
  world.time().SetTimeScale(0.f);
  EXPECT_LE(SecondsUntilClosed(1.0), 0.3 + 2 * kFrame);
  EXPECT_FALSE(open());
}

// A gift leaves the toast visible, whereas a dialog hides it. When the toast ends it must hide
// only itself, because the gift still needs the root.
TEST_F(MessageWindowTest, GiftOverAToastStaysOpenAfterTheToastEnds) {
  auto sprite = ui->sprites().Get("icons/coin");
  window->ShowMessageTusi("Purchased");
  Seconds(0.5);
  window->ShowGiftOrAward(sprite, "+5000");
  EXPECT_TRUE(giftShown());
  EXPECT_TRUE(toastShown()) << "the gift keeps the toast";
  EXPECT_EQ(window->gift->sprite(), sprite);
  EXPECT_EQ(window->giftnum->text(), "+5000");
  Seconds(3.0);
  EXPECT_TRUE(giftShown()) << "the toast's end leaves the gift open";
  EXPECT_FALSE(toastShown());
  Click(*window->btnClose);
  EXPECT_FALSE(open());
}

TEST_F(MessageWindowTest, HideClosesAShowingToast) {
  window->ShowMessageTusi("hello");
  Seconds(0.5);
  window->Hide();
  EXPECT_FALSE(open());
  window->ShowMessageTusi("again");
  EXPECT_TRUE(toastShown());
  // A timer left over from the first toast would close this one about 2.1 s after the hide.
  EXPECT_NEAR(SecondsUntilClosed(), 2.6, 2 * kFrame) << "a fresh toast after a hide";
}

TEST_F(MessageWindowTest, InitTwiceStillClosesOncePerClick) {
  Sound();
  // The fixture has already initialised the window, so this is the second call and must not add a
  // second listener.
  window->Init();
  EXPECT_EQ(window->btnCanel->onClick().listenerCount(), 1u);
}

TEST_F(MessageWindowTest, TheLatestInitialisedWindowIsTheInstance) {
  auto* other = world.Instantiate("MessageWindow", canvas);
  other->GetComponent<MessageWindow>()->Init();
  EXPECT_EQ(MessageWindow::Instance.get(), other->GetComponent<MessageWindow>());
  world.DestroyImmediate(*other);
  // The instance becomes empty when its window is destroyed; it does not fall back to the
  // fixture's window, which still exists.
  EXPECT_FALSE(MessageWindow::Instance) << "a destroyed window is not reachable";
}

}  // namespace
}  // namespace gametest
