/*
 * Checks tweens and banners by stepping frames of 1/60 s and comparing positions, scales, colours
 * and visibility at chosen frames. The general tweens run as sequences on one animation component,
 * not on the elements they move, so they can activate a hidden element and they stop when that
 * component's object is deactivated. The countdown, rank, settle and slide-in components each
 * animate their own object. Most expectations depend on exact frame counts: a transform tween
 * first spends its delay, then takes its first step one frame later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Sprite.h"
#include "game/ui/MoveAni.h"
#include "game/ui/PauseAni.h"
#include "game/ui/RankAni.h"
#include "game/ui/SettleAni.h"
#include "game/ui/TimeWJ.h"
#include "game/ui/UIAnimation.h"

namespace gametest {
namespace {

using game::UIAnimation;

class AnimationTest : public UiWorld {
 protected:
  // The component sits on an object of its own, so a test can deactivate or destroy a target
  // without touching the runner.
  AnimationTest() { anim = &world.CreateObject("UIAnimation").AddComponent<UIAnimation>(); }
  engine::Text& Label(const std::string& text) {
    auto& t = Element("label").AddComponent<engine::Text>();
    t.SetText(text);
    return t;
  }
  UIAnimation* anim = nullptr;
};

TEST_F(AnimationTest, InstanceIsTheComponentCreated) {
  EXPECT_EQ(UIAnimation::Instance.get(), anim);
}

TEST_F(AnimationTest, CounterRisesInWholeNumbersAndEndsOnTheTarget) {
  auto& label = Label("100");
  anim->TransFontNum(&label, 100, 250, 1.f, 0.f);
  // One sample per frame for 70 frames, which covers the 60 frames of the one-second count and
  // some to spare.
  std::vector<long> shown;
  for (int i = 0; i < 70; ++i) {
    Frames(1);
    shown.push_back(std::stol(label.text()));
  }
  EXPECT_EQ(label.text(), "250");
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
  // With no delay the counter has already moved in its first frame, unlike the transform tweens,
  // which use that frame for their wait.
  EXPECT_GT(shown[0], 100);
  EXPECT_LT(shown[30], 250) << "it counts, it does not jump";
}

TEST_F(AnimationTest, CounterOnlyCountsUpButNeverLeavesAHigherNumber) {
  // A wallet that went down: the label shows the new value at once instead of the old one.
  auto& down = Label("250");
  anim->TransFontNum(&down, 250, 100, 1.f, 0.f);
  Frames(1);
  EXPECT_EQ(down.text(), "100");

  auto& same = Label("100");
  anim->TransFontNum(&same, 100, 100, 1.f, 0.f);
  // This also holds after the downward call above, so that one has left no counting sequence
  // running either.
  EXPECT_FALSE(anim->IsSequenceRunning("TransNum")) << "equal ends start nothing";
  Seconds(1.5);
  EXPECT_EQ(same.text(), "100");

  auto& instant = Label("5");
  anim->TransFontNum(&instant, 5, 42, 0.f, 0.f);
  // Checked without stepping a frame: the number is written inside the call.
  EXPECT_EQ(instant.text(), "42") << "a zero duration still shows the new value";
}

// Places the element away from the tween's start, so that the moment of the first write can be
// seen. The start position itself is never shown: the first write is already one step along.
TEST_F(AnimationTest, PositionWaitsItsDelayAndOneMoreFrame) {
  auto& e = Element("panel");
  auto& r = Rect(e);
  r.SetLocalPosition({7, 7, 0});
  const glm::vec3 from{0, 0, 0}, to{300, -60, 0};
  anim->TransfromPosition(&r, from, to, 0.5f, 0.3f);
  Frames(18);  // 0.3 s: the delay ends in this frame
  EXPECT_EQ(r.localPosition(), glm::vec3(7, 7, 0)) << "untouched for the delay and its last frame";
  Frames(1);
  // 0.5 s is 30 steps, so the first one lands on (10, -2, 0).
  EXPECT_EQ(r.localPosition(), from + (to - from) * (1.f / 30.f)) << "one frame's step";
  Seconds(0.6);
  EXPECT_EQ(r.localPosition(), to) << "ends exactly on the target";
}

TEST_F(AnimationTest, TweensStopInGameTimeWhileTheClockIsFrozen) {
  auto& r = Rect(Element("panel"));
  anim->TransfromScale(&r, glm::vec3(0), glm::vec3(1), 0.5f, 0.f);
  // One frame of waiting and two steps leave the scale partway, so that both a jump and a
  // continued move would be noticed during the freeze.
  Frames(3);
  const glm::vec3 at = r.localScale();
  world.time().SetTimeScale(0.f);
  Seconds(1.0);
  EXPECT_EQ(r.localScale(), at);
  world.time().SetTimeScale(1.f);
  Seconds(0.6);
  EXPECT_EQ(r.localScale(), glm::vec3(1));
}

// A new tween does not replace an older one on the same element. Both stay registered and write
// each frame, and the one started last has the final word.
TEST_F(AnimationTest, TwoScaleTweensOnOneElementBothRun) {
  auto& r = Rect(Element("panel"));
  anim->TransfromScale(&r, glm::vec3(0), glm::vec3(2), 0.5f, 0.f);
  anim->TransfromScale(&r, glm::vec3(0), glm::vec3(4), 1.0f, 0.f);
  EXPECT_EQ(world.sequences().count(), 2u);
  Frames(2);  // a wait of 0 lasts to the next frame, the first step comes one frame later
  // The later one writes last each frame: a quarter of its way is ahead of the other's half.
  EXPECT_FLOAT_EQ(r.localScale().x, 4.f / 60.f);
  // 32 frames have now run. The 0.5 s tween needs 31, its wait included, and the 1 s tween needs
  // 61.
  Seconds(0.5);
  EXPECT_EQ(world.sequences().count(), 1u) << "the shorter one ended on its own";
  Seconds(0.6);
  EXPECT_EQ(r.localScale(), glm::vec3(4));
}

TEST_F(AnimationTest, FontSizeShrinksTruncatedAndHidesTheLabel) {
  auto& label = Label("GO!");
  label.SetFontSize(100);
  // 0.9 s is 54 steps over a range of 80. The final argument asks for the label to be hidden at
  // the end.
  anim->TransFontSize(&label, 100, 20, 0.9f, true);
  Frames(1);
  EXPECT_EQ(label.fontSize(), 100);
  Frames(1);
  EXPECT_EQ(label.fontSize(), 98) << "100 - 80/54 = 98.5 is truncated";
  Seconds(1.0);
  EXPECT_EQ(label.fontSize(), 20);
  EXPECT_FALSE(label.sceneObject().activeSelf());
}

// The first step activates the element, not the call, so a delayed tween leaves it hidden while it
// waits. The colour form leaves the element visible at the end.
TEST_F(AnimationTest, ActivatingTweensShowTheirElementAndTheHideFormHidesItAtTheEnd) {
  auto& imgObject = Element("flash");
  auto& img = imgObject.AddComponent<engine::Image>();
  imgObject.SetActive(false);
  anim->TransfromColor(&img, glm::vec4(1, 1, 1, 0), glm::vec4(1, 0, 0, 1), 0.2f, 0.f);
  Frames(1);
  EXPECT_FALSE(imgObject.activeSelf()) << "nothing before the first step";
  Frames(1);
  EXPECT_TRUE(imgObject.activeSelf());
  Seconds(0.3);
  EXPECT_EQ(img.color(), glm::vec4(1, 0, 0, 1));

  auto& banner = Element("banner");
  banner.SetActive(false);
  // The last argument selects the form that deactivates the element when it arrives.
  anim->TransfromPosition(&Rect(banner), {0, 0, 0}, {0, 50, 0}, 0.2f, 0.f, true);
  Frames(2);
  EXPECT_TRUE(banner.activeSelf());
  Seconds(0.3);
  EXPECT_FALSE(banner.activeSelf());
  EXPECT_EQ(banner.transform().localPosition(), glm::vec3(0, 50, 0));
}

// The start angle is written at once, unlike the position tween, which leaves the element alone
// during its wait. Interpolating the numbers passes through 135 degrees; the shortest turn to 270
// would pass through 315.
TEST_F(AnimationTest, RotationTurnsEachAngleAsANumber) {
  auto& t = Element("slot").transform();
  anim->TransfromRatote(&t, {0, 0, 0}, {0, 0, 270}, 0.3f, 0.f);
  EXPECT_NEAR(t.localEulerAngles().z, 0.f, 1e-3) << "set to the start at once";
  Frames(10);  // the wait's frame, then nine steps: half of 0.3 s
  // Halfway is 135 degrees: the long way round, as the numbers say.
  EXPECT_NEAR(t.localEulerAngles().z, 135.f, 5.f);
}

// A zero duration skips even the final value here, whereas the counter still writes its target.
TEST_F(AnimationTest, ZeroDurationWritesNothingAndADestroyedElementEndsItsTween) {
  auto& r = Rect(Element("a"));
  r.SetLocalPosition({1, 2, 3});
  anim->TransfromPosition(&r, {0, 0, 0}, {9, 9, 9}, 0.f, 0.f);
  Frames(3);
  EXPECT_EQ(r.localPosition(), glm::vec3(1, 2, 3));

  auto& doomed = Element("doomed");
  anim->TransfromScale(&Rect(doomed), glm::vec3(0), glm::vec3(1), 1.f, 0.f);
  Frames(2);
  world.DestroyImmediate(doomed);
  Frames(2);
  // The count is for the whole world, so the zero-duration call has left no sequence behind
  // either.
  EXPECT_EQ(world.sequences().count(), 0u);
}

// The checks at 27 and 33 frames bracket the 30 frames of the delay. The last argument is the
// state to apply, here hidden.
TEST_F(AnimationTest, ShowOrHideAfterADelayInGameTime) {
  auto& o = Element("star");
  anim->ShowOrHideObject(&o, 0.5f, false);
  Seconds(0.45);
  EXPECT_TRUE(o.activeSelf());
  Seconds(0.1);
  EXPECT_FALSE(o.activeSelf());
}

// A running pop refuses further requests without queueing them: the second element is neither
// animated nor hidden until it is asked for again.
TEST_F(AnimationTest, TipPopIsIgnoredWhileOneRuns) {
  anim->tipTime = 0.5f;
  auto& tip = Element("tip");
  auto& other = Element("other");
  anim->TipViewAni(&Rect(tip));
  EXPECT_TRUE(anim->showing());
  anim->TipViewAni(&Rect(other));
  Seconds(0.6);
  EXPECT_FALSE(tip.activeSelf());
  EXPECT_TRUE(other.activeSelf()) << "the second request was ignored";
  EXPECT_FALSE(anim->showing());
  anim->TipViewAni(&Rect(other));
  EXPECT_TRUE(anim->showing());
}

// The target stays active throughout; only the runner's object is switched off. Activating it
// again does not resume the stopped tweens.
TEST_F(AnimationTest, SequencesStopWhenTheirComponentIsDeactivated) {
  auto& r = Rect(Element("panel"));
  anim->TransfromScale(&r, glm::vec3(0), glm::vec3(1), 1.f, 0.f);
  anim->TipViewAni(&Rect(Element("tip")));
  Frames(2);
  anim->sceneObject().SetActive(false);
  Frames(2);
  EXPECT_EQ(world.sequences().count(), 0u);
  anim->sceneObject().SetActive(true);
  EXPECT_FALSE(anim->showing()) << "a stopped pop does not block the next one";
}

// ---- real time

TEST(TimeWJTest, FirstValueIsTheRealTimeSinceStartUp) {
  engine::World world;
  for (int i = 0; i < 30; ++i) world.Step(0.05);
  world.CreateObject("clock").AddComponent<game::TimeWJ>();
  world.Step(0.05);
  // 30 steps of 0.05 s pass before the component exists and its first step adds another, which
  // makes 1.55. From then on the value is one frame's length.
  EXPECT_NEAR(game::TimeWJ::DeltaTime, 1.55f, 1e-4);
  world.time().SetTimeScale(0.f);
  world.Step(0.05);
  EXPECT_NEAR(game::TimeWJ::DeltaTime, 0.05f, 1e-4) << "real time runs while the clock is frozen";
}

TEST_F(AnimationTest, PauseCountdownRunsOnRealTimeWhileTheClockIsFrozen) {
  Sound();
  auto& o = Element("PauseAni");
  o.SetActive(false);
  auto& pause = o.AddComponent<game::PauseAni>();
  o.AddComponent<engine::Image>();
  // Stored in ascending order and shown from the last to the first, so the countdown reads 3, 2,
  // 1.
  pause.daosu = {"icons/medal_1", "icons/medal_2", "icons/medal_3"};
  int ran = 0;
  world.time().SetTimeScale(0.f);
  Frames(1);
  pause.Show([&] { ++ran; });
  auto digit = [&] {
    return pause.image()->sprite() ? pause.image()->sprite()->name : std::string();
  };
  EXPECT_TRUE(o.activeSelf());
  EXPECT_EQ(digit(), "icons/medal_3");
  EXPECT_TRUE(audio->IsClipPlaying("go1"));
  // Frame by frame: when each digit appears, how small a digit gets, when the action runs.
  int frameOf2 = -1, frameOf1 = -1, frameOfAction = -1;
  float smallest = 1.f;
  // The limit of 70 frames keeps a countdown that never ends from hanging the test; normally the
  // loop stops when the object hides itself.
  for (int f = 1; f <= 70 && o.activeSelf(); ++f) {
    Frames(1);
    if (frameOf2 < 0 && digit() == "icons/medal_2") frameOf2 = f;
    if (frameOf1 < 0 && digit() == "icons/medal_1") frameOf1 = f;
    if (frameOfAction < 0 && ran == 1) frameOfAction = f;
    smallest = std::min(smallest, o.transform().localScale().x);
  }
  EXPECT_NEAR(frameOf2, 20, 1) << "a third of a second of real time";
  EXPECT_NEAR(frameOf1, 40, 1);
  EXPECT_NEAR(frameOfAction, 60, 1) << "one second, with the game clock frozen";
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(o.activeSelf());
  // A digit shrinks only to about nine tenths of its size before the next one takes over.
  EXPECT_NEAR(smallest, 0.9f, 0.01f);
  EXPECT_TRUE(audio->IsClipPlaying("go4"));
}

// ---- banners

TEST_F(AnimationTest, RankPopUpRestartsWhenShownAgain) {
  auto& o = Element("Rank");
  o.AddComponent<engine::Image>();
  auto& rank = o.AddComponent<game::RankAni>();
  rank.aniTime = 1.f;
  rank.sps = {"icons/medal_1", "icons/medal_2", "icons/medal_3"};
  rank.ShowAni();
  // Ranks count from 1, so 2 selects the second entry of the list.
  rank.SetImg(2);
  EXPECT_EQ(rank.image()->sprite()->name, "icons/medal_2");
  rank.SetImg(7);  // no such sprite: unchanged
  EXPECT_EQ(rank.image()->sprite()->name, "icons/medal_2");
  Seconds(0.8);
  rank.ShowAni();
  // 1.6 s have passed since the first show, beyond the 1 s duration, but only 0.8 s since the
  // second.
  Seconds(0.8);
  EXPECT_TRUE(o.activeSelf()) << "the second show started over";
  EXPECT_TRUE(rank.Showing());
  Seconds(0.3);
  EXPECT_FALSE(o.activeSelf());
  EXPECT_FALSE(rank.Showing());
}

TEST_F(AnimationTest, SettleBannerPlaysOnceInItsLife) {
  auto& o = Element("Settle");
  // A colour other than white, so that an animation overwriting the green channel would be caught.
  o.AddComponent<engine::Image>().SetColor({1, 0.5f, 0, 1});
  auto& settle = o.AddComponent<game::SettleAni>();
  settle.aniTime = 1.f;
  int completed = 0;
  settle.OnComplete = [&] { ++completed; };
  settle.ShowAni();
  Seconds(0.5);
  EXPECT_EQ(completed, 0);
  EXPECT_FLOAT_EQ(settle.image()->color().g, 0.5f) << "keeps the image's own colour";
  Seconds(0.6);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(settle.enabled());
  // Showing it again enables the component but does not rewind its progress, unlike the rank
  // pop-up. The completion callback therefore runs again at once.
  settle.ShowAni();
  Frames(1);
  EXPECT_EQ(completed, 2) << "shown a second time it completes on its first frame";
}

TEST_F(AnimationTest, SlideInRunsOnceFromItsCreation) {
  auto& o = Element("Banner");
  auto& move = o.AddComponent<game::MoveAni>();
  // Both times must be set before ShowAni, which adds the wait to the duration: 1 + 0.5 = 1.5.
  move.aniTime = 1.f;
  move.waitTime = 0.5f;
  move.ShowAni();
  EXPECT_FLOAT_EQ(move.posx, 1280.f) << "the screen width";
  EXPECT_FLOAT_EQ(move.aniTime, 1.5f);
  Frames(27);
  // 27 frames are 0.45 s, still inside the wait. The element stays at its resting place and jumps
  // to the right edge only when the slide begins.
  EXPECT_FLOAT_EQ(o.transform().localPosition().x, 0.f) << "waiting";
  Frames(3);
  EXPECT_NEAR(o.transform().localPosition().x, 1280.f, 30.f) << "enters from the right edge";
  Seconds(0.5);
  // At 1.0 s half of the one-second slide is done, so half of the 1280 remains.
  EXPECT_NEAR(o.transform().localPosition().x, 640.f, 15.f);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(o.transform().localPosition().x, 0.f) << "the curve's end";
  move.HideAni();
  EXPECT_FALSE(o.activeSelf());
}

}  // namespace
}  // namespace gametest
