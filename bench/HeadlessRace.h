#pragma once

// The whole game headless, started as `nitro-streets --race MAP --autopilot` would be:
// every module installed into a world of its own, preferences in a fresh data folder
// (removed afterwards), the garage loaded, so that stepping the world plays the race. For
// the benchmarks that time a race; include it from one .cpp of a program.

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppModule.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"

class HeadlessRace {
 public:
  // `program` names the benchmark in its messages and its data folder.
  HeadlessRace(const char* program, int map, std::uint64_t seed)
      : program_(program),
        map_(map),
        data_(std::filesystem::temp_directory_path() /
              (std::string("ns-") + program + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(data_);
    const std::string assets = NS_SOURCE_DIR "/assets";
    engine::WorldOptions options;
    options.assetsDir = assets;
    options.seed = seed;
    world_ = std::make_unique<engine::World>(options);
    resources_ = std::make_unique<engine::Resources>(assets);
    prefs_ = std::make_unique<engine::Prefs>(data_.string());
    world_->Provide<engine::Resources>(resources_.get());
    world_->Provide<engine::Prefs>(prefs_.get());
    context_.world = world_.get();
    context_.prefs = prefs_.get();
    context_.resources = resources_.get();
    context_.headless = true;
    context_.dataDir = data_.string();
    context_.assetsDir = assets;
  }

  ~HeadlessRace() {
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) (*it)->Shutdown(context_);
    world_.reset();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }

  HeadlessRace(const HeadlessRace&) = delete;
  HeadlessRace& operator=(const HeadlessRace&) = delete;

  // Installs the modules and loads the garage; false (after saying which module failed)
  // when the game would not start.
  bool Start() {
    modules_ = MakeModules();
    const std::string mapArg = std::to_string(map_);
    const char* args[] = {"nitro-streets", "--race", mapArg.c_str(), "--autopilot"};
    for (auto& m : modules_) m->AddOptions(cli_);
    cli_.parse(4, args);
    for (auto& m : modules_)
      if (!m->CheckOptions(context_) || !m->Install(context_)) {
        std::fprintf(stderr, "%s: module %s did not start\n", program_, m->name());
        return false;
      }
    world_->LoadScene("Garage");
    return true;
  }

  engine::World& world() { return *world_; }

  // CPU seconds of this thread: the figures hold on a busy machine too.
  static double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
  }

 private:
  const char* program_;
  int map_;
  std::filesystem::path data_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::Resources> resources_;
  std::unique_ptr<engine::Prefs> prefs_;
  AppContext context_;
  std::vector<std::unique_ptr<AppModule>> modules_;
  CLI::App cli_;  // kept: the modules check their options through it
};
