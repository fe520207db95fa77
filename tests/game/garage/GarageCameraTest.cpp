/*
 * Steps a world at 60 frames a second and checks how an orbit camera, a touring camera and a drag
 * surface pass the view between them. The fixture wires the three together by reference; the tests
 * then push on the surface's wander switch or the orbit camera's drag flag and read back which
 * object is active. Time moves on through Seconds alone, so idle waits and tour segments can be
 * measured in whole frames. The last test needs no world and covers the filling of text patterns.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/World.h"
#include "game/garage/CameraMove.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/DragCamera.h"
#include "game/garage/FrontEndText.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

engine::WorldOptions Options() {
  engine::WorldOptions o;
  const char* a = std::getenv("NS_ASSETS_DIR");
  o.assetsDir = a ? a : NS_SOURCE_DIR "/assets";
  return o;
}

// The orbit camera, the tour (two segments between four markers) and the drag surface.
class GarageCamera : public ::testing::Test {
 protected:
  GarageCamera() : world(Options()) {
    auto& target = world.CreateObject("Target");
    auto& cam = world.CreateObject("Orbit");
    cam.transform().SetPosition({0.f, 1.f, -6.f});
    rotate = &cam.AddComponent<game::CameraRotate>();
    rotate->targetObject = engine::Ref<engine::Transform>(&target.transform());
    for (const char* n : {"A0", "A1", "B0", "B1"}) {
      auto& m = world.CreateObject(n);
      // The letter picks the side and the digit the depth: A0 stands at (1, 1, 0) and B1 at (-1,
      // 1, 5), so each segment runs 5 units along z.
      m.transform().SetPosition({n[0] == 'A' ? 1.f : -1.f, 1.f, n[1] == '0' ? 0.f : 5.f});
    }
    auto& tour = world.CreateObject("Tour");
    move = &tour.AddComponent<game::CameraMove>();
    for (auto [a, b] : {std::pair{"A0", "A1"}, std::pair{"B0", "B1"}})
      move->points.push_back({engine::Ref<engine::Transform>(&world.Find(a)->transform()),
                              engine::Ref<engine::Transform>(&world.Find(b)->transform()), 0.5f});
    move->currentCamera = engine::Ref<engine::Transform>(&tour.transform());
    // The tour starts inactive, which leaves the orbit camera as the active one until wandering
    // begins.
    tour.SetActive(false);
    auto& surface = world.CreateObject("Drag");
    drag = &surface.AddComponent<game::DragCamera>();
    drag->cr = engine::Ref<game::CameraRotate>(rotate);
    drag->cm = engine::Ref<game::CameraMove>(move);
  }
  void Seconds(double s) {
    // Adding 0.5 before the cut rounds to the nearest frame: 7.9 s gives 474 steps even if the
    // division lands a hair below 474.
    for (int i = 0, n = int(s / kFrame + 0.5); i < n; ++i) world.Step(kFrame);
  }

  engine::World world;
  game::CameraRotate* rotate = nullptr;
  game::CameraMove* move = nullptr;
  game::DragCamera* drag = nullptr;
};

TEST_F(GarageCamera, TheTourStartsAfterEightIdleSecondsOnlyWhileWanderingIsAllowed) {
  Seconds(10.0);
  EXPECT_FALSE(drag->wander) << "wandering is off until the garage allows it";
  drag->SetCanWander(true);
  Seconds(7.9);
  EXPECT_FALSE(drag->wander);
  drag->SetCanWander(true);  // the same value again still restarts the idle count
  // Both waits together make 15.8 s, so wander can still be false here only if the second call
  // restarted the count.
  Seconds(7.9);
  EXPECT_FALSE(drag->wander);
  Seconds(0.2);
  EXPECT_TRUE(drag->wander);
  EXPECT_TRUE(move->sceneObject().activeSelf());
  EXPECT_FALSE(rotate->sceneObject().activeSelf());
}

TEST_F(GarageCamera, AFingerHeldOnTheSurfaceKeepsTheTourAway) {
  drag->SetCanWander(true);
  rotate->drag = true;
  Seconds(20.0);
  EXPECT_FALSE(drag->wander);
  rotate->drag = false;
  // Slightly more than a full idle wait, so this holds even if the held finger wiped the whole
  // count.
  Seconds(8.2);
  EXPECT_TRUE(drag->wander);
}

TEST_F(GarageCamera, ASegmentAtSpeedHalfLastsFourSecondsAndTheTourEndsWithAFade) {
  drag->SetCanWander(true);
  Seconds(8.1);
  ASSERT_TRUE(drag->wander);
  // The tour began about 8 s in, so this point is some 3.8 s into a 4 s segment.
  Seconds(3.7);
  EXPECT_EQ(move->currentIndex, 0);
  Seconds(1.0);  // the end of the segment, then half a second's fade to black
  EXPECT_EQ(move->currentIndex, 1);
  drag->OutCameraWander();
  EXPECT_FALSE(drag->wander);
  // The wander flag drops at once, while the swap of the active objects is looked for after this
  // short wait.
  Seconds(0.4);
  EXPECT_TRUE(rotate->sceneObject().activeSelf());
  EXPECT_FALSE(move->sceneObject().activeSelf());
}

TEST_F(GarageCamera, PitchStaysWithinItsLimitsAndYawIsNotWrapped) {
  Seconds(0.1);
  rotate->Drag(0.f, -100000.f);
  EXPECT_FLOAT_EQ(rotate->yDeg(), float(rotate->yMaxLimit));
  rotate->Drag(0.f, 100000.f);
  EXPECT_FLOAT_EQ(rotate->yDeg(), float(rotate->yMinLimit));
  rotate->Drag(5000.f, 0.f);
  EXPECT_GT(rotate->xDeg(), 360.f);
  struct Case {
    float angle, min, max, want;
  };
  // Whole turns come off before the limits apply: -370 becomes -10 and stays, where clamping alone
  // would give -90. Within 10 to 35, 50 is cut to 35 and -5 raised to 10.
  for (const Case c : {Case{-370.f, -90.f, 90.f, -10.f}, Case{370.f, -90.f, 90.f, 10.f},
                       Case{50.f, 10.f, 35.f, 35.f}, Case{-5.f, 10.f, 35.f, 10.f}})
    EXPECT_FLOAT_EQ(game::CameraRotate::ClampAngle(c.angle, c.min, c.max), c.want) << c.angle;
}

TEST(FrontEndText, FillsPlaceholdersAndShowsABrokenPatternAsItStands) {
  // No caption tables are built here, so the fallback pattern is used.
  EXPECT_EQ(game::FrontEndText(game::TextTag::MessageOneParameter_car_unlocked, "{0} unlocked!",
                               "Badger"),
            "Badger unlocked!");
  EXPECT_EQ(game::FrontEndText(game::TextTag::Success, "{0} to level {1}", "Speed", "2"),
            "Speed to level 2");
  EXPECT_EQ(game::FrontEndText(game::TextTag::Success, "Level {2} {"), "Level {2} {");
  EXPECT_EQ(game::FrontEndText(game::TextTag::Success, "Success"), "Success");
}

}  // namespace
