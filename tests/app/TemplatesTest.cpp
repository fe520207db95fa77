#include <gtest/gtest.h>
#include <CLI/CLI.hpp>

#include <filesystem>

#include "app/AppModule.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "vehicle/car/CarLights.h"
#include "vehicle/car/CarParts.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace fs = std::filesystem;

namespace {

// A headless world with every module's component types registered exactly as the program
// registers them.
class ShippedWorld {
 public:
  ShippedWorld()
      : data_(fs::temp_directory_path() / ("ns-templates-" + std::to_string(getpid()))),
        assets_(NS_SOURCE_DIR "/assets") {
    fs::remove_all(data_);
    fs::create_directories(data_);
    engine::WorldOptions options;
    options.assetsDir = assets_;
    world = std::make_unique<engine::World>(options);
    resources_ = std::make_unique<engine::Resources>(assets_);
    prefs_ = std::make_unique<engine::Prefs>(data_.string());
    world->Provide<engine::Resources>(resources_.get());
    world->Provide<engine::Prefs>(prefs_.get());
    context_.world = world.get();
    context_.prefs = prefs_.get();
    context_.resources = resources_.get();
    context_.headless = true;
    context_.dataDir = data_.string();
    context_.assetsDir = assets_;
    modules_ = MakeModules();
    CLI::App cli;
    for (auto& m : modules_) m->AddOptions(cli);
    const char* argv[] = {"nitro-streets"};
    cli.parse(1, argv);
    for (auto& m : modules_) installed_ = installed_ && m->Install(context_);
  }
  ~ShippedWorld() {
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) (*it)->Shutdown(context_);
    world.reset();
    fs::remove_all(data_);
  }
  bool installed() const { return installed_; }
  std::unique_ptr<engine::World> world;

 private:
  fs::path data_;
  std::string assets_;
  std::unique_ptr<engine::Resources> resources_;
  std::unique_ptr<engine::Prefs> prefs_;
  AppContext context_;
  std::vector<std::unique_ptr<AppModule>> modules_;
  bool installed_ = true;
};

// Every shipped template builds without a load error.
TEST(ShippedTemplates, EveryTemplateInstantiatesCleanly) {
  ShippedWorld shipped;
  ASSERT_TRUE(shipped.installed());
  engine::World& world = *shipped.world;
  const auto names = world.templates().ListFiles();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    world.ClearLoadErrors();
    engine::SceneObject* o = world.Instantiate(name);
    EXPECT_NE(o, nullptr) << name;
    for (const auto& e : world.loadErrors()) ADD_FAILURE() << e;
    if (o) world.DestroyImmediate(*o);
  }
}

// Each of the ten cars has every part the game looks for, drawn from its own model within the
// triangle budget, with its wheels under the wheel colliders, and tail lamps that brighten
// while it brakes.
TEST(ShippedTemplates, EveryCarHasItsPartsAndLampsThatFollowTheBrake) {
  ShippedWorld shipped;
  ASSERT_TRUE(shipped.installed());
  engine::World& world = *shipped.world;
  namespace parts = vehicle::car_parts;
  for (const char* name : {"Sparrow", "Badger", "Comet", "Raptor", "Mirage", "Tempest", "Vortex",
                           "Phantom", "Nebula", "Apex"}) {
    SCOPED_TRACE(name);
    engine::SceneObject* car = world.Instantiate(name);
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->FindChild(parts::kBody), nullptr) << "the paint code looks for a direct child";
    for (const char* part :
         {parts::kSpoiler, parts::kWindow, parts::kLight, parts::kBrakeLight, parts::kInfo,
          parts::kCarHead, parts::kFlame1, parts::kFlame2, parts::kWheels[0], parts::kWheels[1],
          parts::kWheels[2], parts::kWheels[3]})
      EXPECT_NE(car->FindDescendant(part), nullptr) << part;
    for (const char* wheel :
         {"FrontLeftWheelCollider/Model/WheelFL", "RearRightWheelCollider/Model/WheelRR"})
      EXPECT_NE(car->FindPath(wheel), nullptr) << wheel;
    std::vector<engine::MeshFilter*> meshes;
    car->GetComponentsInChildren(meshes, true);
    std::size_t triangles = 0;
    for (auto* m : meshes)
      if (m->sharedMesh()) triangles += m->sharedMesh()->triangleCount();
    EXPECT_GE(triangles, 3000u);
    EXPECT_LE(triangles, 8000u);

    auto* controller = car->GetComponent<vehicle::VPC_CarControllerV3>();
    auto* lights = car->GetComponent<vehicle::CarLights>();
    ASSERT_TRUE(controller && lights);
    auto* lamps = car->FindDescendant(parts::kBrakeLight)->GetComponent<engine::MeshRenderer>();
    world.Step(1.0 / 60.0);
    const float idle = lamps->sharedMaterial()->GetFloat("_Glow");
    controller->brakeInput = 1.f;
    for (int i = 0; i < 10; ++i) world.Step(1.0 / 60.0);
    EXPECT_GT(lamps->sharedMaterial()->GetFloat("_Glow"), idle * 2.f);
    world.DestroyImmediate(*car);
    auto thumb = engine::Texture::LoadPng(NS_SOURCE_DIR "/assets/textures/CarThumb_" +
                                          std::string(name) + ".png");
    ASSERT_TRUE(thumb) << "the garage list and the results show a thumbnail of each car";
    EXPECT_EQ(thumb->width(), 384);
    EXPECT_EQ(thumb->height(), 192);
  }
}

}  // namespace
