/*
 * Runs the track checker over scenes held as JSON. Scene builds a layout without a fault, the
 * broken cases each change one thing in a fresh copy of it, and Check passes the result to
 * TrackCheck::CheckScene, which adds its messages to a list: an empty list is a pass. The last two
 * tests call TrackCheck::Run instead, which reads scenes and map rows from an assets folder, once
 * the shipped one and once a copy with one row changed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/race/track/TrackCheck.h"
#include "tests/support/ShippedAssets.h"

using nlohmann::json;

namespace {

// Yaw is in degrees about the vertical axis: 0 faces +z and 90 faces +x, which the headings in
// Scene rely on.
json At(const std::string& name, float x, float z, float yaw = 0.f) {
  return {{"name", name}, {"transform", {{"position", {x, 0.3, z}}, {"rotation", {0, yaw, 0}}}}};
}

// A square loop 200 m a side on a flat walkable slab: grid, start line, a ranking line every
// 20 m facing along the loop, two AI lines, a brake zone.
json Scene() {
  std::vector<std::pair<float, float>> loop;
  std::vector<float> yaws;
  for (int side = 0; side < 4; ++side)
    for (int k = 0; k < 10; ++k) {
      // t runs from -100 to 80, so each side stops 20 m short of its end and the next side
      // supplies the corner; no point comes twice. W12, for example, is side 1 with k = 2, at
      // (100, -60).
      const float t = -100.f + 20.f * k;
      const std::pair<float, float> p[4] = {{t, -100.f}, {100.f, t}, {-t, 100.f}, {-100.f, -t}};
      loop.push_back(p[side]);
      // Sides run towards +x, +z, -x and -z in turn, so the heading goes 90, 0, -90, -180. It must
      // match the way to the next point, which the checker compares it with.
      yaws.push_back(90.f * static_cast<float>(1 - side));
    }
  json rank = json::array(), ai0 = json::array(), ai1 = json::array(), slots = json::array();
  for (std::size_t i = 0; i < loop.size(); ++i) {
    rank.push_back(At("W" + std::to_string(i), loop[i].first, loop[i].second, yaws[i]));
    ai0.push_back(At("A" + std::to_string(i), loop[i].first, loop[i].second));
    ai1.push_back(At("B" + std::to_string(i), loop[i].first * 0.97f, loop[i].second * 0.97f));
  }
  // Slots are found by name, "0" to "7". They stand from x = -60 back to x = -102, within the 120
  // m the slab reaches from the origin.
  for (int i = 0; i < 8; ++i) slots.push_back(At(std::to_string(i), -60.f - 6.f * i, -100.f));
  json level = {{"name", "Level0"},
                {"components", {{{"type", "Level"}}}},
                {"children",
                 {{{"name", "StartPoint"}, {"children", slots}},
                  {{"name", "START"}, {"children", {{{"name", "Font_GO"}}}}},
                  {{"name", "RankWay"},
                   {"components", {{{"type", "RankWaypointsContainer"}}}},
                   {"children", rank}},
                  {{"name", "AIWay0"},
                   {"components", {{{"type", "AIWaypointsContainer"}}}},
                   {"children", ai0}},
                  {{"name", "AIWay1"},
                   {"components", {{{"type", "AIWaypointsContainer"}}}},
                   {"children", ai1}},
                  {{"name", "Zone0"},
                   {"components",
                    {{{"type", "BoxCollider"}, {"isTrigger", true}},
                     {{"type", "VPC_AIBrakeZone"}, {"targetSpeed", 60}}}}}}}};
  json road = {{"name", "Road"},
               {"transform", {{"position", {0, 0, 0}}, {"scale", {240, 0.02, 240}}}},
               {"components", {{{"type", "NavMeshSurface"}}}}};
  // The layout must stay second: the broken cases edit it as objects[1].
  return {{"objects", {road, level}}};
}

// Returns a reference into the scene, so the caller's edits change it in place. A missing name
// throws, so a case cannot go on without the node it means to break.
json& Child(json& node, const std::string& name) {
  for (auto& c : node["children"])
    if (c["name"] == name) return c;
  throw std::runtime_error("no child " + name);
}

std::vector<std::string> Check(const json& scene) {
  std::vector<std::string> errors;
  game::TrackCheck::CheckScene("T", scene, errors);
  return errors;
}

TEST(TrackCheck, ASoundLayoutPasses) {
  EXPECT_EQ(Check(Scene()), std::vector<std::string>{});
}

TEST(TrackCheck, BrokenLayoutsAreNamedWithTheirFault) {
  struct Case {
    const char* what;
    void (*breakIt)(json& level);
    const char* message;
  };
  // The figures in the messages follow from the loop: without W5, W4 at x = -20 is followed by W6
  // at x = 20, a gap of 40 m.
  const Case cases[] = {
      {"a waypoint missing leaves a gap", [](json& l) { Child(l, "RankWay")["children"].erase(5); },
       "scenes/T.json: layout \"Level0\": ranking line does not close: 40 m from \"W4\" to \"W6\""},
      {"a waypoint turned round",
       [](json& l) {
         Child(l, "RankWay")["children"][12]["transform"]["rotation"] = {0, 180, 0};
       },
       "ranking line waypoint \"W12\" faces 180° away from the way to \"W13\""},
      {"the ranking line's last point far from its first",
       [](json& l) {
         // Drops W35 to W39. That leaves W34 at (-100, 20) as the last point, 120 m from W0 at
         // (-100, -100).
         auto& w = Child(l, "RankWay")["children"];
         for (int i = 0; i < 5; ++i) w.erase(w.size() - 1);
       },
       "ranking line does not close: 120 m from \"W34\" to \"W0\""},
      {"an AI line off the road",
       [](json& l) {
         // z = -125 is 5 m past the edge of the slab.
         Child(l, "AIWay1")["children"][3]["transform"]["position"] = {-40, 0.3, -125};
       },
       "AI line \"AIWay1\" leaves the road at \"B3\""},
      {"a grid slot missing", [](json& l) { Child(l, "StartPoint")["children"].erase(7); },
       "no grid slot \"StartPoint/7\""},
      {"a brake zone without speed",
       [](json& l) { Child(l, "Zone0")["components"][1].erase("targetSpeed"); },
       "brake zone \"Zone0\" has no speed"},
      {"a backward layout starting at lap 0 (its first crossing would count)",
       [](json& l) { l["components"][0]["isForward"] = false; },
       "a backward layout starts at lap 0 (it must be -1)"},
      {"a forward layout starting a lap behind",
       [](json& l) { l["components"][0]["startLap"] = -1; },
       "a forward layout starts at lap -1 (it must be 0)"},
  };
  for (const Case& c : cases) {
    json scene = Scene();
    c.breakIt(scene["objects"][1]);
    const auto errors = Check(scene);
    ASSERT_FALSE(errors.empty()) << c.what;
    // Only the first message is compared, so a change may cause further faults as long as the
    // expected one leads.
    EXPECT_NE(errors.front().find(c.message), std::string::npos)
        << c.what << ": " << errors.front();
  }
}

TEST(TrackCheck, ShippedScenesAndMapRowsAreSound) {
  engine::Resources resources(ShippedAssets::Root().string());
  EXPECT_EQ(game::TrackCheck::Run(resources), std::vector<std::string>{});
}

TEST(TrackCheck, AMapRowNamingAMissingLayoutIsAFault) {
  const auto dir = ShippedAssets::FreshFolder("ns-trackcheck");
  ShippedAssets::Copy(dir, {"scenes", "data"});
  {
    std::ifstream in(dir / "data/MapInfoConfigSheetSerializableSet.json");
    // The sheet is read in full before the same file is opened for writing, which empties it.
    json sheet = json::parse(in);
    sheet["MapInfoConfigs"][2]["levelindex"] = 3;
    std::ofstream(dir / "data/MapInfoConfigSheetSerializableSet.json") << sheet.dump();
  }
  engine::Resources resources(dir.string());
  const auto errors = game::TrackCheck::Run(resources);
  // The folder goes before the assertions, since a failed ASSERT leaves the test at once and would
  // leave the copy behind.
  std::filesystem::remove_all(dir);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("MapInfoConfigs row 2: levelindex 3 but scene"), std::string::npos)
      << errors[0];
}

}  // namespace
