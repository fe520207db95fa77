/*
 * Wires the game into the world and checks its data in one of two ways. A normal start runs the
 * start-up check as the last step of Install and stops on a fault; with --check-data, RunInstead
 * does a longer check before any Install and its result ends the run. Install builds on the
 * modules before it: it finds the renderer and the script runner through the world and skips the
 * parts that need them when they are absent. The parsed options stay in this module, and the world
 * gets pointers to them.
 */
#include <SDL2/SDL_events.h>
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "app/AppModule.h"
#include "app/CliValues.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ModelCheck.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "game/data/StoreClass.h"
#include "game/data/TT.h"
#include "game/garage/GarageComponents.h"
#include "game/race/RaceComponents.h"
#include "game/race/hud/HudComponents.h"
#include "game/race/hud/RaceHudSpawner.h"
#include "game/race/input/RacePause.h"
#include "game/race/track/TrackCheck.h"
#include "game/race/track/TrackOptions.h"
#include "game/race/track/TrackOptionsScope.h"
#include "game/race/traffic/TrafficCommands.h"
#include "game/screens/FrontEndCommands.h"
#include "game/screens/GuideCommands.h"
#include "game/screens/GuideLauncher.h"
#include "game/screens/PanelCommands.h"
#include "game/screens/RaceDriveCommands.h"
#include "game/screens/RaceIntroSpawner.h"
#include "game/screens/ScreenComponents.h"
#include "game/shell/GameContext.h"
#include "game/shell/GameOptions.h"
#include "game/shell/StartupCheck.h"
#include "platform/ads/NullAds.h"
#include "platform/analytics/NullAnalytics.h"
#include "platform/gameservices/NullGameServices.h"
#include "platform/purchasing/NullPurchasing.h"

// The game itself: its component types, its start-up options and the check of its data.
// The front-end scene "Garage" starts the game through its GameContext.
namespace {

class GameModule : public AppModule {
 public:
  const char* name() const override { return "game"; }

  void AddOptions(CLI::App& cli) override {
    cli.add_flag("--test-build", options_.testBuild,
                 "Test build: every car and episode is unlocked at start");
    cli.add_flag("--delete-data", options_.deleteData,
                 "Delete all saved progress and settings when the game starts");
    cli.add_option("--level", track_.level,
                   "Race scene opened with --scene: drive layout N (0 to 2) on its grid")
        ->check(CliValues::Whole(0, 99))
        ->type_name("N");
    cli.add_flag("--check-data", checkData_,
                 "Check every data sheet, template, pool and model, name the file, row and "
                 "field of each fault, and exit: 0 when the data is sound, 1 on any fault");
  }

  bool Install(AppContext& context) override {
    engine::World& world = *context.world;
    // Component types must be registered by the end of Install, because App loads the first scene
    // once the modules are installed.
    world.registry().Register<game::GameContext>("GameContext");
    world.registry().Register<game::TT>("TT");
    world.registry().Register<game::StoreClass>("StoreClass");
    game::RegisterRaceComponents(world.registry());
    game::RegisterHudComponents(world.registry());
    world.AddSystem(std::make_unique<game::TrackOptionsScope>());  // before those reading it
    world.AddSystem(std::make_unique<game::RaceHudSpawner>());
    // A race pauses when the window loses focus or the app goes to the background.
    if (auto* renderer = world.GetSystem<engine::Renderer>(); renderer && renderer->window())
      focusLost_ = renderer->window()->OnEvent().Connect([&world](const SDL_Event& e) {
        // SDL_Event is a union, so e.window may be read only after the type has been found to be
        // SDL_WINDOWEVENT. The pause service is looked up at each such event and not once in
        // Install; without one the event is ignored.
        const bool away =
            e.type == SDL_APP_WILLENTERBACKGROUND ||
            (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                           e.window.event == SDL_WINDOWEVENT_MINIMIZED));
        if (away)
          if (auto* pause = world.Service<game::RacePause>()) pause->ShowPanel();
      });
    game::RegisterGarageComponents(world.registry());
    game::RegisterScreenComponents(world.registry());
    world.AddSystem(std::make_unique<game::RaceIntroSpawner>());
    world.AddSystem(std::make_unique<game::GuideLauncher>(world));
    // The runner is in the world only when --script was given. The automation module installs
    // earlier, so it can be found here.
    if (auto* runner = world.GetSystem<engine::ScriptRunner>()) {
      game::AddFrontEndCommands(*runner);
      game::AddGuideCommands(*runner);
      game::AddTrafficCommands(*runner);
      game::AddPanelCommands(*runner);
      game::AddRaceDriveCommands(*runner);
    }
    // Platform services: the null ones until a platform module has provided its own.
    if (!world.Service<platform::Ads>()) world.Provide<platform::Ads>(&platform::NullAds::Shared());
    // Each service is tested on its own, so a platform module can provide some and leave the
    // others to the null ones.
    if (!world.Service<platform::Purchasing>())
      world.Provide<platform::Purchasing>(&platform::NullPurchasing::Shared());
    if (!world.Service<platform::GameServices>())
      world.Provide<platform::GameServices>(&platform::NullGameServices::Shared());
    if (!world.Service<platform::Analytics>())
      world.Provide<platform::Analytics>(&platform::NullAnalytics::Shared());
    // --data-dir belongs to App, so its final value is copied over now that parsing is done.
    options_.dataDir = context.dataDir;
    world.Provide<game::GameOptions>(&options_);
    // True when --scene named a scene, false for a start through the front end.
    track_.direct = !context.scene.empty();
    world.Provide<game::TrackOptions>(&track_);

    if (checkData_) return true;  // RunInstead reports
    // An empty list means no faults. Otherwise each fault is logged, not just the first, so one
    // start shows the whole list.
    errors_ = game::StartupCheck::Run(*context.resources);
    if (errors_.empty()) return true;
    for (const auto& e : errors_) engine::Log::Error("{}", e);
    engine::Log::Error("the game data is broken ({} faults); the game cannot start",
                       errors_.size());
    // startupExit is left alone: at its default of 1 App also names this module and exits with 1.
    return false;
  }

  // Runs with no module installed and no preferences, so it may use only the resources. Returning
  // nullopt lets App go on to a normal start.
  std::optional<int> RunInstead(AppContext& context) override {
    if (!checkData_) return std::nullopt;
    // This assigns the list while the two checks below append to it, so it has to come first.
    errors_ = game::StartupCheck::Run(*context.resources);
    // Every model a template places, loaded as the game would (no GL needed).
    engine::RenderAssets models(context.resources->assetsDir());
    for (auto& e : engine::ModelCheck::Templates(models)) errors_.push_back(std::move(e));
    // Every race scene: layouts, lines, zones; every map row's scene and layout.
    for (auto& e : game::TrackCheck::Run(*context.resources)) errors_.push_back(std::move(e));
    // Written straight to the stream and not through Log, so --log-level cannot hide the faults.
    // Only the good verdict goes to standard output.
    for (const auto& e : errors_) std::cerr << e << "\n";
    if (!errors_.empty()) {
      std::cerr << "check-data: " << errors_.size() << " faults\n";
      return 1;
    }
    std::cout << "check-data: the game data is sound\n";
    return 0;
  }

 private:
  // The connected handler captures the world by reference, so it must not be called once the world
  // is gone.
  engine::Connection focusLost_;
  // The parser writes into these fields and the world keeps pointers to options_ and track_, so
  // the module must stay at one address until the world is destroyed. App holds it by unique_ptr,
  // which ensures that.
  game::GameOptions options_;
  game::TrackOptions track_;
  bool checkData_ = false;
  std::vector<std::string> errors_;
};

}  // namespace

// The class is local to this file, so this function is the way in. Modules.cpp repeats its
// declaration by hand; the two must match.
std::unique_ptr<AppModule> MakeGameModule() {
  return std::make_unique<GameModule>();
}
