/*
 * Builds a complete world for each test, starting from the assets directory and ending with the
 * "Proving" scene loaded and stepped once. Systems, component types and provided services go in
 * before the scene, because loading creates components by registered name. Tests then use the
 * ProvingSetup found in the scene to place cars.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/AudioComponents.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "game/data/SheetCarStats.h"
#include "vehicle/camera/CameraComponents.h"
#include "vehicle/car/VehicleComponents.h"
#include "vehicle/proving/ProvingComponents.h"
#include "vehicle/proving/ProvingOptions.h"
#include "vehicle/proving/ProvingSetup.h"

// The proving ground loaded headless with physics, navigation and every component a car
// needs, the car sheet's stats provided; `setup` places cars of the sheet.
class ProvingWorld : public ::testing::Test {
 protected:
  static engine::WorldOptions Options() {
    engine::WorldOptions o;
    // The environment variable wins over the source tree's assets folder.
    const char* env = std::getenv("NS_ASSETS_DIR");
    o.assetsDir = env ? env : NS_SOURCE_DIR "/assets";
    return o;
  }

  // Member order matters: resources reads the world's options and carStats reads through
  // resources. The world is destroyed last, after the objects it was given pointers to.
  engine::World world{Options()};
  vehicle::ProvingOptions options{0, false};
  engine::Resources resources{world.options().assetsDir};
  game::SheetCarStats carStats{resources};
  vehicle::ProvingSetup* setup = nullptr;

  void SetUp() override {
    world.AddSystem(std::make_unique<engine::Physics>(world));
    world.AddSystem(std::make_unique<engine::Navigation>(world));
    engine::RegisterPhysicsComponents(world.registry());
    engine::RegisterNavComponents(world.registry());
    engine::RegisterAudioComponents(world.registry());
    engine::RegisterRenderComponents(world.registry());
    vehicle::RegisterCarComponents(world.registry());
    vehicle::RegisterCameraComponents(world.registry());
    vehicle::RegisterProvingComponents(world.registry());
    world.Provide(&options);
    world.Provide<vehicle::CarStatsSource>(&carStats);
    ASSERT_TRUE(world.LoadScene("Proving"));
    world.Step(engine::Time::kFixedDeltaTime);
    setup = world.FindObjectOfType<vehicle::ProvingSetup>();
    ASSERT_NE(setup, nullptr);
    // front() is evaluated only when the check fails, so an empty list is never read.
    ASSERT_TRUE(world.loadErrors().empty()) << world.loadErrors().front();
  }
};
