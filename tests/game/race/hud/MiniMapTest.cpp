/*
 * Checks where the mini-map puts its markers and when a rival's name tag shows, using the HUD's
 * GameInfoView. The fixture sets up a track map centred at (10, 0, 20) first, then instantiates
 * the view, runs a frame and takes the mini-map from its static Instance. Each test then places
 * tagged objects, adds the marker or racer component and steps the world. Results are read back
 * from the marker's anchored position or from the tag itself.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "../../ui/UiFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/hud/HudComponents.h"
#include "game/race/hud/HudDigits.h"
#include "game/race/hud/MapMarker.h"
#include "game/race/hud/MiniMap.h"
#include "game/race/hud/UIFollowTarget.h"
#include "game/race/track/TrackMap.h"

namespace {

// The shipped HUD over a scene with a track map: where the mini-map puts its markers and
// where the name tags float.
class HudMap : public gametest::UiWorld {
 protected:
  // The TrackMap is filled in before the view exists, so its scale, size and picture are there
  // when the mini-map runs its first frame; the marker test asserts bound() to confirm this.
  HudMap() {
    game::RegisterHudComponents(world.registry());
    engine::SceneObject& c = world.CreateObject("MiniMapCentre");
    c.transform().SetPosition({10.f, 0.f, 20.f});
    auto& tm = c.AddComponent<game::TrackMap>();
    tm.picture = "MiniMap_0";
    tm.scale = 0.5f;
    tm.size = 256;
    root = world.Instantiate("GameInfoView");
    Frames(1);
    mini = game::MiniMap::Instance.get();
  }
  // Tag and pose are set before the caller adds a component, so a MapMarker has both from the
  // start.
  engine::SceneObject& Thing(const char* name, const char* tag, glm::vec3 at, float yawDeg) {
    engine::SceneObject& o = world.CreateObject(name);
    o.SetTag(tag);
    o.transform().SetPositionAndRotation(
        at, glm::angleAxis(glm::radians(yawDeg), glm::vec3(0.f, 1.f, 0.f)));
    return o;
  }
  // Reads through markerImage without a check, so a frame must have run since the marker was
  // added.
  static glm::vec2 At(const game::MapMarker& m) {
    return static_cast<engine::RectTransform&>(m.markerImage->transform()).anchoredPosition();
  }

  engine::SceneObject* root = nullptr;
  game::MiniMap* mini = nullptr;
};

TEST_F(HudMap, MarkersSitWhereTheirCarsAreAndFollowTenTimesASecond) {
  ASSERT_NE(mini, nullptr);
  ASSERT_TRUE(mini->bound());
  // About 0.3086 map units per world unit. The rival, 20 units along +x from the centre, lands
  // about 6.17 to the right, and the start, 20 units back along z, about 6.17 down.
  const float f = 0.5f * 158.f / 256.f;  // the picture shown 158 units across
  EXPECT_NEAR(mini->f, f, 1e-5f);

  engine::SceneObject& rival = Thing("Rival", "AI", {30.f, 0.f, 20.f}, 90.f);
  auto& m = rival.AddComponent<game::MapMarker>();
  engine::SceneObject& start = Thing("Go", "StartPos", {10.f, 0.f, 0.f}, 0.f);
  auto& s = start.AddComponent<game::MapMarker>();
  Frames(1);
  ASSERT_TRUE(m.markerImage);
  EXPECT_NEAR(At(m).x, 20.f * f, 1e-3f);
  EXPECT_NEAR(At(m).y, 0.f, 1e-3f);
  // Heading +x (yaw 90): the marker turns a quarter clockwise.
  const glm::vec3 up = m.markerImage->transform().localRotation() * glm::vec3(0.f, 1.f, 0.f);
  EXPECT_NEAR(up.x, 1.f, 1e-3f);
  EXPECT_NEAR(At(s).y, -20.f * f, 1e-3f);

  mini->AddMarker(m, true);
  mini->AddMarker(s, false);
  EXPECT_EQ(mini->markers.size(), 1u) << "a marker is listed once; the start never";

  // Moves show at the next refresh, never more than a tenth of a second late.
  rival.transform().SetPosition({10.f, 0.f, 60.f});
  start.transform().SetPosition({50.f, 0.f, 50.f});
  // Longer than the tenth of a second between refreshes, so at least one falls inside it. The
  // rival is now 40 units along z from the centre, about 12.35 map units up.
  Seconds(0.12);
  EXPECT_NEAR(At(m).x, 0.f, 1e-3f);
  EXPECT_NEAR(At(m).y, 40.f * f, 1e-3f);
  EXPECT_NEAR(At(s).y, -20.f * f, 1e-3f) << "the start marker stays where it was placed";

  // An eliminated racer (its car switched off) leaves the map.
  rival.SetActive(false);
  // No frame runs after the car is switched off, so the marker has to leave the list during
  // SetActive itself.
  EXPECT_TRUE(mini->markers.empty());
  EXPECT_FALSE(m.markerImage->activeSelf());
}

TEST_F(HudMap, NameTagsShowTheRivalInFrontWithinRangeAndHideOtherwise) {
  engine::SceneObject& camObj = world.CreateObject("Cam");
  auto& cam = camObj.AddComponent<engine::Camera>();
  // glm::quat takes w first, so this is no rotation and the camera looks along +z.
  camObj.transform().SetPositionAndRotation({0.f, 2.f, -6.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
  engine::SceneObject& me = Thing("Me", "Player", {0.f, 0.f, 0.f}, 0.f);
  engine::SceneObject& rival = Thing("Rival", "AI", {0.f, 0.f, 30.f}, 0.f);
  auto& racer = rival.AddComponent<game::VPC_AICarController>();
  racer.racername = "Rocket";

  auto* tagObj = root->FindDescendant("Tag0");
  ASSERT_NE(tagObj, nullptr);
  auto* tag = tagObj->GetComponent<game::UIFollowTarget>();
  ASSERT_NE(tag, nullptr);
  tag->SetPlayer(me.transform(), &cam);
  tag->SetTarget(racer);
  Frames(2);
  EXPECT_TRUE(tag->shown());
  EXPECT_EQ(tag->txtRacerName->text(), "Rocket");
  // Measured from the player at the origin; from the camera at z = -6 it would be about 36.
  EXPECT_EQ(tag->txtdis->value(), 30);

  struct Case {
    glm::vec3 at;
    bool shown;
  } cases[] = {
      {{0.f, 0.f, -40.f}, false},  // behind the camera
      {{0.f, 0.f, 400.f}, false},  // too far to matter
      {{0.f, 0.f, 2.f}, false},    // alongside: no tag over the player's own car
      {{3.f, 0.f, 60.f}, true},
  };
  // The visible position comes last, so it also shows that a hidden tag returns, and the check
  // after the loop starts from a tag that is showing.
  for (const Case& c : cases) {
    rival.transform().SetPosition(c.at);
    Frames(1);
    EXPECT_EQ(tag->shown(), c.shown) << c.at.z;
  }
  rival.SetActive(false);
  Frames(1);
  EXPECT_FALSE(tag->shown()) << "an eliminated rival has no tag";
}

}  // namespace
