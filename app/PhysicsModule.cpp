#include <memory>
#include <string>

#include "app/AppModule.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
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

// Physics (one Bullet world per scene), navigation, the vehicle package and the proving
// ground.
class PhysicsModule : public AppModule {
 public:
  const char* name() const override { return "physics"; }

  void AddOptions(CLI::App& cli) override {
    cli.add_option("--car", options_.car,
                   "Proving ground: drive car N of the car sheet (with --scene Proving)")
        ->check(CLI::Range(0, 999));
  }

  bool Install(AppContext& context) override {
    engine::World& world = *context.world;
    world.AddSystem(std::make_unique<engine::Physics>(world));
    world.AddSystem(std::make_unique<engine::Navigation>(world));
    engine::RegisterPhysicsComponents(world.registry());
    engine::RegisterNavComponents(world.registry());
    vehicle::RegisterCarComponents(world.registry());
    vehicle::RegisterCameraComponents(world.registry());
    vehicle::RegisterProvingComponents(world.registry());
    world.Provide<vehicle::ProvingOptions>(&options_);
    carStats_ = std::make_unique<game::SheetCarStats>(*context.resources);
    world.Provide<vehicle::CarStatsSource>(carStats_.get());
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
};

}  // namespace

std::unique_ptr<AppModule> MakePhysicsModule() {
  return std::make_unique<PhysicsModule>();
}
