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
#include "game/race/traffic/EasyAISpawn.h"
#include "game/race/traffic/PoliceLights.h"
#include "tests/support/ShippedAssets.h"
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

struct TrafficCars : ::testing::Test {
  World world{WorldOptions{ShippedAssets::Root().string()}};
  Resources resources{world.options().assetsDir};
  RenderAssets assets{world.options().assetsDir};
  game::SheetCarStats carStats{resources};

  void SetUp() override {
    world.AddSystem(std::make_unique<Physics>(world));
    RegisterPhysicsComponents(world.registry());
    world.registry().Register<AudioSource>("AudioSource");
    RegisterRenderComponents(world.registry());
    vehicle::RegisterCarComponents(world.registry());
    game::RegisterRaceComponents(world.registry());
    world.Provide(&assets);
    world.Provide<vehicle::CarStatsSource>(&carStats);
    SceneObject& ground = world.CreateObject("Ground");
    ground.transform().SetPosition({0.f, -0.5f, 0.f});
    ground.AddComponent<BoxCollider>().SetSize({400.f, 1.f, 400.f});
  }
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

}  // namespace
