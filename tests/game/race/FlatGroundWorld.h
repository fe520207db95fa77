#pragma once

// A world of the shipped assets with physics, the car and race components, the render assets
// and the car sheet's stats, and a long flat slab of ground round the origin: the shipped
// cars stand on it as on a road.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "game/data/SheetCarStats.h"
#include "game/race/RaceComponents.h"
#include "tests/support/ShippedAssets.h"
#include "vehicle/car/VehicleComponents.h"

class FlatGroundWorld : public ::testing::Test {
 protected:
  engine::World world{engine::WorldOptions{ShippedAssets::Root().string()}};
  engine::Resources resources{world.options().assetsDir};
  engine::RenderAssets assets{world.options().assetsDir};
  game::SheetCarStats carStats{resources};

  void SetUp() override {
    world.AddSystem(std::make_unique<engine::Physics>(world));
    engine::RegisterPhysicsComponents(world.registry());
    world.registry().Register<engine::AudioSource>("AudioSource");
    engine::RegisterRenderComponents(world.registry());
    vehicle::RegisterCarComponents(world.registry());
    game::RegisterRaceComponents(world.registry());
    world.Provide(&assets);
    world.Provide<vehicle::CarStatsSource>(&carStats);
    engine::SceneObject& ground = world.CreateObject("Ground");
    ground.transform().SetPosition({0.f, -0.5f, 0.f});
    ground.AddComponent<engine::BoxCollider>().SetSize({400.f, 1.f, 3000.f});
  }
};
