// Whole races through the headless race runner on a small circuit built in code: the built
// game races a map of the map sheet and prints the settled result as one JSON line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/app/GameProcess.h"
#include "tests/support/LoopTrack.h"
#include "tests/support/ShippedAssets.h"

namespace {

using apptest::RunGame;

// The result lines of a run: the JSON objects that carry a "currentmapid".
std::vector<nlohmann::json> ResultLines(const std::string& output) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() != '{') continue;
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.contains("currentmapid")) lines.push_back(j);
  }
  return lines;
}

// What a fair, finished race looks like: distinct ranks 1..N in order, every racer home, no
// one stuck for 10 s, no one off the road (no wheel on the road surface) for 3 s at a stretch
// or `offRoadMetres` in all, and the slowest rival within a quarter of the fastest rival's
// time (the grid's cars differ a little in top speed and pull; a crash-out or a racer stuck
// for seconds falls much further behind). The autopilot's car is the player's stock car on
// every map, not one of the field.
void ExpectSoundRace(const nlohmann::json& r, std::size_t racers, int laps,
                     float offRoadMetres = 0.f, float spread = 0.25f) {
  ASSERT_FALSE(r.contains("error")) << r.dump();
  const auto& cars = r["carsArgs"];
  ASSERT_EQ(cars.size(), racers) << r.dump();
  for (std::size_t k = 0; k < cars.size(); ++k) EXPECT_EQ(cars[k]["rank"], int(k) + 1) << r.dump();
  ASSERT_EQ(r["lapdates"].size(), std::size_t(laps)) << r.dump();
  float first = 1e9f, last = 0.f;
  for (const auto& x : r["racers"]) {
    EXPECT_TRUE(x["finished"].get<bool>()) << x.dump();
    EXPECT_LT(x["longestStuck"].get<float>(), 10.f) << x.dump();
    EXPECT_LT(x["longestOffRoad"].get<float>(), 3.f) << x.dump();
    EXPECT_LE(x["offRoad"].get<float>(), offRoadMetres) << x.dump();
    if (x["isPlayer"].get<bool>()) continue;
    float t = x["finishTime"].get<float>();
    first = std::min(first, t);
    last = std::max(last, t);
  }
  EXPECT_GT(first, 0.f);
  EXPECT_LE((last - first) / first, spread)
      << r["racers"].dump() << "fastest rival " << first << " s, slowest " << last << " s";
}

// The shipped assets with the loop circuit as race scene "0".
class LoopRace : public apptest::ScratchTest {
 protected:
  std::filesystem::path assets;
  void SetUp() override {
    ScratchTest::SetUp();
    assets = dir / "assets";
    ShippedAssets::Copy(assets, {"data", "templates", "materials", "shaders", "audio"});
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::copy(ShippedAssets::Root() / "scenes/Garage.json",
                          assets / "scenes/Garage.json");
  }
  void WriteScene(const std::string& name, const racetest::LoopTrackOptions& o = {}) {
    std::ofstream(assets / "scenes" / (name + ".json")) << racetest::LoopTrackScene(o).dump();
  }
  apptest::GameRun Race(std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--assets-dir",          assets.string(),
                                     "--data-dir", (dir / "user").string(), "--log-level",
                                     "warning"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunGame(args, dir);
  }
};

// Map 13 is a two-lap race of seven rivals on scene 1.
TEST_F(LoopRace, EightCarsRaceTwoLapsOnAutopilotIntoOneFairResult) {
  WriteScene("1");
  auto run = Race({"--race", "13", "--autopilot", "--seed", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto lines = ResultLines(run.output);
  ASSERT_EQ(lines.size(), 1u) << run.output;
  ExpectSoundRace(lines[0], 8, 2, 0.f);
  EXPECT_EQ(lines[0]["currentmapid"], 13);
}

// Off the road is off the road surface: every racer crosses a 20 m strip of gravel across
// the far straight once a lap (its wheels are off the tarmac for 20 m and under a second) and
// drives the rest of the loop on the road.
TEST_F(LoopRace, TheGravelAcrossTheRoadCountsAsOffTheRoadAndNothingElseDoes) {
  racetest::LoopTrackOptions o;
  o.gravel = 20.f;
  WriteScene("1", o);
  auto run = Race({"--race", "13", "--autopilot", "--seed", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto lines = ResultLines(run.output);
  ASSERT_EQ(lines.size(), 1u) << run.output;
  ASSERT_FALSE(lines[0].contains("error")) << lines[0].dump();
  ASSERT_EQ(lines[0]["racers"].size(), 8u) << lines[0].dump();
  for (const auto& x : lines[0]["racers"]) {
    EXPECT_TRUE(x["finished"].get<bool>()) << x.dump();
    // The wheelbase's length short of the strip, each lap.
    EXPECT_GE(x["offRoad"].get<float>(), 2 * 20.f - 8.f) << x.dump();
    EXPECT_LE(x["offRoad"].get<float>(), 2 * 20.f + 4.f) << x.dump();
    EXPECT_LT(x["longestOffRoad"].get<float>(), 1.5f) << x.dump();
    EXPECT_EQ(x["recoveries"].get<int>(), 0) << x.dump();
  }
}

// Map 0 is a two-lap race on scene 0, here laid out to be driven against the ranking line.
TEST_F(LoopRace, ABackwardLayoutCountsItsLapsTheOtherWayRound) {
  racetest::LoopTrackOptions o;
  o.forward = false;
  o.startLap = -1;
  WriteScene("0", o);
  auto run = Race({"--race", "0", "--autopilot", "--seed", "4"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto lines = ResultLines(run.output);
  ASSERT_EQ(lines.size(), 1u) << run.output;
  ExpectSoundRace(lines[0], 8, 2);
}

// The same map, seed and fixed frame time give the same race, order and times to the last
// digit, however long loading took.
TEST_F(LoopRace, TheSameSeedRacesTheSameRaceAgain) {
  racetest::LoopTrackOptions o;
  o.straight = 120.f;
  o.radius = 35.f;
  o.bendSpeed = 70.f;
  o.brakeAhead = 50.f;
  WriteScene("0", o);
  std::vector<nlohmann::json> results;
  for (int run = 0; run < 2; ++run) {
    std::filesystem::remove_all(dir / "user");
    auto r = Race({"--race", "2", "--autopilot", "--seed", "7", "--dt", "0.04"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto lines = ResultLines(r.output);
    ASSERT_EQ(lines.size(), 1u) << r.output;
    results.push_back(lines[0]);
  }
  EXPECT_EQ(results[0]["carsArgs"], results[1]["carsArgs"]);
  EXPECT_EQ(results[0]["racers"], results[1]["racers"]);
  EXPECT_EQ(results[0]["lapdates"], results[1]["lapdates"]);
}

TEST_F(LoopRace, AMapWhoseSceneIsMissingFailsWithAMessage) {
  auto run = Race({"--race", "0", "--autopilot"});
  EXPECT_EQ(run.exitCode, 1) << run.output;
  auto lines = ResultLines(run.output);
  ASSERT_EQ(lines.size(), 1u) << run.output;
  EXPECT_NE(lines[0].value("error", "").find("no race scene \"0\""), std::string::npos)
      << lines[0].dump();
}

}  // namespace

namespace {

// The shipped race scenes: one short race (map 2, one lap of scene 0's third layout, eight
// cars) in the suite; every map under three seeds is the release sweep of bench/race.
class ShippedRace : public apptest::ScratchTest {};

TEST_F(ShippedRace, AShippedRaceSceneRunsAWholeFairRace) {
  auto run = RunGame({"--headless", "--data-dir", (dir / "user").string(), "--log-level", "warning",
                      "--dt", "0.04", "--seed", "1", "--race", "2", "--autopilot"},
                     dir);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto lines = ResultLines(run.output);
  ASSERT_EQ(lines.size(), 1u) << run.output;
  // A car running wide through a junction's corner is still on the road surface; a wheel
  // or two may drop onto the kerb, never all four for long.
  ExpectSoundRace(lines[0], 8, 1, 30.f);
}

}  // namespace
