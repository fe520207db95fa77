/*
 * Checks the coroutine sequences a component can start: what they wait for, in which frame they
 * resume and what stops them. Runner holds the sample sequences and logs each stage it reaches;
 * Fixture gives each test its own World with one Runner and advances it by whole frames. Tests
 * compare the log with the number of frames stepped, and use the world's sequence count to see
 * that stopped ones are really gone. The frame length is fixed, so a wait in seconds converts to
 * frames: 0.5 s is 30.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

constexpr double kSequenceFrame = 1.0 / 60.0;

struct Runner : Component {
  std::vector<std::string> log;

  Sequence GameWait(double s) {
    co_await Wait(s);
    log.push_back("game");
  }
  Sequence RealWait(double s) {
    co_await WaitReal(s);
    log.push_back("real");
  }
  Sequence Steps() {
    log.push_back("step0");
    co_await NextFrame();
    log.push_back("step1");
    co_await NextFrame();
    log.push_back("step2");
  }
  Sequence Inner() {
    log.push_back("inner-begin");
    co_await NextFrame();
    log.push_back("inner-end");
  }
  Sequence Outer() {
    // The outer body goes on in the same frame in which the inner one ends, with no frame lost in
    // between.
    co_await Inner();
    log.push_back("outer-after");
  }
  // Takes the label by value: the coroutine keeps its own copy across suspensions, where a
  // reference to the caller's temporary would dangle.
  Sequence Tick(std::string label) {
    for (;;) {
      co_await NextFrame();
      log.push_back(label);
    }
  }
  Sequence StopSelf() {
    co_await NextFrame();
    StopSequence("self");
    log.push_back("still-here");  // runs to its next suspension, then is gone
    co_await NextFrame();
    log.push_back("never");
  }
};

// Googletest builds a new fixture for each test, so logs and running sequences do not carry over.
struct Fixture : ::testing::Test {
  World w;
  Runner* r = nullptr;
  void SetUp() override { r = &w.CreateObject("runner").AddComponent<Runner>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kSequenceFrame);
  }
  int Count(const std::string& s) const { return int(std::count(r->log.begin(), r->log.end(), s)); }
};

TEST_F(Fixture, GameTimeWaitHoldsWhileTimeIsFrozenButRealWaitRuns) {
  w.time().SetTimeScale(0.f);
  r->StartSequence("g", r->GameWait(0.5));
  r->StartSequence("r", r->RealWait(0.5));
  // Two real seconds, far beyond 0.5, so the real wait ends while the game wait has made no
  // progress. After the thaw, 29 frames reach about 0.483 s and two more exceed 0.5.
  Frames(120);
  EXPECT_EQ(r->log, (std::vector<std::string>{"real"}));
  w.time().SetTimeScale(1.f);
  Frames(29);
  EXPECT_EQ(Count("game"), 0);
  Frames(2);
  EXPECT_EQ(Count("game"), 1);
}

TEST_F(Fixture, WaitEndsOnTheFirstFrameItsTimeIsReached) {
  r->StartSequence("g", r->GameWait(0.5));
  Frames(29);
  EXPECT_EQ(Count("game"), 0);
  Frames(1);
  EXPECT_EQ(Count("game"), 1);
}

TEST_F(Fixture, RunsAtOnceUpToItsFirstWaitThenOneStepAFrame) {
  r->StartSequence("s", r->Steps());
  // Checked before any frame is stepped, so step0 must have been logged inside StartSequence.
  EXPECT_EQ(r->log, (std::vector<std::string>{"step0"}));
  Frames(1);
  EXPECT_EQ(r->log.back(), "step1");
  Frames(1);
  EXPECT_EQ(r->log.back(), "step2");
  EXPECT_FALSE(r->IsSequenceRunning("s"));
}

TEST_F(Fixture, NestedSequenceRunsToItsEndBeforeTheOuterGoesOn) {
  r->StartSequence("o", r->Outer());
  // One frame is enough: the inner sequence began at start, and this frame resumes it, ends it and
  // lets the outer one finish.
  Frames(1);
  EXPECT_EQ(r->log, (std::vector<std::string>{"inner-begin", "inner-end", "outer-after"}));
}

TEST_F(Fixture, StopByNameStopsEverySequenceOfThatName) {
  r->StartSequence("tick", r->Tick("a"));
  r->StartSequence("tick", r->Tick("b"));
  r->StartSequence("other", r->Tick("c"));
  Frames(2);
  // Both sequences named "tick" stop after two ticks, while "other" runs through all five frames.
  r->StopSequence("tick");
  Frames(3);
  EXPECT_EQ(Count("a"), 2);
  EXPECT_EQ(Count("b"), 2);
  EXPECT_EQ(Count("c"), 5);
}

// Ended tasks are reused: a reused one must carry nothing of the sequence it ran before.
TEST_F(Fixture, AnEndedSequenceLeavesNothingBehindForTheOneThatReusesItsPlace) {
  Runner& other = w.CreateObject("other").AddComponent<Runner>();
  r->StartSequence("first", r->GameWait(0.1));
  r->StartSequence("stopped", r->Tick("x"));
  r->StopSequence("stopped");
  // Ten frames are about 0.167 s, past the 0.1 s wait, so "first" has ended by itself and
  // "stopped" was stopped by name. The count of 0 confirms that both places are free for reuse.
  Frames(10);
  ASSERT_EQ(w.sequences().count(), 0u);
  other.StartSequence("second", other.Tick("b"));
  r->StartSequence("third", r->Tick("c"));
  EXPECT_FALSE(r->IsSequenceRunning("first"));
  EXPECT_FALSE(r->IsSequenceRunning("second")) << "the reused task belongs to its new owner";
  EXPECT_TRUE(other.IsSequenceRunning("second"));
  // The old names must match nothing now. If a reused task kept its former name, these calls would
  // stop "second" or "third".
  r->StopSequence("first");
  r->StopSequence("stopped");
  Frames(2);
  EXPECT_EQ(Count("c"), 2);
  EXPECT_EQ(std::count(other.log.begin(), other.log.end(), "b"), 2);
  // Takes "second" down with its owner at the end of the next frame. "third" belongs to the other
  // Runner and ticks a third time.
  w.Destroy(other.sceneObject());
  Frames(1);
  EXPECT_EQ(w.sequences().count(), 1u);
  EXPECT_EQ(Count("c"), 3);
}

TEST_F(Fixture, ASequenceMayStopItself) {
  r->StartSequence("self", r->StopSelf());
  // Frame 1 resumes past the first wait, stops the sequence and still logs. Frames 2 and 3 would
  // log "never" if the stop had not held.
  Frames(3);
  EXPECT_EQ(r->log, (std::vector<std::string>{"still-here"}));
}

TEST_F(Fixture, DeactivationStopsAndDisablingDoesNot) {
  r->StartSequence("t", r->Tick("t"));
  r->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(Count("t"), 2) << "a disabled component keeps its sequences";
  // Switching the object off ends the sequence, and switching it on again does not restart it, so
  // the count stays at 2.
  r->sceneObject().SetActive(false);
  r->sceneObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(Count("t"), 2);
  EXPECT_EQ(w.sequences().count(), 0u);
}

TEST_F(Fixture, DestroyStopsTheSequences) {
  r->StartSequence("t", r->Tick("t"));
  w.Destroy(r->sceneObject());
  Frames(3);
  EXPECT_EQ(w.sequences().count(), 0u);
}

TEST_F(Fixture, InactiveObjectCannotStartASequence) {
  r->sceneObject().SetActive(false);
  // The call is harmless but has no effect: nothing is queued to run once the object becomes
  // active again.
  r->StartSequence("t", r->Tick("t"));
  EXPECT_EQ(w.sequences().count(), 0u);
}

}  // namespace
