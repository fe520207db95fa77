#pragma once

// A race without a scene: a ranking line built in code, racers on bare objects and a race
// controller over a map of the shipped map sheet, with the HUD and the results recorded.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/data/GameDataGet.h"
#include "game/data/Map.h"
#include "game/data/PlayerManager.h"
#include "game/data/PreferenceStore.h"
#include "game/race/GameControll.h"
#include "game/race/NullRaceHud.h"
#include "game/race/OverArgs.h"
#include "game/race/RaceResults.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/track/Level.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "tests/support/ShippedAssets.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace racetest {

// Keeps what the race showed.
class RecordingHud : public game::NullRaceHud {
 public:
  void SetEliminationTime(int s) override { elimination.push_back(s); }
  void ShowPlayerOutTime(int s) override { bigCountdown.push_back(s); }
  void ShowOut(std::string_view t) override { outs.emplace_back(t); }
  void ShowNiXing(bool shown) override { wrongWay.push_back(shown); }
  void ShowColorAAni(bool shown) override { highlights = shown; }
  void ShowGetNos() override { ++bottleOffers; }
  std::vector<int> elimination, bigCountdown;
  std::vector<std::string> outs;
  std::vector<bool> wrongWay;
  bool highlights = true;
  int bottleOffers = 0;
};

class RecordingResults : public game::RaceResults {
 public:
  void ShowSuccess(const game::OverArgs& oa, bool win) override {
    shown.push_back(oa);
    wins.push_back(win);
  }
  void ShowNext() override {}
  std::vector<game::OverArgs> shown;
  std::vector<bool> wins;
};

class RaceFixture : public ::testing::Test {
 protected:
  static constexpr int kWaypoints = 12;
  static constexpr float kRadius = 50.f;

  RaceFixture() {
    folder_ = ShippedAssets::FreshFolder("ns-race");
    engine::WorldOptions o;
    o.assetsDir = ShippedAssets::Root().string();
    world = std::make_unique<engine::World>(o);
    prefs = std::make_unique<engine::Prefs>(folder_.string());
    resources = std::make_unique<engine::Resources>(o.assetsDir);
    world->Provide<engine::Prefs>(prefs.get());
    world->Provide<engine::Resources>(resources.get());
    world->Provide<game::RaceHud>(&hud);
    world->Provide<game::RaceResults>(&results);
    data = std::make_unique<game::GameDataGet>(*resources);
  }
  ~RaceFixture() override {
    race.reset();
    world.reset();
    data.reset();
    prefs.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // The map of the sheet, with its stored values in this fixture's preferences.
  game::Map& MapOf(int id) {
    maps.push_back(std::make_unique<game::Map>(id, *data, game::PreferenceStore(*prefs)));
    return *maps.back();
  }

  // A ring of waypoints round the origin, each facing along the ring in waypoint order.
  game::RankWaypointsContainer& Line() {
    if (line) return *line;
    engine::SceneObject& o = world->CreateObject("RankWay");
    for (int i = 0; i < kWaypoints; ++i) {
      engine::SceneObject& w = world->CreateObject("W" + std::to_string(i), &o);
      w.transform().SetPositionAndRotation(Ring(float(i)),
                                           glm::angleAxis(Heading(float(i)), glm::vec3(0, 1, 0)));
    }
    line = &o.AddComponent<game::RankWaypointsContainer>();
    return *line;
  }
  // The point at "waypoint" u (fractional) of the ring, and the heading of travel there.
  static glm::vec3 Ring(float u) {
    float a = u / float(kWaypoints) * 6.2831853f;
    return {kRadius * std::sin(a), 0.f, -kRadius * std::cos(a)};
  }
  static float Heading(float u) { return 1.5707963f - u / float(kWaypoints) * 6.2831853f; }

  game::Level& LevelOf(bool forward, int startLap) {
    engine::SceneObject& o = world->CreateObject("Level");
    level = &o.AddComponent<game::Level>();
    level->isForward = forward;
    level->startLap = startLap;
    level->startRank = 0;
    level->currentRankWayPoint = forward ? kWaypoints - 1 : 1;
    level->showEndPos = forward ? kWaypoints - 3 : 3;
    return *level;
  }

  // A racer on a bare object, set on the ranking line like a car on the grid.
  game::VPC_AICarController& Racer(const std::string& name, bool player = false) {
    engine::SceneObject& o = world->CreateObject(name);
    if (player) o.SetTag("Player");
    o.AddComponent<engine::Rigidbody>();
    auto& car = o.AddComponent<vehicle::VPC_CarControllerV3>();
    auto& r = o.AddComponent<game::VPC_AICarController>();
    r.carController = car;
    r.racername = name;
    bool forward = level ? level->isForward : true;
    r.SetRankWayPoint(Line(), forward, level ? level->startLap : 0, 0, 0,
                      forward ? kWaypoints - 1 : 1);
    r.lapCount = 2;
    Place(r, forward ? -0.5f : 0.5f, forward);
    return r;
  }
  // Puts the racer at ring position u, facing the way it drives.
  static void Place(game::VPC_AICarController& r, float u, bool forward) {
    float yaw = Heading(u) + (forward ? 0.f : 3.14159265f);
    r.transform().SetPositionAndRotation(Ring(u), glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
  }
  // Drives the racer from ring position `from` to `to` in small steps, ranking it each step.
  static void Drive(game::VPC_AICarController& r, float from, float to) {
    bool forward = r.isForward;
    float step = 0.25f * (to > from ? 1.f : -1.f);
    for (float u = from; forward ? u <= to : u >= to; u += step) {
      Place(r, u, forward);
      if (forward)
        r.CalculateForwardDis();
      else
        r.CalculateBackDis();
    }
  }

  std::filesystem::path folder_;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::Prefs> prefs;
  std::unique_ptr<engine::Resources> resources;
  std::unique_ptr<game::GameDataGet> data;
  std::vector<std::unique_ptr<game::Map>> maps;
  game::RankWaypointsContainer* line = nullptr;
  game::Level* level = nullptr;
  std::shared_ptr<game::GameControll> race;
  RecordingHud hud;
  RecordingResults results;
};

}  // namespace racetest
