/*
 * Feeds pointer events at screen positions into a small UI world and checks who receives them. A
 * press goes to the topmost raycast target at that point, or to an ancestor of it that handles
 * presses, and the event system remembers that object per pointer id. Later moves and the release
 * go by that memory and not by what lies under the finger, while a click also needs the release to
 * land on the pressed button. Tap stands for a whole click at one point; tests that care about the
 * steps between call PointerDown, PointerMove and PointerUp in that order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/core/LoadContext.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::SceneObject;
using uitest::UiWorld;

// Middle of the 1280x720 screen, where an element at position (0, 0) is centred. One canvas unit
// is one pixel here, so offsets from it match element positions directly.
constexpr glm::vec2 kCenter{640.f, 360.f};

// Two buttons overlapping in the middle: A drawn first, B (a later sibling) on top.
struct Overlap : ::testing::Test {
  UiWorld w;
  int clicksA = 0, clicksB = 0;
  engine::Button* a = nullptr;
  engine::Button* b = nullptr;
  // A covers x 490 to 690 and B covers 590 to 790, both y 310 to 410. They share the strip from
  // 590 to 690, and kCenter at 640 lies inside it.
  void SetUp() override {
    a = &w.ButtonAt("A", nullptr, {-50, 0}, {200, 100}, &clicksA);
    b = &w.ButtonAt("B", nullptr, {50, 0}, {200, 100}, &clicksB);
  }
};

TEST_F(Overlap, LaterSiblingTakesTheClickWhereTheyOverlap) {
  w.Tap(kCenter);
  EXPECT_EQ(clicksA, 0);
  EXPECT_EQ(clicksB, 1);
  w.Tap(kCenter + glm::vec2(-120, 0));  // only A there
  EXPECT_EQ(clicksA, 1);
  // Moving A to the end of its siblings puts it on top.
  a->transform().SetAsLastSibling();
  w.Tap(kCenter);
  EXPECT_EQ(clicksA, 2);
  EXPECT_EQ(clicksB, 1);
}

TEST_F(Overlap, DisabledButtonCoversWhatIsUnderItUntilItStopsBeingATarget) {
  b->SetInteractable(false);
  w.Tap(kCenter);
  EXPECT_EQ(clicksA, 0) << "a disabled button still covers the one below";
  EXPECT_EQ(clicksB, 0);
  // Interactable and raycast target are separate switches: the first decides whether the button
  // reacts, the second whether its image stops the touch.
  b->GetComponent<engine::Image>()->SetRaycastTarget(false);
  w.Tap(kCenter);
  EXPECT_EQ(clicksA, 1) << "neither interactable nor a target: touches pass through";
  EXPECT_EQ(clicksB, 0);
  b->SetInteractable(true);
  b->GetComponent<engine::Image>()->SetRaycastTarget(true);
  w.Tap(kCenter);
  EXPECT_EQ(clicksB, 1);
}

TEST_F(Overlap, InactiveOrDisabledElementsAreNotHit) {
  b->sceneObject().SetActive(false);
  w.Tap(kCenter);
  EXPECT_EQ(clicksA, 1);
  b->sceneObject().SetActive(true);
  // The Button itself stays enabled and interactable; losing its image is enough for the touch to
  // fall through to A.
  b->GetComponent<engine::Image>()->SetEnabled(false);  // nothing drawn there
  w.Tap(kCenter);
  EXPECT_EQ(clicksA, 2);
  EXPECT_EQ(clicksB, 0);
}

TEST_F(Overlap, LabelOnAButtonPassesTheClickToIt) {
  SceneObject& label = w.Element("Label", &b->sceneObject(), {0, 0}, {80, 40});
  label.AddComponent<engine::Text>().SetText("B");
  w.Tap(kCenter + glm::vec2(50, 0));
  EXPECT_EQ(clicksB, 1);
  // The object hit and the object pressed are different answers: the label is on top, but the
  // press is taken by its parent, the button.
  EXPECT_EQ(w.events->ObjectAt(kCenter + glm::vec2(50, 0)), &label);
  EXPECT_EQ(w.events->PressTargetAt(kCenter + glm::vec2(50, 0)), &b->sceneObject());
}

TEST_F(Overlap, HigherSortingOrderCanvasIsOnTop) {
  SceneObject& top =
      w.world.CreateObject("Top", nullptr, std::make_unique<engine::RectTransform>());
  auto& canvas = top.AddComponent<engine::Canvas>();
  int clicksC = 0;
  // C covers x 615 to 665, wholly inside the strip where A and B overlap, so the canvas order
  // alone decides who gets the tap at the centre.
  auto& c = w.ButtonAt("C", &top, {0, 0}, {50, 50}, &clicksC);
  (void)c;
  canvas.SetSortingOrder(-1);
  w.Tap(kCenter);
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(clicksC, 0);
  canvas.SetSortingOrder(5);
  w.Tap(kCenter);
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(clicksC, 1);
}

TEST(ButtonClick, NeedsPressAndReleaseOnTheSameButtonAndRunsListenersInOrder) {
  UiWorld w;
  std::vector<std::string> calls;
  auto& a = w.ButtonAt("A", nullptr, {-200, 0}, {100, 100});
  auto& b = w.ButtonAt("B", nullptr, {200, 0}, {100, 100});
  a.onClick().AddListener([&] { calls.push_back("first"); });
  a.onClick().AddListener([&] { calls.push_back("second"); });
  b.onClick().AddListener([&] { calls.push_back("B"); });

  // A covers x 390 to 490 and B 790 to 890, so offsets of -200 and 200 land on their centres.
  w.events->PointerDown(0, kCenter + glm::vec2(-200, 0));
  EXPECT_TRUE(a.pressed());
  w.events->PointerUp(0, kCenter + glm::vec2(200, 0));  // let go over B
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(a.pressed());

  w.Tap(kCenter + glm::vec2(-200, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

  // A listener that clears the list during a click does not run the rest.
  calls.clear();
  b.onClick().RemoveAllListeners();
  // This listener empties the list that is being walked at that moment, its own entry included, so
  // the walk has to survive the change.
  b.onClick().AddListener([&] {
    calls.push_back("clear");
    b.onClick().RemoveAllListeners();
  });
  b.onClick().AddListener([&] { calls.push_back("after"); });
  w.Tap(kCenter + glm::vec2(200, 0));
  // The first tap logs "clear" and skips "after"; the second finds no listeners left. One entry in
  // total proves both.
  w.Tap(kCenter + glm::vec2(200, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"clear"}));
}

TEST(ButtonClick, TintFollowsPressAndInteractable) {
  UiWorld w;
  auto& a = w.ButtonAt("A", nullptr, {0, 0}, {100, 100});
  auto* img = a.GetComponent<engine::Image>();
  EXPECT_EQ(img->tint(), glm::vec4(1.f));
  w.events->PointerDown(0, kCenter);
  // Pressed is tested by a lower red channel and disabled by a lower alpha, so the exact tint
  // values can change without breaking the test.
  EXPECT_LT(img->tint().r, 1.f);
  w.events->PointerUp(0, kCenter);
  EXPECT_EQ(img->tint(), glm::vec4(1.f));
  a.SetInteractable(false);
  EXPECT_LT(img->tint().a, 1.f);
  EXPECT_EQ(img->color(), glm::vec4(1.f)) << "the tint never changes the authored colour";
}

TEST(PointerListenerEvents, PressAndReleaseReachThePressedObjectPerFinger) {
  UiWorld w;
  std::vector<std::string> log;
  auto& left = w.ButtonAt("btnSteerLeft", nullptr, {-300, 0}, {100, 100});
  auto& right = w.ButtonAt("btnSteerRight", nullptr, {300, 0}, {100, 100});
  for (auto* b : {&left, &right}) {
    // Get adds the listener on first use and returns that same one later, so callbacks set here
    // are the ones the event system calls.
    auto& l = engine::PointerListener::Get(b->sceneObject());
    EXPECT_EQ(&l, &engine::PointerListener::Get(b->sceneObject())) << "one listener per object";
    l.onDown = [&](SceneObject& o) { log.push_back("down " + o.name()); };
    l.onUp = [&](SceneObject& o) { log.push_back("up " + o.name()); };
  }
  w.events->PointerDown(0, kCenter + glm::vec2(-300, 0));
  w.events->PointerDown(1, kCenter + glm::vec2(300, 0));
  w.events->PointerMove(0, kCenter + glm::vec2(0, 200));  // slides off the button
  w.events->PointerUp(1, kCenter + glm::vec2(300, 0));
  // Finger 0 lifts at (640, 560), far from the left button at x 290 to 390, yet that button gets
  // the "up" because the release follows the press. Finger 1 lifted earlier, so its line comes
  // first.
  w.events->PointerUp(0, kCenter + glm::vec2(0, 200));
  EXPECT_EQ(log, (std::vector<std::string>{"down btnSteerLeft", "down btnSteerRight",
                                           "up btnSteerRight", "up btnSteerLeft"}));
}

TEST(PointerListenerEvents, DisabledButtonReportsNoPressButAHeldOneStillGetsItsRelease) {
  UiWorld w;
  std::vector<std::string> log;
  auto& b = w.ButtonAt("btnBrakeG", nullptr, {0, 0}, {100, 100});
  auto& l = engine::PointerListener::Get(b.sceneObject());
  l.onDown = [&](SceneObject&) { log.push_back("down"); };
  l.onUp = [&](SceneObject&) { log.push_back("up"); };
  b.SetInteractable(false);
  w.Tap(kCenter);
  EXPECT_TRUE(log.empty());
  b.SetInteractable(true);
  w.events->PointerDown(0, kCenter);
  // Interactable is looked at when the press starts, not when it ends. Code that sets a flag on
  // down and clears it on up would otherwise stay stuck.
  b.SetInteractable(false);
  w.events->PointerUp(0, kCenter);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST(PointerListenerEvents, HidingAHeldButtonReleasesItOnce) {
  UiWorld w;
  int downs = 0, ups = 0;
  auto& b = w.ButtonAt("btnSteerLeft", nullptr, {0, 0}, {100, 100});
  auto& l = engine::PointerListener::Get(b.sceneObject());
  l.onDown = [&](SceneObject&) { ++downs; };
  l.onUp = [&](SceneObject&) { ++ups; };
  w.events->PointerDown(0, kCenter);
  b.sceneObject().SetActive(false);  // the race panel hides while the finger holds
  // The release arrives inside SetActive itself, before any further pointer event. It also ends
  // the press, so the real PointerUp below finds nothing to release.
  EXPECT_EQ(ups, 1);
  b.sceneObject().SetActive(true);
  w.events->PointerUp(0, kCenter);
  EXPECT_EQ(ups, 1) << "no second release";
  w.Tap(kCenter);
  // One press before hiding and one from the tap; the releases are the one caused by hiding and
  // the one from the tap.
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 2);
}

TEST(SliderDrag, PressSetsTheValueAndDragFollowsClamped) {
  UiWorld w;
  SceneObject& root = w.Element("Slider", nullptr, {0, 0}, {400, 40});
  root.AddComponent<engine::Image>();
  SceneObject& area = w.Element("Fill Area", &root, {0, 0}, {0, 0});
  // Stretched anchors with a zero size delta make the area as large as the slider, 400 units wide.
  // The fill's right anchor can then carry the value: 0.75 gives 300 units.
  UiWorld::Rect(area).SetAnchors({0, 0}, {1, 1});
  SceneObject& fill = w.Element("Fill", &area, {0, 0}, {0, 0});
  fill.AddComponent<engine::Image>();
  auto& slider = root.AddComponent<engine::Slider>();
  std::vector<float> values;
  slider.onValueChanged().AddListener([&](float v) { values.push_back(v); });
  // Wire the fill the way a template does (by name, in Awake).
  nlohmann::json settings = {{"fillRect", "Fill"}};
  engine::LoadContext ctx(w.world, "test");
  // Configure has to come before Awake, which looks up the name stored here.
  slider.Configure(settings, ctx);
  slider.Awake();

  const glm::vec2 left = kCenter - glm::vec2(200, 0);
  // The slider spans x 440 to 840, so 300 pixels from its left end is 300 / 400 = 0.75, and 302
  // gives 0.755. At 900 the result would be 2.25 and is clamped to 1.
  w.events->PointerDown(0, left + glm::vec2(300, 0));
  EXPECT_NEAR(slider.value(), 0.75f, 1e-4);
  EXPECT_NEAR(UiWorld::Rect(fill).anchorMax().x, 0.75f, 1e-4);
  EXPECT_NEAR(UiWorld::Rect(fill).size().x, 300.f, 1e-3);
  w.events->PointerMove(0, left + glm::vec2(302, 0));  // small moves drag at once
  EXPECT_NEAR(slider.value(), 0.755f, 1e-4);
  w.events->PointerMove(0, left + glm::vec2(900, 30));
  EXPECT_EQ(slider.value(), 1.f);
  w.events->PointerUp(0, left + glm::vec2(900, 30));
  // One event each for 0.75, 0.755 and 1.
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values.back(), 1.f);
  slider.SetValue(1.f);  // unchanged: no event
  EXPECT_EQ(values.size(), 3u);
  slider.SetValueWithoutNotify(0.2f);
  EXPECT_EQ(values.size(), 3u);
  EXPECT_NEAR(slider.value(), 0.2f, 1e-6);
}

TEST(DragThreshold, ADragSurfaceUnderAButtonTakesOverAfterTenPixels) {
  // A drag handler on the parent, a button as child: a short wobble still clicks, a long
  // drag goes to the parent and the button loses its click.
  struct Surface : engine::Component, engine::PointerHandler {
    int drags = 0;
    // The mask tells the event system which events this component takes. Clicks are not among
    // them, so they stay with the button.
    unsigned handledEvents() const override { return kBeginDrag | kDrag | kEndDrag; }
    void OnDrag(engine::PointerEventData&) override { ++drags; }
  };
  UiWorld w;
  SceneObject& panel = w.Element("Panel", nullptr, {0, 0}, {600, 400});
  panel.AddComponent<engine::Image>();
  auto& surface = panel.AddComponent<Surface>();
  int clicks = 0;
  w.ButtonAt("Btn", &panel, {0, 0}, {100, 100}, &clicks);
  w.events->PointerDown(0, kCenter);
  w.events->PointerMove(0, kCenter + glm::vec2(5, 0));
  w.events->PointerUp(0, kCenter + glm::vec2(5, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(surface.drags, 0);
  w.events->PointerDown(0, kCenter);
  w.events->PointerMove(0, kCenter + glm::vec2(30, 0));
  w.events->PointerMove(0, kCenter + glm::vec2(20, 0));
  // Released at x 660, still over the button, which covers 590 to 690. It is the drag that cancels
  // the click, not leaving the button.
  w.events->PointerUp(0, kCenter + glm::vec2(20, 0));
  EXPECT_EQ(clicks, 1);
  // The move to 30 pixels passes the threshold and is itself delivered as a drag; the move back to
  // 20 is the second, since the threshold no longer matters once a drag has begun.
  EXPECT_EQ(surface.drags, 2);
}

TEST(PointerLifetime, DestroyingThePressedObjectMidPressIsSafe) {
  UiWorld w;
  int clicks = 0;
  auto& b = w.ButtonAt("A", nullptr, {0, 0}, {100, 100}, &clicks);
  w.events->PointerDown(0, kCenter);
  // b refers to a component of the object destroyed here and must not be used afterwards. The
  // pointer still counts as down at this moment, so the release has to cope with a target that is
  // gone.
  w.world.DestroyImmediate(b.sceneObject());
  w.events->PointerUp(0, kCenter);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(w.events->IsPointerDown(0));
}

}  // namespace
