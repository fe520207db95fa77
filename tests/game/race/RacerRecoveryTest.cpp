// A racer that cannot make its way along the ranking line is put back on it: the shipped car
// on flat ground, its ranking line straight ahead, timed and ranked as the race controller
// does every step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "game/data/SheetCarStats.h"
#include "game/race/RaceComponents.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "tests/game/race/FlatGroundWorld.h"
#include "tests/support/ShippedAssets.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VehicleComponents.h"

using namespace engine;

namespace {

constexpr float kStep = 1.f / 50.f;

struct RacerRecovery : FlatGroundWorld {
  // Races a Sparrow from z = 0 up the line (a waypoint every 20 m along +z) for `seconds`,
  // with a wall across the road `wallAt` metres ahead (0: none); returns its racer.
  game::VPC_AICarController* RaceFor(float seconds, float wallAt, float drag = 0.f) {
    if (wallAt > 0.f) {
      SceneObject& wall = world.CreateObject("Wall");
      wall.transform().SetPosition({0.f, 1.f, wallAt});
      wall.AddComponent<BoxCollider>().SetSize({60.f, 2.f, 1.f});
    }
    SceneObject& line = world.CreateObject("RankWay");
    for (int i = 0; i < 40; ++i)
      world.CreateObject("W" + std::to_string(i), &line)
          .transform()
          .SetPosition({0.f, 0.3f, -100.f + 20.f * float(i)});
    auto& rank = line.AddComponent<game::RankWaypointsContainer>();
    SceneObject* car = world.Instantiate("Sparrow");
    EXPECT_NE(car, nullptr);
    if (!car) return nullptr;
    car->transform().SetPosition({0.f, 0.3f, 0.f});
    auto& racer = car->AddComponent<game::VPC_AICarController>();
    racer.SetAiInfo("Rival", "Sparrow", game::CarLevel::C, 120.f, 3000.f);
    racer.lapCount = 3;
    world.Step(kStep);
    racer.SetRankWayPoint(rank, true, 0, 6, 0, 5);  // headed for the waypoint at z = 20
    racer.SetEnabled(true);
    racer.starttime = true;
    racer.carController->Run(true);
    if (drag > 0.f) racer.rigid->SetDrag(drag);  // held back, as by a car it is caught on
    for (float t = 0.f; t < seconds; t += kStep) {
      world.Step(kStep);
      racer.CalculateForwardDis();
    }
    return &racer;
  }
};

TEST_F(RacerRecovery, ARacerOnAClearRoadIsLeftToRace) {
  game::VPC_AICarController* racer = RaceFor(20.f, 0.f);
  ASSERT_NE(racer, nullptr);
  EXPECT_GT(racer->transform().position().z, 200.f);
  EXPECT_EQ(racer->recoveries, 0);
}

// Against a wall it drives in, stops, backs off and drives in again, never still for the
// 8 s that would count it stuck: after 15 s without reaching a waypoint it is put back.
TEST_F(RacerRecovery, ARacerGoingToAndFroAgainstAWallIsPutBackOnTheLine) {
  game::VPC_AICarController* racer = RaceFor(14.f, 12.f);
  ASSERT_NE(racer, nullptr);
  EXPECT_EQ(racer->recoveries, 0);
  EXPECT_LT(racer->longestStuck, 8.f);
  for (float t = 0.f; t < 2.f; t += kStep) {
    world.Step(kStep);
    racer->CalculateForwardDis();
  }
  EXPECT_EQ(racer->recoveries, 1);
}

// Caught on another car after a heavy crash, a racer creeps along with it: it still reaches
// a waypoint every few seconds, but it is put back once it has passed under four in 15 s.
TEST_F(RacerRecovery, ARacerCreepingAlongIsPutBackThoughItReachesItsWaypoints) {
  game::VPC_AICarController* racer = RaceFor(14.f, 0.f, 3.f);
  ASSERT_NE(racer, nullptr);
  const float crept = racer->transform().position().z;
  EXPECT_GT(crept, 20.f) << "it reached waypoints";
  EXPECT_LT(crept, 70.f);
  EXPECT_EQ(racer->recoveries, 0);
  for (float t = 0.f; t < 2.f; t += kStep) {
    world.Step(kStep);
    racer->CalculateForwardDis();
  }
  EXPECT_EQ(racer->recoveries, 1);
}

}  // namespace
