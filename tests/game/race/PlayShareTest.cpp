/*
 * Checks that a car's component runs in the garage scene but is disabled in a race scene, and that
 * a cube map reaches the window material alone. Each test gets a world over a temporary folder
 * holding two empty scenes, so no shipped assets are needed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/race/PlayShare.h"

namespace fs = std::filesystem;

namespace {

struct PlayShareTest : ::testing::Test {
  fs::path assets;
  std::unique_ptr<engine::World> world;
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders.
    assets = fs::temp_directory_path() / ("ns-playshare-" + std::to_string(getpid()));
    fs::create_directories(assets / "scenes");
    std::ofstream(assets / "scenes/Garage.json") << R"({"objects": []})";
    std::ofstream(assets / "scenes/0.json") << R"({"objects": []})";
    world = std::make_unique<engine::World>(engine::WorldOptions{assets.string()});
  }
  void TearDown() override {
    // The world is let go before the folder it was given is deleted.
    world.reset();
    fs::remove_all(assets);
  }
  game::PlayShare& CarIn(const char* scene) {
    world->LoadScene(scene);
    world->Step(1.0 / 60.0);
    return world->CreateObject("Car").AddComponent<game::PlayShare>();
  }
};

TEST_F(PlayShareTest, RunsOnlyInTheFrontEnd) {
  struct Row {
    const char* scene;
    bool enabled;
    float fAfterOneSecond;
  };
  const Row rows[] = {{"Garage", true, 1.f}, {"0", false, 0.f}};
  // Both rows share one world, so the second car is made after a change of scene.
  for (const Row& row : rows) {
    game::PlayShare& car = CarIn(row.scene);
    EXPECT_EQ(car.enabled(), row.enabled) << row.scene;
    for (int i = 0; i < 60; ++i) world->Step(1.0 / 60.0);
    // The tolerance is a little over one frame (1/60 is about 0.0167), so starting a frame late
    // still passes.
    EXPECT_NEAR(car.f, row.fAfterOneSecond, 0.021f) << row.scene;
  }
}

TEST_F(PlayShareTest, CubeMapGoesToTheWindowMaterialOnly) {
  game::PlayShare& car = CarIn("Garage");
  car.SetCubeMap(nullptr);  // no window material: nothing to do, nothing breaks
  car.chechuangMaterial = std::make_shared<engine::Material>(nullptr, "Window");
  car.bodyMaterial = std::make_shared<engine::Material>(nullptr, "Body");
  auto cube = engine::Texture::GrayCube();
  car.SetCubeMap(cube);
  EXPECT_EQ(car.chechuangMaterial->GetTexture("_ReflectionMap"), cube);
  EXPECT_EQ(car.bodyMaterial->GetTexture("_ReflectionMap"), nullptr);
}

}  // namespace
