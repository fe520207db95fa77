/*
 * Adds physics, navigation, debug lines, vehicles and the proving ground to the world, and handles
 * --car. CheckOptions reads the ids of the car sheet, puts their range into the help text and
 * refuses an unknown id; Install then adds the systems and provides the options and car figures.
 * The world gets raw pointers to both, so this module must outlive it.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/AppModule.h"
#include "app/CliValues.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/debug/SceneDebugLines.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/resources/Resources.h"
#include "game/data/SheetCarStats.h"
#include "vehicle/camera/CameraComponents.h"
#include "vehicle/car/VehicleComponents.h"
#include "vehicle/proving/ProvingComponents.h"
#include "vehicle/proving/ProvingOptions.h"

namespace {

constexpr const char* kCarSheet = "data/CarInfoConfigSheetSerializableSet";

// The car ids of the car sheet, sorted and unique; empty when the sheet is unreadable.
std::vector<int> CarIds(engine::Resources& resources) {
  std::vector<int> ids;
  auto doc = resources.LoadJson(kCarSheet);
  // A document of the wrong shape gives an empty list instead of an exception from the JSON
  // library; a row without an integer carid is skipped.
  if (!doc || !doc->is_object()) return ids;
  auto rows = doc->find("CarInfoConfigs");
  if (rows == doc->end() || !rows->is_array()) return ids;
  for (const auto& row : *rows)
    if (row.is_object())
      if (auto id = row.find("carid"); id != row.end() && id->is_number_integer())
        ids.push_back(id->get<int>());
  std::sort(ids.begin(), ids.end());
  // unique drops only equal neighbours, so it needs the sort: 3, 1, 3 becomes 1, 3. The order also
  // makes front and back the lowest and highest id.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

// Physics (one Bullet world per scene), navigation, the vehicle package and the proving
// ground.
class PhysicsModule : public AppModule {
 public:
  const char* name() const override { return "physics"; }

  void AddOptions(CLI::App& cli) override {
    carOption_ = cli.add_option("--car", options_.car,
                                "Proving ground: drive car N of the car sheet (with --scene "
                                "Proving)")
                     ->check(CliValues::Whole(0, 999))
                     ->type_name("N");
  }

  bool CheckOptions(AppContext& context) override {
    const std::vector<int> ids = CarIds(*context.resources);
    // Done before any return, because App also calls this for --help, where it ignores the result
    // and only wants the text.
    if (!ids.empty())
      carOption_->description(fmt::format(
          "Proving ground: drive car N of the car sheet, {} to {} (with --scene Proving)",
          ids.front(), ids.back()));
    // count() is 0 when --car was not given, and the default car is then not looked up here.
    if (carOption_->count() == 0) return true;
    // The ids are searched one by one since they may have gaps: with 1, 2 and 5 in the sheet, 4 is
    // refused.
    if (std::find(ids.begin(), ids.end(), options_.car) == ids.end()) {
      if (ids.empty())
        engine::Log::Error("--car {}: the car sheet {}.json lists no cars", options_.car,
                           kCarSheet);
      else
        engine::Log::Error("--car {}: no such car; the car sheet's cars are {} to {}", options_.car,
                           ids.front(), ids.back());
      return false;
    }
    return true;
  }

  bool Install(AppContext& context) override {
    engine::World& world = *context.world;
    world.AddSystem(std::make_unique<engine::Physics>(world));
    world.AddSystem(std::make_unique<engine::Navigation>(world));
    world.AddSystem(std::make_unique<engine::SceneDebugLines>());
    engine::RegisterPhysicsComponents(world.registry());
    engine::RegisterNavComponents(world.registry());
    vehicle::RegisterCarComponents(world.registry());
    vehicle::RegisterCameraComponents(world.registry());
    vehicle::RegisterProvingComponents(world.registry());
    world.Provide<vehicle::ProvingOptions>(&options_);
    carStats_ = std::make_unique<game::SheetCarStats>(*context.resources);
    world.Provide<vehicle::CarStatsSource>(carStats_.get());
    // A trial lookup whose figures are thrown away: it stops start-up before the scene loads, and
    // also covers the default car that CheckOptions lets pass.
    if (context.scene == "Proving") {
      vehicle::CarStats stats;
      std::string name, error;
      if (!carStats_->Stats(options_.car, 0, stats, name, error)) {
        engine::Log::Error("--car {}: {}", options_.car, error);
        return false;
      }
    }
    return true;
  }

 private:
  vehicle::ProvingOptions options_;
  std::unique_ptr<game::SheetCarStats> carStats_;
  // Owned by the CLI::App inside App::Run, so it is valid only during that call and must not be
  // used in Shutdown.
  CLI::Option* carOption_ = nullptr;
};

}  // namespace

std::unique_ptr<AppModule> MakePhysicsModule() {
  return std::make_unique<PhysicsModule>();
}
