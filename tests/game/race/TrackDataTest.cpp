/*
 * Loads small scenes written to a temporary assets folder and checks what the race track
 * components make of them. Node and Layout build the JSON, Load writes it as scene T, loads it
 * into the fixture's world and steps once, and the tests then read the components through Only or
 * the messages in loadErrors. They cover a complete layout, a missing grid slot, the spacing of
 * barrier markers and wrongly authored values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/race/RaceComponents.h"
#include "game/race/track/AIWaypointsContainer.h"
#include "game/race/track/CameraLookScene.h"
#include "game/race/track/CameraStartAni.h"
#include "game/race/track/Level.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "game/race/track/TrafficWaysCotainer.h"
#include "tests/support/ShippedAssets.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Components and children default to explicit empty arrays, so a plain node still has both lists.
json Node(const std::string& name, json components = json::array(), json children = json::array(),
          glm::vec3 pos = {}) {
  return {{"name", name},
          {"transform", {{"position", {pos.x, pos.y, pos.z}}}},
          {"components", components},
          {"children", children}};
}

// A layout with its grid, start line, a ranking line of `rankPoints` waypoints and an AI
// line whose waypoints nest one level (the container collects every descendant).
json Layout(int rankPoints, bool withSlot7 = true) {
  // Slot i stands 6 m behind the one before, at z = -6i, so a test can tell by position which slot
  // it got. Slot 7, at z = -42, can be left out to provoke the load error.
  json slots = json::array();
  for (int i = 0; i < 8; ++i)
    if (i != 7 || withSlot7)
      slots.push_back(Node(std::to_string(i), json::array(), json::array(),
                           {0.f, 0.f, -6.f * static_cast<float>(i)}));
  json rank = json::array();
  for (int i = 0; i < rankPoints; ++i)
    rank.push_back(
        Node("W" + std::to_string(i), json::array(), json::array(), {0.f, 0.f, 20.f * i}));
  json ai = json::array({Node("A0", json::array(), json::array({Node("A1")})), Node("A2")});
  // The sweep names its two ends, S0 and E0, which are its own children; loading has to turn the
  // names into objects. json::array keeps the outer list an array, while the braces inside, being
  // pairs headed by a string, become an object.
  json sweep = Node(
      "Sweep",
      json::array(
          {{{"type", "CameraLookScene"},
            {"clsat", json::array({{{"startpos", "S0"}, {"endpos", "E0"}, {"timer", 4.5}}})}}}),
      json::array({Node("S0"), Node("E0")}));
  // The four numbers 1, 3, 2 and 4 all differ, so a value read into the wrong field shows up in
  // the test.
  return Node(
      "Level0",
      json::array({{{"type", "Level"},
                    {"isForward", false},
                    {"startLap", 1},
                    {"startRank", 3},
                    {"showEndPos", 2},
                    {"currentRankWayPoint", 4}}}),
      json::array(
          {Node("StartPoint", json::array(), slots),
           Node("START", json::array(), json::array({Node("Font_GO")})),
           Node("RankWay",
                json::array({{{"type", "RankWaypointsContainer"}, {"barrier", "Arrow"}}}), rank),
           Node("AILine0", json::array({{{"type", "AIWaypointsContainer"}}}), ai), sweep}));
}

// Each test gets its own folder and world. The folder is made with the fixture, before SetUp fills
// it.
struct TrackDataTest : ::testing::Test {
  fs::path assets = ShippedAssets::FreshFolder("ns-trackdata");
  std::unique_ptr<engine::World> world;

  void SetUp() override {
    fs::create_directories(assets / "scenes");
    fs::create_directories(assets / "templates");
    // Layout names Arrow as the barrier of its ranking line, so this template has to exist for the
    // markers to be placed.
    std::ofstream(assets / "templates/Arrow.json") << R"({"name": "Arrow"})";
    world = std::make_unique<engine::World>(engine::WorldOptions{assets.string()});
    // Registered before any scene is loaded, so that the component type names in the JSON are
    // known by then.
    game::RegisterRaceComponents(world->registry());
  }
  void TearDown() override {
    // The world goes first, while the folder it was given still exists.
    world.reset();
    fs::remove_all(assets);
  }
  void Load(const json& objects) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before LoadScene reads it. A later Load in the same test overwrites it.
    std::ofstream(assets / "scenes/T.json") << json{{"objects", objects}}.dump();
    // A failed ASSERT here leaves only Load; the calling test carries on.
    ASSERT_TRUE(world->LoadScene("T"));
    world->Step(1.0 / 60.0);
  }
  template <typename T>
  T& Only() {
    T* c = world->FindObjectOfType<T>();
    EXPECT_NE(c, nullptr);
    return *c;
  }
};

TEST_F(TrackDataTest, LayoutFindsItsGridStartLineLinesAndSweep) {
  Load(json::array({Layout(10)}));
  EXPECT_TRUE(world->loadErrors().empty()) << world->loadErrors().front();
  auto& level = Only<game::Level>();
  EXPECT_FALSE(level.isForward);
  EXPECT_EQ(level.startLap, 1);
  EXPECT_EQ(level.startRank, 3);
  EXPECT_EQ(level.showEndPos, 2);
  EXPECT_EQ(level.currentRankWayPoint, 4);
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(level.aiSpawnPoint[static_cast<std::size_t>(i)]) << i;
    EXPECT_FLOAT_EQ(level.aiSpawnPoint[static_cast<std::size_t>(i)]->position().z, -6.f * i);
  }
  // The player starts from the last slot: the same transform object, not another one at the same
  // place.
  EXPECT_EQ(level.playerSpawnPoint.get(), level.aiSpawnPoint[7].get());
  ASSERT_TRUE(level.Go);
  // The JSON gives no tag, so this one is set in loading.
  EXPECT_EQ(level.Go->tag(), "StartPos");
  EXPECT_FALSE(level.fireStartPos);
  ASSERT_TRUE(level.rankWay);
  EXPECT_EQ(level.rankWay->waypoints.size(), 10u);
  ASSERT_EQ(level.aiways.size(), 1u);
  // Every descendant, depth first: A0, its child A1, then A2.
  const auto& ai = level.aiways[0]->waypoints;
  ASSERT_EQ(ai.size(), 3u);
  EXPECT_EQ(ai[0]->sceneObject().name(), "A0");
  EXPECT_EQ(ai[1]->sceneObject().name(), "A1");
  EXPECT_EQ(ai[2]->sceneObject().name(), "A2");
  ASSERT_TRUE(level.cls);
  ASSERT_EQ(level.cls->clsat.size(), 1u);
  EXPECT_FLOAT_EQ(level.cls->clsat[0].timer, 4.5f);
  ASSERT_TRUE(level.cls->clsat[0].endpos.get());
  EXPECT_EQ(level.cls->clsat[0].endpos.get()->sceneObject().name(), "E0");
}

// One missing slot gives exactly one message, and the player's spawn point, which is slot 7, stays
// empty.
TEST_F(TrackDataTest, MissingGridSlotIsALoadErrorNamingTheLayout) {
  Load(json::array({Layout(4, /*withSlot7=*/false)}));
  ASSERT_EQ(world->loadErrors().size(), 1u);
  EXPECT_NE(world->loadErrors()[0].find("Level \"Level0\": no grid slot \"StartPoint/7\""),
            std::string::npos)
      << world->loadErrors()[0];
  EXPECT_FALSE(Only<game::Level>().playerSpawnPoint);
}

TEST_F(TrackDataTest, BarriersGoOnEverySecondWaypointOrEveryThirdOnLongLines) {
  struct Row {
    int points;
    int barriers;
  };
  // The rows stand on both sides of the change of stride. With 89 points every second one is
  // marked, 0 to 88, which makes 45; with 90 every third, 0 to 87, which makes 30. A single point
  // still gets its marker.
  for (Row row : {Row{1, 1}, Row{89, 45}, Row{90, 30}}) {
    Load(json::array({Layout(row.points)}));
    auto& rank = *Only<game::Level>().rankWay;
    int placed = 0;
    for (std::size_t i = 0; i < rank.waypoints.size(); ++i) {
      const bool has = rank.waypoints[i]->sceneObject().FindChild("Arrow") != nullptr;
      placed += has;
      EXPECT_EQ(has, i % static_cast<std::size_t>(rank.BarrierStride(rank.waypoints.size())) == 0)
          << row.points << " waypoint " << i;
    }
    // The loop above takes its stride from the container itself, so it would agree with a wrong
    // one; the fixed count is what pins the rule.
    EXPECT_EQ(placed, row.barriers) << row.points;
    // The markers hang under the waypoints, so the line itself is unchanged.
    EXPECT_EQ(rank.waypoints.size(), static_cast<std::size_t>(row.points));
  }
}

// Three objects carry four mistakes between them: an unknown layer, an unknown waypoint type, a
// name that matches no object and two digits where three are needed. Each must be reported, and
// none may stop the others from being found.
TEST_F(TrackDataTest, BadAuthoredValuesAreNamedAndKeepDefaults) {
  Load(json::array(
      {Node("Lane", json::array({{{"type", "TrafficWaysCotainer"}, {"LaScene", {"Nowhere"}}}}),
            json::array({Node("P0"), Node("P1")})),
       Node("Rank",
            json::array({{{"type", "RankWaypointsContainer"}, {"waypointType", "Sideways"}}})),
       Node("Rig", json::array({{{"type", "CameraStartAni"},
                                 {"pos0start", "Missing"},
                                 {"fonts", {"a", "b"}}}}))}));
  const auto& errors = world->loadErrors();
  // Searches the whole list, so neither the order of the messages nor additional ones matter.
  auto has = [&](const char* text) {
    for (const auto& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("unknown layer \"Nowhere\""));
  EXPECT_TRUE(has("'fonts' must list the three countdown digits"));
  EXPECT_TRUE(has("pos0start names no object \"Missing\""));
  EXPECT_TRUE(has("waypointType 'Sideways' is neither"));
  // The lane still collects P0 and P1 despite its bad layer name.
  EXPECT_EQ(Only<game::TrafficWaysCotainer>().waypoints.size(), 2u);
  // A name that finds no object leaves the start of the first move null.
  EXPECT_EQ(Only<game::CameraStartAni>().MoveStart(0), nullptr);
}

}  // namespace
