/*
 * Runs physics through real scene loads: the fixture writes two JSON scenes to a temporary folder,
 * then builds a World that reads them and owns the Physics system. The test steps that world at a
 * fixed rate, swaps scenes, and checks resting heights, body counts and a raycast. Together these
 * show that the old scene's bodies and colliders go away while a persistent object keeps
 * simulating.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Two scenes on disk: one with a floor at 0 and a crate, one with a floor at -10.
class SceneWorlds : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("ns-physics-scenes-" + std::to_string(getpid()));
  std::unique_ptr<World> world;
  Physics* physics = nullptr;

  void SetUp() override {
    fs::create_directories(dir / "scenes");
    // y is the top surface: the box is 1 high, so its centre goes half a unit lower, e.g. -10
    // gives -10.5.
    auto floor = [](float y) {
      return R"({"name": "Floor", "transform": {"type": "Transform", "position": [0, )" +
             std::to_string(y - 0.5f) +
             R"(, 0]}, "components": [{"type": "BoxCollider", "size": [50, 1, 50]}]})";
    };
    // The temporary stream closes at the end of the statement, so the file is complete before any
    // load.
    std::ofstream(dir / "scenes" / "One.json")
        << R"({"objects": [)" << floor(0.f)
        << R"(, {"name": "Crate", "transform": {"type": "Transform", "position": [0, 2, 0]},
             "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 5}]}]})";
    std::ofstream(dir / "scenes" / "Two.json") << R"({"objects": [)" << floor(-10.f) << "]}";
    WorldOptions o;
    o.assetsDir = dir.string();
    world = std::make_unique<World>(o);
    // The world owns the system; this pointer dangles once TearDown resets the world.
    physics = &world->AddSystem(std::make_unique<Physics>(*world));
    RegisterPhysicsComponents(world->registry());
  }
  void TearDown() override {
    world.reset();
    fs::remove_all(dir);
  }
  void Run(float s) {
    // 50 steps per simulated second, so Run(0.5f) makes 25; a leftover part of a step is dropped.
    for (int i = 0; i < int(s * 50.f); ++i) world->Step(0.02);
  }
};

TEST_F(SceneWorlds, EachSceneGetsAFreshWorldAndPersistentBodiesCarryOn) {
  ASSERT_TRUE(world->LoadScene("One"));
  Run(2.f);
  SceneObject* crate = world->Find("Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
  EXPECT_EQ(physics->stats().bodies, 1);

  // A body kept across the load falls onto the next scene's floor.
  SceneObject& keeper = world->CreateObject("Keeper");
  // x = 5 keeps it clear of the crate and of the ray cast later at x = 0.
  keeper.transform().SetPosition({5, 1, 0});
  keeper.AddComponent<BoxCollider>();
  keeper.AddComponent<Rigidbody>();
  world->DontDestroyOnLoad(keeper);
  Run(0.5f);
  ASSERT_TRUE(world->LoadScene("Two"));
  Run(3.f);
  EXPECT_EQ(world->Find("Crate"), nullptr);
  EXPECT_EQ(physics->stats().bodies, 1);
  EXPECT_NEAR(keeper.transform().position().y, -9.5f, 0.05f);
  RaycastHit hit;
  // Starts above both floor heights, so a collider left from the first scene would be hit at 0,
  // before -10.
  ASSERT_TRUE(physics->Raycast({0, 5, 0}, {0, -1, 0}, hit, 100.f));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Floor");
  EXPECT_NEAR(hit.point.y, -10.f, 1e-3f);
}

}  // namespace
