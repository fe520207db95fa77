#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/RaceComponents.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "game/race/track/TrafficWaysCotainer.h"
#include "game/race/traffic/AI_Traffic.h"
#include "game/race/traffic/EasyAISpawn.h"
#include "tests/support/ShippedAssets.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VehicleComponents.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr float kStep = 1.f / 60.f;

// A small world of its own: two traffic templates, a police car, the spawner, flat ground
// and a straight lane along +z, the camera at the origin.
struct TrafficTest : ::testing::Test {
  fs::path assets = ShippedAssets::FreshFolder("ns-traffic");
  std::unique_ptr<engine::World> world;
  game::EasyAISpawn* spawn = nullptr;
  game::TrafficWaysCotainer* lane = nullptr;
  engine::SceneObject* camera = nullptr;

  static json Box(glm::vec3 size) {
    return {{"type", "BoxCollider"},
            {"center", {0, size.y / 2, 0}},
            {"size", {size.x, size.y, size.z}}};
  }
  void Template(const std::string& name, const json& doc) {
    std::ofstream(assets / "templates" / (name + ".json")) << doc.dump();
  }

  void SetUp() override {
    fs::create_directories(assets / "scenes");
    fs::create_directories(assets / "templates");
    for (const char* t : {"CarA", "CarB"})
      Template(t, {{"name", t},
                   {"components", json::array({{{"type", "Rigidbody"}, {"mass", 1000}},
                                               Box({1.8f, 1.4f, 4.2f}),
                                               {{"type", "AI_Traffic"}, {"maxSpeed", 40}}})},
                   {"children", json::array({{{"name", "Body"}}})}});
    Template("Cop", {{"name", "Cop"},
                     {"tag", "AI"},
                     {"components", json::array({{{"type", "Rigidbody"}, {"mass", 1200}},
                                                 Box({1.8f, 1.4f, 4.2f}),
                                                 {{"type", "VPC_CarControllerV3"}}})}});
    Template("EasyAISpawn", {{"name", "EasyAISpawn"},
                             {"components", json::array({{{"type", "EasyAISpawn"},
                                                          {"AICars", {"CarA", "CarB"}},
                                                          {"PoliceCar", "Cop"}}})}});
    std::ofstream(assets / "scenes/T.json")
        << json{{"objects",
                 json::array({{{"name", "Ground"},
                               {"transform", {{"position", {0, -0.5, 0}}}},
                               {"components", json::array({{{"type", "BoxCollider"},
                                                            {"size", {2000, 1, 2000}}}})}}})}}
               .dump();
    world = std::make_unique<engine::World>(engine::WorldOptions{assets.string()});
    world->AddSystem(std::make_unique<engine::Physics>(*world));
    engine::RegisterPhysicsComponents(world->registry());
    vehicle::RegisterCarComponents(world->registry());
    game::RegisterRaceComponents(world->registry());
    ASSERT_TRUE(world->LoadScene("T"));
    world->Step(kStep);
    // The lane: 40 points 20 m apart along +z, facing +z.
    engine::SceneObject& l = world->CreateObject("Lane");
    for (int i = 0; i < 40; ++i)
      world->CreateObject("P" + std::to_string(i), &l)
          .transform()
          .SetPosition({0.f, 0.3f, 10.f + 20.f * float(i)});
    lane = &l.AddComponent<game::TrafficWaysCotainer>();
    camera = &world->CreateObject("Camera");
    engine::SceneObject* o = world->Instantiate("EasyAISpawn");
    ASSERT_NE(o, nullptr);
    spawn = o->GetComponent<game::EasyAISpawn>();
    ASSERT_NE(spawn, nullptr);
    spawn->Z_twc.emplace_back(lane);
    ASSERT_TRUE(world->loadErrors().empty()) << world->loadErrors().front();
  }
  void TearDown() override {
    world.reset();
    fs::remove_all(assets);
  }
  void Look(float yawDeg) {
    camera->transform().SetPositionAndRotation(
        {0.f, 2.f, 0.f}, glm::angleAxis(glm::radians(yawDeg), glm::vec3(0, 1, 0)));
  }
  // A ranking line of 20 points, 20 m apart along the lane at x = 20.
  game::RankWaypointsContainer& RankLine() {
    engine::SceneObject& line = world->CreateObject("RankWay");
    for (int i = 0; i < 20; ++i)
      world->CreateObject("W" + std::to_string(i), &line)
          .transform()
          .SetPosition({20.f, 0.3f, 20.f * float(i)});
    return line.AddComponent<game::RankWaypointsContainer>();
  }
  // The player's car at ranking point 10 of `rank` (z 200 on the lane), its body taking the
  // point; raced backwards (towards -z) when `forward` is false.
  game::VPC_AICarController& PlayerAtPoint10(game::RankWaypointsContainer& rank, bool forward) {
    engine::SceneObject& p = world->CreateObject("Player");
    p.SetTag("Player");
    p.transform().SetPositionAndRotation(
        {20.f, 0.f, 200.f},
        glm::angleAxis(glm::radians(forward ? 0.f : 180.f), glm::vec3(0, 1, 0)));
    p.AddComponent<engine::Rigidbody>().SetKinematic(true);
    p.AddComponent<engine::BoxCollider>().SetSize({1.8f, 1.4f, 4.2f});
    auto& car = p.AddComponent<vehicle::VPC_CarControllerV3>();
    auto& player = p.AddComponent<game::VPC_AICarController>();
    player.carController = car;
    player.rankWaypointsContainer = rank;
    player.currentRankWaypoint = 10;
    player.isForward = forward;
    player.SetAiInfo("You", "CarA", game::CarLevel::C, 150.f, 3000.f);
    game::EasyAISpawn::MarkCar(p);
    return player;
  }
  void Run(float seconds) {
    for (float t = 0.f; t < seconds; t += kStep) world->Step(kStep);
  }
  // Every car is either out or pooled, never both, never twice; the count agrees.
  void ExpectPoolSound() {
    std::set<const game::AI_Traffic*> out, pooled;
    for (auto& r : spawn->easyAis_Active) {
      ASSERT_TRUE(r);
      EXPECT_TRUE(out.insert(r.get()).second) << "a car out twice";
      EXPECT_TRUE(r->sceneObject().activeSelf());
    }
    for (auto& r : spawn->easyAis_noActive) {
      ASSERT_TRUE(r);
      EXPECT_TRUE(pooled.insert(r.get()).second) << "a car pooled twice";
      EXPECT_FALSE(out.count(r.get())) << "a car out and pooled";
      EXPECT_FALSE(r->sceneObject().activeSelf());
    }
    EXPECT_EQ(int(out.size() + pooled.size()), spawn->carsMade()) << "a car lost";
    EXPECT_EQ(spawn->currentActiveBusNum, int(out.size()));
    EXPECT_LE(spawn->currentActiveBusNum, spawn->maxBusNum);
  }
};

TEST_F(TrafficTest, PoolNeverHandsOutACarTwiceNorLosesOneOverManyCrashes) {
  EXPECT_EQ(spawn->carsMade(), 4);  // two of each template
  spawn->Launch(nullptr, 9, 0);
  EXPECT_EQ(spawn->maxBusNum, game::EasyAISpawn::kMaxBus);
  EXPECT_EQ(spawn->maxPoliceCar, 0);
  Look(180.f);  // the lane is behind the camera: every point hidden
  int crashes = 0;
  for (int round = 0; round < 8; ++round) {
    spawn->SpawnEasyCar(camera->transform(), 0);
    ExpectPoolSound();
    // Each spawn places at most five; the pool grew past its four when asked for more.
    EXPECT_GE(spawn->currentActiveBusNum, std::min(5, spawn->maxBusNum) - 1);
    // Crash every other car out, some twice over (a hit during the hide changes nothing).
    for (std::size_t i = 0; i < spawn->easyAis_Active.size(); i += 2) {
      game::AI_Traffic* car = spawn->easyAis_Active[i].get();
      car->Crash(round % 2 == 0);
      ++crashes;
      Run(0.5f);
      car->Crash(false);
    }
    Run(game::AI_Traffic::kHideWait + 2.f * game::AI_Traffic::kBlinks * game::AI_Traffic::kBlink);
    ExpectPoolSound();
    // A car already back in the pool handed back again stays there once.
    if (!spawn->easyAis_noActive.empty()) {
      spawn->HideCar(*spawn->easyAis_noActive.front());
      ExpectPoolSound();
    }
  }
  EXPECT_GT(crashes, 10);
  EXPECT_LE(spawn->carsMade(), game::EasyAISpawn::kMaxBus);
  spawn->GameOver();
  EXPECT_EQ(spawn->currentActiveBusNum, 0);
  ExpectPoolSound();
}

TEST_F(TrafficTest, SpawnPointsAreNeverInViewNorNextToACar) {
  // A wall across the lane from z = 200 on hides what lies beyond it.
  engine::SceneObject& wall = world->CreateObject("Wall");
  wall.transform().SetPosition({0.f, 0.f, 205.f});
  wall.AddComponent<engine::BoxCollider>().SetSize({40.f, 20.f, 2.f});
  // A car parked on point 12 (z = 250): that point is taken.
  engine::SceneObject& parked = world->CreateObject("Parked");
  parked.transform().SetPosition({0.f, 0.3f, 250.f});
  parked.AddComponent<engine::Rigidbody>().SetKinematic(true);
  parked.AddComponent<engine::BoxCollider>().SetSize({1.8f, 1.4f, 4.2f});
  world->Step(kStep);
  struct Case {
    float yaw;
    int from;
    const char* what;
  } cases[] = {{0.f, 0, "looking down the lane: only the points behind the wall"},
               {180.f, 0, "looking away: every point hidden by angle"},
               {70.f, 3, "looking across: hidden by angle"},
               {0.f, 38, "near the lane's end: the scan goes round"}};
  for (const Case& c : cases) {
    Look(c.yaw);
    const auto& pts = lane->GetPoint(camera->transform(), c.from);
    EXPECT_FALSE(pts.empty()) << c.what;
    EXPECT_LE(pts.size(), game::TrafficWaysCotainer::kMostPoints + 1) << c.what;
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 look = camera->transform().forward();
    for (const auto& p : pts) {
      glm::vec3 pos = p->position();
      float angle = glm::degrees(std::acos(glm::dot(glm::normalize(pos - eye), look)));
      bool behindWall = pos.z > 206.f && c.yaw == 0.f;
      EXPECT_TRUE(angle > 60.f || behindWall) << c.what << ": point at z " << pos.z << " in view";
      EXPECT_GT(glm::length(pos - glm::vec3(0.f, 0.3f, 250.f)), 2.f) << c.what << ": next to a car";
    }
  }
}

TEST_F(TrafficTest, CarsLeftFarBehindThePlayerOutOfViewGoBackToThePool) {
  engine::SceneObject& p = world->CreateObject("Player");
  p.transform().SetPosition({0.f, 0.f, 600.f});
  auto& player = p.AddComponent<game::VPC_AICarController>();
  spawn->Launch(&player, 6, 0);
  // Points 10 (z 210, 390 m behind), 25 (z 510, 90 m behind) and 32 (z 650, ahead).
  game::AI_Traffic* far = spawn->GetCar(*lane->waypoints[10]);
  game::AI_Traffic* near = spawn->GetCar(*lane->waypoints[25]);
  game::AI_Traffic* ahead = spawn->GetCar(*lane->waypoints[32]);
  ASSERT_TRUE(far && near && ahead);
  for (auto* c : {far, near, ahead}) c->SetEnabled(false);  // stay where placed
  // Looking back at the far car, it stays; looking ahead, it goes.
  camera->transform().SetPositionAndRotation(
      {0.f, 2.f, 606.f}, glm::angleAxis(glm::radians(180.f), glm::vec3(0, 1, 0)));
  spawn->RecycleLeftBehind(camera->transform(), player);
  EXPECT_EQ(spawn->currentActiveBusNum, 3) << "recycled in view";
  camera->transform().SetPositionAndRotation({0.f, 2.f, 594.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
  far->crash = true;
  spawn->RecycleLeftBehind(camera->transform(), player);
  EXPECT_EQ(spawn->currentActiveBusNum, 3) << "a crashed car leaves by its own sequence";
  far->crash = false;
  spawn->RecycleLeftBehind(camera->transform(), player);
  EXPECT_EQ(spawn->currentActiveBusNum, 2);
  EXPECT_FALSE(far->sceneObject().activeSelf());
  EXPECT_TRUE(near->sceneObject().activeSelf()) << "not far enough behind";
  EXPECT_TRUE(ahead->sceneObject().activeSelf());
  ExpectPoolSound();
}

TEST_F(TrafficTest, PoliceComeOnlyAboveTheTriggerSpeedAndOnlyWhereAPointIsFree) {
  // The player on a ranking line of 20 points along the lane, at point 10.
  auto& player = PlayerAtPoint10(RankLine(), true);
  auto& car = *player.carController.get();
  engine::SceneObject& p = player.sceneObject();
  spawn->Launch(&player, 0, 3);
  EXPECT_EQ(spawn->maxPoliceCar, 1);
  Look(0.f);

  car.CurrentSpeed = player.triggerPoliceSpeed - 1.f;
  spawn->Update();
  EXPECT_EQ(spawn->currentActivePoliceNum, 0) << "below the trigger speed";

  // All four points behind the player taken by cars: no police, asked again each frame.
  std::vector<engine::SceneObject*> blockers;
  for (int k = 0; k < 4; ++k) {
    engine::SceneObject& b = world->CreateObject("Block" + std::to_string(k));
    b.transform().SetPosition({20.f, 0.3f, 20.f * float(10 - k)});
    b.AddComponent<engine::Rigidbody>().SetKinematic(true);
    b.AddComponent<engine::BoxCollider>().SetSize({1.8f, 1.4f, 4.2f});
    game::EasyAISpawn::MarkCar(b);
    blockers.push_back(&b);
  }
  world->Step(kStep);
  car.CurrentSpeed = player.triggerPoliceSpeed + 5.f;
  spawn->Update();
  spawn->Update();
  EXPECT_EQ(spawn->currentActivePoliceNum, 0) << "no free point behind";

  // Point 8 freed: the police start 3 m ahead of it, faster and stronger than the player.
  world->DestroyImmediate(*blockers[2]);
  world->Step(kStep);
  spawn->Update();
  ASSERT_EQ(spawn->currentActivePoliceNum, 1);
  ASSERT_EQ(spawn->polices.size(), 1u);
  game::VPC_AICarController* cop = spawn->polices[0].get();
  ASSERT_NE(cop, nullptr);
  EXPECT_TRUE(cop->isPolice);
  EXPECT_EQ(cop->aiType, game::VPC_AICarController::AIType::ChaseTarget);
  EXPECT_EQ(cop->target.get(), &p.transform());
  EXPECT_NEAR(cop->transform().position().z, 160.f + 3.f, 0.01f);
  EXPECT_FLOAT_EQ(cop->carController->engineTorque, 3000.f + 2000.f);
  EXPECT_FLOAT_EQ(cop->carController->maxspeed, 150.f + 50.f);
  spawn->Update();
  EXPECT_EQ(spawn->currentActivePoliceNum, 1) << "one police car at most";

  // Left 250 m behind for 5 s, the police car gives up; the next one reuses it.
  cop->sceneObject().SetActive(false);
  cop->transform().SetPosition({20.f, 0.f, -200.f});
  cop->sceneObject().SetActive(true);
  cop->SetEnabled(false);
  car.CurrentSpeed = 0.f;
  for (int i = 0; i < 5.5f / kStep; ++i) spawn->Update();
  EXPECT_FALSE(cop->sceneObject().activeSelf()) << "not hidden when lost";
  EXPECT_LE(spawn->currentActivePoliceNum, 1);
}

// On a layout raced against its ranking waypoints' order and axes, the police start behind
// the player in the race's direction and face the way the race goes.
TEST_F(TrafficTest, PoliceOnATrackRacedBackwardsStartBehindThePlayerFacingTheRaceWay) {
  // Racing towards -z at point 10, its own point taken by its body.
  auto& player = PlayerAtPoint10(RankLine(), false);
  spawn->Launch(&player, 0, 1);
  world->Step(kStep);
  game::VPC_AICarController* cop = spawn->SendPolice();
  ASSERT_NE(cop, nullptr);
  // Point 11 (z 220), behind the player; 3 m on from it the race's way; facing -z.
  EXPECT_NEAR(cop->transform().position().z, 220.f - 3.f, 0.01f);
  EXPECT_LT(cop->transform().forward().z, -0.99f);
}

}  // namespace
