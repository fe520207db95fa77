#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppModule.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

// Every shipped template builds without a load error, with every module's component types
// registered exactly as the program registers them (headless).
TEST(ShippedTemplates, EveryTemplateInstantiatesCleanly) {
  const fs::path data = fs::temp_directory_path() / ("ns-templates-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  const std::string assets = NS_SOURCE_DIR "/assets";
  {
    engine::WorldOptions options;
    options.assetsDir = assets;
    engine::World world(options);
    engine::Resources resources(assets);
    engine::Prefs prefs(data.string());
    world.Provide<engine::Resources>(&resources);
    world.Provide<engine::Prefs>(&prefs);
    AppContext context;
    context.world = &world;
    context.prefs = &prefs;
    context.resources = &resources;
    context.headless = true;
    context.dataDir = data.string();
    context.assetsDir = assets;

    auto modules = MakeModules();
    CLI::App cli;
    for (auto& m : modules) m->AddOptions(cli);
    const char* argv[] = {"nitro-streets"};
    cli.parse(1, argv);
    for (auto& m : modules) ASSERT_TRUE(m->Install(context)) << m->name();

    const auto names = world.templates().ListFiles();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
      world.ClearLoadErrors();
      engine::SceneObject* o = world.Instantiate(name);
      EXPECT_NE(o, nullptr) << name;
      for (const auto& e : world.loadErrors()) ADD_FAILURE() << e;
      if (o) world.DestroyImmediate(*o);
    }
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) (*it)->Shutdown(context);
  }
  fs::remove_all(data);
}

}  // namespace
