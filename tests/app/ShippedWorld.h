/*
 * Builds a headless engine world with the modules installed, for tests that need the program's own
 * component types. The constructor provides resources and preferences to the world, lets the
 * modules declare options, parses an empty command line and installs them in order; installed()
 * tells whether that worked.
 */
#pragma once

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppModule.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"

namespace apptest {

// A headless world with every module's component types registered exactly as the program
// registers them.
class ShippedWorld {
 public:
  // The folder name is unique per process, not per object, so keep one instance alive at a time.
  ShippedWorld()
      : data_(std::filesystem::temp_directory_path() /
              ("ns-templates-" + std::to_string(getpid()))),
        assets_(NS_SOURCE_DIR "/assets") {
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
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
    // After the first failure the && skips the remaining Install calls.
    for (auto& m : modules_) installed_ = installed_ && m->Install(context_);
  }
  ~ShippedWorld() {
    // Modules shut down in reverse order while the world still exists. The world goes next, before
    // the resources and preferences it was given as raw pointers.
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) (*it)->Shutdown(context_);
    world.reset();
    std::filesystem::remove_all(data_);
  }
  bool installed() const { return installed_; }
  std::unique_ptr<engine::World> world;
  engine::Resources& resources() { return *resources_; }

 private:
  std::filesystem::path data_;
  std::string assets_;
  std::unique_ptr<engine::Resources> resources_;
  std::unique_ptr<engine::Prefs> prefs_;
  AppContext context_;
  std::vector<std::unique_ptr<AppModule>> modules_;
  bool installed_ = true;
};

}  // namespace apptest
