/*
 * Turns the race options of the command line into one RaceRunner system. AddOptions binds the
 * options to fields, CheckOptions refuses a map number beyond the map sheet, and Install copies
 * the fields into RaceRunner::Options and gives the runner to the world. AddOptions has to run
 * first, because CheckOptions reads the option pointer it stores. Without --race or --race-all no
 * system is added.
 */
#include <nlohmann/json.hpp>

#include <memory>

#include "app/AppModule.h"
#include "app/CliValues.h"
#include "app/RaceRunner.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "vehicle/proving/ProvingOptions.h"

// --race MAP / --race-all [--autopilot]: whole races from the map sheet, each settled into a
// JSON line on standard output.
namespace {

class RaceModule : public AppModule {
 public:
  const char* name() const override { return "race"; }

  void AddOptions(CLI::App& cli) override {
    raceOption_ = cli.add_option("--race", race_,
                                 "Race map N of the map sheet at once (no intro) and print the "
                                 "result as one JSON line; the result is saved like a played "
                                 "race's (use --data-dir for a scratch save)")
                      ->check(CliValues::Whole(0, 999))
                      ->type_name("N");
    cli.add_flag("--race-all", raceAll_, "Race every map of the map sheet in turn");
    cli.add_flag("--autopilot", autopilot_,
                 "With --race or --race-all: the player's car drives itself");
  }

  bool CheckOptions(AppContext& context) override {
    if (raceOption_->count() == 0) return true;
    int maps = MapCount(*context.resources);
    // With 12 maps, 11 passes and 12 is refused. A sheet that gives 0 rows refuses any --race
    // number.
    if (race_ < maps) return true;
    engine::Log::Error("--race {}: no such map; the map sheet's maps are 0 to {}", race_, maps - 1);
    return false;
  }

  bool Install(AppContext& context) override {
    // race_ stays at -1 unless --race is given, as the option accepts nothing below 0.
    if (race_ < 0 && !raceAll_) {
      if (autopilot_) engine::Log::Warn("--autopilot does nothing without --race or --race-all");
      return true;
    }
    engine::World& world = *context.world;
    RaceRunner::Options options;
    options.autopilot = autopilot_;
    options.headless = context.headless;
    // This sees a ScriptRunner only if it was added to the world before this Install runs.
    options.stay = world.GetSystem<engine::ScriptRunner>() != nullptr;
    if (auto* proving = world.Service<vehicle::ProvingOptions>()) options.car = proving->car;
    options.all = raceAll_;
    // With --race-all the list stays empty and the runner fills it later from MapManager; a --race
    // number given as well is not passed on.
    if (!raceAll_) options.maps.push_back(race_);
    world.AddSystem(std::make_unique<RaceRunner>(std::move(options)));
    return true;
  }

 private:
  // Rows of the map sheet (0 when it cannot be read: the start-up check names the fault).
  static int MapCount(engine::Resources& resources) {
    auto doc = resources.LoadJson("data/MapInfoConfigSheetSerializableSet");
    if (!doc || !doc->is_object()) return 0;
    auto rows = doc->find("MapInfoConfigs");
    return rows != doc->end() && rows->is_array() ? int(rows->size()) : 0;
  }

  CLI::Option* raceOption_ = nullptr;
  int race_ = -1;
  bool raceAll_ = false;
  bool autopilot_ = false;
};

}  // namespace

std::unique_ptr<AppModule> MakeRaceModule() {
  return std::make_unique<RaceModule>();
}
