/*
 * Pins down when component hooks run as objects are created, enabled, activated and destroyed.
 * Most hook rules are table rows: each row drives a fresh World, Recorder components append
 * "object:Hook" strings to one static journal, and the journal is compared with the expected
 * order. The tests after the table cover activation through the hierarchy, fixed-step counting,
 * Ref validity and delayed destruction. Because the journal is shared by every test, it must be
 * cleared before a test that reads it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

using namespace engine;
using enginetest::Recorder;

namespace {

// Shorter than the 0.02 s fixed step, so one frame of this length from a new World does not
// complete a fixed step.
constexpr double kFrame = 1.0 / 60.0;

// One table row: act drives the World, and expected is the whole journal afterwards, so an extra
// hook fails the case just as a missing one does.
struct HookCase {
  const char* name;
  std::function<void(World&)> act;
  std::vector<std::string> expected;
};

// Adds a Recorder that keeps FixedUpdate out of the journal, because fixed steps fall in some
// frames and not in others at this frame length. On an active object Awake and OnEnable have
// already been logged when this returns.
Recorder& MakeQuiet(World& w, const char* name, SceneObject* parent = nullptr) {
  auto& r = w.CreateObject(name, parent).AddComponent<Recorder>();
  r.logFixed = false;
  return r;
}

// Does something in Update only; its other hooks are the empty defaults.
class UpdateOnly : public Component {
 public:
  void Update() override { Recorder::Journal().push_back(name() + ":Update"); }
};

class HookOrder : public ::testing::TestWithParam<HookCase> {};

// The comparison happens while the World is still alive, so hooks from its teardown never reach
// the expected lists.
TEST_P(HookOrder, FollowsTheFrameRules) {
  World w;
  Recorder::Journal().clear();
  GetParam().act(w);
  EXPECT_EQ(Recorder::Journal(), GetParam().expected);
}

const HookCase kHookCases[] = {
    {"ActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate",
     [](World& w) {
       MakeQuiet(w, "a");
       // The "--" marker separates hooks that ran inside the calls above from those the following
       // step or activation causes.
       Recorder::Journal().push_back("--");
       w.Step(kFrame);
     },
     {"a:Awake", "a:OnEnable", "--", "a:Start", "a:Update", "a:LateUpdate"}},
    {"DisabledComponentAwakesButNeverStartsUntilEnabled",
     [](World& w) {
       auto& a = MakeQuiet(w, "a");
       // OnEnable has already run by now, hence the enable and disable pair in the journal. Start
       // waits for the first frame in which the component is enabled.
       a.SetEnabled(false);
       w.Step(kFrame);
       Recorder::Journal().push_back("--");
       a.SetEnabled(true);
       w.Step(kFrame);
     },
     {"a:Awake", "a:OnEnable", "a:OnDisable", "--", "a:OnEnable", "a:Start", "a:Update",
      "a:LateUpdate"}},
    {"InactiveObjectGetsNothingUntilActivated",
     [](World& w) {
       auto& o = w.CreateObject("a");
       // Must come before AddComponent: on an active object the component would wake inside that
       // call.
       o.SetActive(false);
       o.AddComponent<Recorder>().logFixed = false;
       w.Step(kFrame);
       Recorder::Journal().push_back("--");
       o.SetActive(true);
     },
     {"--", "a:Awake", "a:OnEnable"}},
    {"ChildOfInactiveParentWakesWithTheParent",
     [](World& w) {
       auto& parent = w.CreateObject("p");
       parent.SetActive(false);
       // The child's own flag is on, yet its hooks wait for the parent. The second toggle shows
       // that deactivation reaches it the same way.
       MakeQuiet(w, "c", &parent);
       Recorder::Journal().push_back("--");
       parent.SetActive(true);
       parent.SetActive(false);
     },
     {"--", "c:Awake", "c:OnEnable", "c:OnDisable"}},
    {"DestroyIsDeferredToTheEndOfTheFrame",
     [](World& w) {
       auto& a = MakeQuiet(w, "a");
       w.Step(kFrame);
       Recorder::Journal().clear();
       // Only marks the object. It still gets Update and LateUpdate in the next step, and
       // OnDisable and OnDestroy follow at the end of that frame.
       w.Destroy(a.sceneObject());
       Recorder::Journal().push_back("--");
       w.Step(kFrame);
     },
     {"--", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}},
    {"NeverActiveObjectIsDestroyedWithoutHooks",
     [](World& w) {
       auto& o = w.CreateObject("a");
       o.SetActive(false);
       // Never awakened, so there is nothing to undo: neither OnDisable nor OnDestroy is called.
       o.AddComponent<Recorder>();
       w.Destroy(o);
       w.Step(kFrame);
     },
     {}},
    {"StartRunsOnceAcrossDisableAndEnable",
     [](World& w) {
       auto& a = MakeQuiet(w, "a");
       w.Step(kFrame);
       a.sceneObject().SetActive(false);
       a.sceneObject().SetActive(true);
       // Drops the first frame and the disable and enable pair, so a repeated Start would stand
       // out in the frame below.
       Recorder::Journal().clear();
       w.Step(kFrame);
     },
     {"a:Update", "a:LateUpdate"}},
    {"UpdatesRunInOrderOfEnabling",
     [](World& w) {
       MakeQuiet(w, "a");
       MakeQuiet(w, "b");
       w.Step(kFrame);
       Recorder::Journal().clear();
       w.Step(kFrame);
     },
     {"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
    {"EmptyHooksDropOutAndTheOthersKeepTheirOrder",
     [](World& w) {
       auto& a = MakeQuiet(w, "a");
       auto& b = w.CreateObject("b").AddComponent<UpdateOnly>();
       MakeQuiet(w, "c");
       w.Step(0.02);
       w.Step(0.02);
       // Enabling puts a component at the back of the order: a,b,c becomes b,c,a after the first
       // toggle and c,a,b after the second. b has no LateUpdate of its own and so is missing from
       // that phase.
       a.SetEnabled(false);
       a.SetEnabled(true);
       b.SetEnabled(false);
       b.SetEnabled(true);
       Recorder::Journal().clear();
       w.Step(0.02);
     },
     {"c:Update", "a:Update", "b:Update", "c:LateUpdate", "a:LateUpdate"}},
    {"FixedUpdateComesBeforeUpdateAndAfterStart",
     [](World& w) {
       // Not made quiet, because this case needs FixedUpdate in the journal. A step of 0.02 s
       // yields exactly one.
       w.CreateObject("a").AddComponent<Recorder>();
       Recorder::Journal().clear();
       w.Step(0.02);
     },
     {"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}},
};

// The row's name becomes the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HookOrder, ::testing::ValuesIn(kHookCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Activation, ActiveInHierarchyNeedsEveryAncestor) {
  World w;
  auto& a = w.CreateObject("a");
  auto& b = w.CreateObject("b", &a);
  auto& c = w.CreateObject("c", &b);
  // Only the middle link is switched off. c keeps its own flag, which is why it comes back without
  // being touched when b does.
  b.SetActive(false);
  EXPECT_TRUE(a.activeInHierarchy());
  EXPECT_FALSE(c.activeInHierarchy());
  EXPECT_TRUE(c.activeSelf());
  b.SetActive(true);
  EXPECT_TRUE(c.activeInHierarchy());
}

TEST(Activation, ComponentAddedToActiveObjectWakesAtOnce) {
  World w;
  Recorder::Journal().clear();
  auto& o = w.CreateObject("x");
  auto& r = o.AddComponent<Recorder>();
  EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"x:Awake", "x:OnEnable"}));
  EXPECT_TRUE(r.isActiveAndEnabled());
}

TEST(FixedStep, StepsFollowGameTime) {
  struct Row {
    float timeScale;
    int frames;
    double frameTime;
    int expectedSteps;
  };
  // Uncapped, the 1.0 s frame would take 50 steps of 0.02 s and each 0.25 s frame 12.
  const Row rows[] = {
      {1.f, 60, kFrame, 50},      // one second of game time at 0.02 s a step
      {0.5f, 60, kFrame, 25},     // half speed
      {0.f, 60, kFrame, 0},       // frozen: no fixed steps
      {1.f, 1, 1.0, 5},           // one long frame is capped at 5 steps
      {1.f, 3, 0.25, 5 + 5 + 5},  // each long frame capped
  };
  for (const Row& row : rows) {
    // A new World for each row, so that fixed-step time left over from one row cannot add a step
    // to the next.
    World w;
    auto& r = w.CreateObject("r").AddComponent<Recorder>();
    r.logFixed = false;
    w.time().SetTimeScale(row.timeScale);
    for (int i = 0; i < row.frames; ++i) w.Step(row.frameTime);
    EXPECT_EQ(r.fixedSteps, row.expectedSteps)
        << "timeScale " << row.timeScale << " frames " << row.frames;
  }
}

TEST(FixedStep, DeltaTimeInsideFixedUpdateIsTheStep) {
  struct Probe : Component {
    float seen = 0;
    void FixedUpdate() override { seen = world().time().deltaTime(); }
  };
  World w;
  auto& p = w.CreateObject("p").AddComponent<Probe>();
  // Long enough for two fixed steps. Inside them deltaTime reads as the fixed step, and afterwards
  // it must be the frame's 0.05 again.
  w.Step(0.05);
  EXPECT_FLOAT_EQ(p.seen, Time::kFixedDeltaTime);
  EXPECT_FLOAT_EQ(w.time().deltaTime(), 0.05f);
  EXPECT_EQ(w.time().frameCount(), 1u);
}

TEST(Ref, ReadsNullOnceTheTargetIsDestroyed) {
  World w;
  auto& o = w.CreateObject("o");
  auto& r = o.AddComponent<Recorder>();
  Ref<SceneObject> objRef(o);
  Ref<Recorder> compRef(r);
  // A Ref to a derived component converts to a Ref to its base and must go null along with the
  // original.
  Ref<Component> baseRef = compRef;
  w.Destroy(o);
  EXPECT_TRUE(objRef) << "destruction waits for the end of the frame";
  w.Step(kFrame);
  EXPECT_FALSE(objRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(baseRef);
  // A new object in the freed slot is not the old one.
  auto& n = w.CreateObject("n");
  EXPECT_FALSE(objRef);
  EXPECT_NE(objRef.get(), &n);
}

TEST(Destroy, DelayedDestroyWaitsInGameTime) {
  World w;
  auto& o = w.CreateObject("o");
  Ref<SceneObject> ref(o);
  // 0.5 s is 30 frames. The 29 below reach about 0.483 s, the 100 frozen ones add nothing, and the
  // last two pass the mark with one frame to spare for rounding.
  w.Destroy(o, 0.5f);
  for (int i = 0; i < 29; ++i) w.Step(kFrame);
  EXPECT_TRUE(ref);
  w.time().SetTimeScale(0.f);
  for (int i = 0; i < 100; ++i) w.Step(kFrame);
  EXPECT_TRUE(ref) << "frozen game time holds the delay";
  w.time().SetTimeScale(1.f);
  w.Step(kFrame);
  w.Step(kFrame);
  EXPECT_FALSE(ref);
}

TEST(Destroy, DestroyingAComponentLeavesTheObject) {
  World w;
  auto& o = w.CreateObject("o");
  auto& r = o.AddComponent<Recorder>();
  Ref<Recorder> ref(r);
  // Takes the component overload, so only the Recorder goes at the end of the frame and its object
  // stays active.
  w.Destroy(r);
  w.Step(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(o.activeInHierarchy());
}

}  // namespace
