#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PartBatch.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "game/data/SheetCarStats.h"
#include "game/race/RaceComponents.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "game/race/traffic/AI_Traffic.h"
#include "game/race/traffic/EasyAISpawn.h"
#include "game/race/traffic/PoliceLights.h"
#include "game/race/traffic/PolicePursuit.h"
#include "tests/game/race/FlatGroundWorld.h"
#include "tests/support/ShippedAssets.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VehicleComponents.h"

using namespace engine;

namespace {

constexpr float kCarsStep = 1.f / 60.f;
// Where the racers cast their obstacle rays: the height of their front wheels' colliders.
constexpr float kRacerRayHeight = 0.44f;

// The shipped traffic and police cars on flat ground.
// Every renderer below `car` draws inside its part batches (at most two: solid and glass),
// but the contact shadow, a textured blob drawn on its own as under the racers.
void ExpectDrawnInPartBatches(SceneObject& car) {
  auto* batch = car.GetComponent<PartBatch>();
  ASSERT_NE(batch, nullptr) << "no part batch";
  EXPECT_GE(batch->batches().size(), 1u);
  EXPECT_LE(batch->batches().size(), 2u);
  std::vector<MeshRenderer*> renderers;
  car.GetComponentsInChildren(renderers, true);
  int alone = 0;
  for (MeshRenderer* r : renderers)
    if (!r->merged() && r->mergedParts().empty() && r->sceneObject().name() != "ContactShadow")
      ++alone;
  EXPECT_EQ(alone, 0) << "renderers drawn on their own";
}

struct TrafficCars : FlatGroundWorld {
  void Run(float seconds) {
    for (float t = 0.f; t < seconds; t += kCarsStep) world.Step(kCarsStep);
  }
};

TEST_F(TrafficCars, EachStandsOnItsWheelsInTheWayOfARacersRays) {
  SceneObject* spawnObject = world.Instantiate("EasyAISpawn");
  ASSERT_NE(spawnObject, nullptr);
  auto* spawn = spawnObject->GetComponent<game::EasyAISpawn>();
  ASSERT_NE(spawn, nullptr);
  ASSERT_GE(spawn->AICars.size(), 3u);  // a van, a taxi, a small car
  Physics* physics = world.GetSystem<Physics>();
  for (std::size_t i = 0; i < spawn->AICars.size(); ++i) {
    const std::string& name = spawn->AICars[i];
    SCOPED_TRACE(name);
    SceneObject* car = world.Instantiate(name);
    ASSERT_NE(car, nullptr);
    const float x = 20.f * float(i);
    car->transform().SetPosition({x, 0.3f, 0.f});
    Run(1.5f);
    ASSERT_TRUE(world.loadErrors().empty()) << world.loadErrors().front();
    EXPECT_GT(car->transform().up().y, 0.98f) << "not on its wheels";
    ExpectDrawnInPartBatches(*car);
    // Straight ahead from behind, at a racer's ray height: the ray meets this car's body.
    RaycastHit hit;
    ASSERT_TRUE(physics->Raycast({x, kRacerRayHeight, -10.f}, {0.f, 0.f, 1.f}, hit, 20.f,
                                 kAllLayers, TriggerQuery::Ignore))
        << "a racer's ray passes under it";
    EXPECT_EQ(hit.rigidbody.get(), car->GetComponent<Rigidbody>());
  }
}

TEST_F(TrafficCars, PoliceLightBarFlashesRedAndBlueInTurn) {
  SceneObject* police = world.Instantiate("PoliceCar");
  ASSERT_NE(police, nullptr);
  ASSERT_TRUE(world.loadErrors().empty()) << world.loadErrors().front();
  auto* lights = police->GetComponent<game::PoliceLights>();
  ASSERT_NE(lights, nullptr);
  world.Step(kCarsStep);
  SceneObject* red = lights->red.get();
  SceneObject* blue = lights->blue.get();
  ASSERT_NE(red, nullptr);
  ASSERT_NE(blue, nullptr);
  ExpectDrawnInPartBatches(*police);
  std::vector<bool> redOn;
  for (float t = 0.f; t < 8.f * lights->period; t += kCarsStep) {
    world.Step(kCarsStep);
    EXPECT_NE(red->activeSelf(), blue->activeSelf()) << "exactly one colour lit";
    if (redOn.empty() || redOn.back() != red->activeSelf()) redOn.push_back(red->activeSelf());
  }
  EXPECT_GE(redOn.size(), 7u) << "red and blue take turns every period";
}

// A player driving a long straight at a steady speed, the police sent after it from a point
// 60 m back: it closes in, then holds the tail (or drives alongside), never shunting the
// player nor passing it, at every speed of the table.
TEST_F(TrafficCars, PoliceClosesInAndStaysOnThePlayersTail) {
  for (float kmh : {70.f, 110.f, 150.f}) {
    SCOPED_TRACE("player at " + std::to_string(int(kmh)) + " km/h");
    SceneObject& line = world.CreateObject("RankWay");
    for (int i = 0; i < 60; ++i)
      world.CreateObject("W" + std::to_string(i), &line)
          .transform()
          .SetPosition({0.f, 0.3f, -1400.f + 20.f * float(i)});
    auto& rank = line.AddComponent<game::RankWaypointsContainer>();
    SceneObject* p = world.Instantiate("Sparrow");
    ASSERT_NE(p, nullptr);
    p->SetTag("Player");
    p->transform().SetPosition({0.f, 0.3f, -1140.f});
    auto* car = p->GetComponent<vehicle::VPC_CarControllerV3>();
    ASSERT_NE(car, nullptr);
    auto* player = &p->AddComponent<game::VPC_AICarController>();
    player->rankWaypointsContainer = rank;
    player->currentRankWaypoint = 10;  // its back points: 60 m back and on
    player->SetAiInfo("You", "Sparrow", game::CarLevel::C, kmh, car->engineTorque);
    player->SetEnabled(false);  // driven here: full gas, straight on
    car->Run(true);
    car->gasInput = 1.f;
    SceneObject* spawnObject = world.Instantiate("EasyAISpawn");
    ASSERT_NE(spawnObject, nullptr);
    auto* spawn = spawnObject->GetComponent<game::EasyAISpawn>();
    game::EasyAISpawn::MarkCar(*p);
    spawn->Launch(player, 0, 1);
    const float trigger = player->triggerPoliceSpeed;
    player->triggerPoliceSpeed = 1e9f;
    Run(20.f);  // up to speed
    ASSERT_GT(car->CurrentSpeed, 0.9f * kmh);
    player->currentRankWaypoint = 10 + int((p->transform().position().z + 1200.f) / 20.f) - 3;
    player->triggerPoliceSpeed = trigger;  // the speed rule sends it now
    world.Step(kCarsStep);
    ASSERT_EQ(spawn->polices.size(), 1u);
    game::VPC_AICarController* cop = spawn->polices[0].get();
    ASSERT_NE(cop, nullptr);
    auto* pursuit = cop->GetComponent<game::PolicePursuit>();
    ASSERT_NE(pursuit, nullptr);
    float closest = 1e9f, held = 0.f, ahead = 0.f;
    int alongside = 0;
    for (float t = 0.f; t < 24.f; t += kCarsStep) {
      car->gasInput = 1.f;
      car->steerInput = 0.f;
      world.Step(kCarsStep);
      const glm::vec3 rel = cop->transform().position() - p->transform().position();
      const float behind = -rel.z, beside = std::fabs(rel.x);
      closest = std::min(closest, behind);
      alongside += pursuit->alongside() && std::fabs(behind) < 3.f && beside > 2.5f;
      if (t > 12.f) {
        // On its tail, beside it, or moving between the two: never more than a few car
        // lengths off.
        if (behind > -5.f && behind < 15.f && beside < 6.f) held += kCarsStep;
        if (behind < -5.f) ahead += kCarsStep;
      }
    }
    EXPECT_GT(held, 11.5f) << "seconds of the last 12 on the tail or alongside";
    EXPECT_LT(ahead, 0.5f) << "seconds the police spent ahead of the player";
    EXPECT_GT(closest, -5.f) << "the police passed the player";
    EXPECT_EQ(player->crashes, 0) << "the police shunted the player";
    EXPECT_GT(alongside, 0) << "never drew up alongside on the straight";
    world.DestroyImmediate(*spawnObject);
    world.DestroyImmediate(cop->sceneObject());
    world.DestroyImmediate(*p);
    world.DestroyImmediate(line);
  }
}

// A racer closing on a traffic or police car in its lane steers for the open side, hard
// enough to leave its line (its rays either side of the car's middle no longer cancel out).
TEST_F(TrafficCars, RacersRaysSteerRoundTrafficAndPoliceCarsAhead) {
  struct Case {
    const char* car;
    float offset;  // metres to the racer's right of its line
  };
  for (const Case& c : {Case{"TrafficVan", -0.5f}, Case{"TrafficSmall", 0.4f},
                        Case{"TrafficTaxi", 0.f}, Case{"PoliceCar", -0.3f}}) {
    SCOPED_TRACE(std::string(c.car) + " at " + std::to_string(c.offset));
    SceneObject* r = world.Instantiate("Sparrow");
    ASSERT_NE(r, nullptr);
    r->transform().SetPosition({0.f, 0.3f, 0.f});
    auto& racer = r->AddComponent<game::VPC_AICarController>();
    racer.SetEnabled(false);  // its rays are cast below, from where it stands
    SceneObject* other = world.Instantiate(c.car);
    ASSERT_NE(other, nullptr);
    other->transform().SetPosition({c.offset, 0.3f, 11.f});
    if (auto* t = other->GetComponent<game::AI_Traffic>()) t->SetEnabled(false);
    if (std::string(c.car) == "PoliceCar") {  // a racer marked as police, as the spawner does
      auto* police = other->GetComponent<game::VPC_AICarController>();
      if (!police) police = &other->AddComponent<game::VPC_AICarController>();
      police->isPolice = true;
      police->SetEnabled(false);
    }
    Run(1.f);
    racer.Drive(kCarsStep);
    EXPECT_TRUE(racer.ignoreWaypointNow) << "the car ahead did not make the racer leave its line";
    // Away from the car's middle; dead ahead, either way.
    const float away = c.offset < 0.f ? 1.f : c.offset > 0.f ? -1.f : 0.f;
    if (away != 0.f) {
      EXPECT_GT(racer.rayInput * away, 0.5f) << racer.rayInput;
    }
    EXPECT_GT(std::fabs(racer.rayInput), 0.5f);
    world.DestroyImmediate(*r);
    world.DestroyImmediate(*other);
  }
}

}  // namespace
