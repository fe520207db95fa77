/*
 * Builds the shipped templates in a real world and checks the objects that come out. One test goes
 * through the whole template list and looks for load errors; the other takes ten cars by name and
 * follows each from its part names to its triangle count, brake lamps, merged drawing and
 * thumbnail. Both build their own ShippedWorld and stop at once if its assets are not installed.
 * Each object is destroyed at the end of its round, so the next one starts without it.
 */
#include <gtest/gtest.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PartBatch.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "tests/app/ShippedWorld.h"
#include "vehicle/car/CarLights.h"
#include "vehicle/car/CarParts.h"
#include "vehicle/car/VPC_CarControllerV3.h"

namespace fs = std::filesystem;

namespace {

using apptest::ShippedWorld;

// Every shipped template builds without a load error.
TEST(ShippedTemplates, EveryTemplateInstantiatesCleanly) {
  ShippedWorld shipped;
  ASSERT_TRUE(shipped.installed());
  engine::World& world = *shipped.world;
  const auto names = world.templates().ListFiles();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    // Cleared for each name, so the errors read after Instantiate belong to this template and not
    // to an earlier one.
    world.ClearLoadErrors();
    engine::SceneObject* o = world.Instantiate(name);
    // A template that fails to build is recorded and the loop goes on to the rest, hence the null
    // check before the destroy.
    EXPECT_NE(o, nullptr) << name;
    for (const auto& e : world.loadErrors()) ADD_FAILURE() << e;
    if (o) world.DestroyImmediate(*o);
  }
}

// Each of the ten cars has every part the game looks for, drawn from its own model within the
// triangle budget, with its wheels under the wheel colliders, tail lamps that brighten while it
// brakes, and its parts drawn in at most two part batches.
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
    // The full path ties the wheel model to its collider. A wheel elsewhere in the car would
    // satisfy the search by name above but fail here.
    for (const char* wheel :
         {"FrontLeftWheelCollider/Model/WheelFL", "RearRightWheelCollider/Model/WheelRR"})
      EXPECT_NE(car->FindPath(wheel), nullptr) << wheel;
    std::vector<engine::MeshFilter*> meshes;
    car->GetComponentsInChildren(meshes, true);
    std::size_t triangles = 0;
    // A mesh counts once for each filter that uses it: four wheels sharing a 200-triangle mesh add
    // 800.
    for (auto* m : meshes)
      if (m->sharedMesh()) triangles += m->sharedMesh()->triangleCount();
    EXPECT_GE(triangles, 3000u);
    EXPECT_LE(triangles, 8000u);

    auto* controller = car->GetComponent<vehicle::VPC_CarControllerV3>();
    auto* lights = car->GetComponent<vehicle::CarLights>();
    ASSERT_TRUE(controller && lights);
    auto* lamps = car->FindDescendant(parts::kBrakeLight)->GetComponent<engine::MeshRenderer>();
    // One frame before any brake input, so that idle is read after the car has updated at rest.
    world.Step(1.0 / 60.0);
    const float idle = lamps->sharedMaterial()->GetFloat("_Glow");
    controller->brakeInput = 1.f;
    for (int i = 0; i < 10; ++i) world.Step(1.0 / 60.0);
    // The glow must more than double: from an idle 0.4 it has to pass 0.8 within the ten braking
    // frames, about 0.17 s.
    EXPECT_GT(lamps->sharedMaterial()->GetFloat("_Glow"), idle * 2.f);
    // Its parts draw in at most two part batches (solid, and see-through glass if any), the
    // brake lamps' glow included.
    auto* batch = car->GetComponent<engine::PartBatch>();
    ASSERT_NE(batch, nullptr);
    // Without a lower bound, a car that merged nothing would meet the limit of two.
    EXPECT_GE(batch->batches().size(), 1u);
    EXPECT_LE(batch->batches().size(), 2u);
    for (const char* part : {parts::kBody, parts::kWindow, parts::kSpoiler, parts::kWheels[0]})
      EXPECT_TRUE(car->FindDescendant(part)->GetComponent<engine::MeshRenderer>()->merged())
          << part;
    EXPECT_TRUE(lamps->merged());
    engine::PartBatch::Palette palette;
    engine::PartBatch::Fill(*batch->batches()[0].get(), palette);
    const auto& merged = batch->batches()[0]->mergedParts();
    // The palette is filled in the order of mergedParts(), so the lamps' position in that list is
    // also their index in params.
    const auto slot = std::find_if(merged.begin(), merged.end(),
                                   [&](const auto& p) { return p.source.get() == lamps; });
    ASSERT_NE(slot, merged.end());
    EXPECT_FLOAT_EQ(palette.params[slot - merged.begin()].x,
                    lamps->sharedMaterial()->GetFloat("_Glow"));
    world.DestroyImmediate(*car);
    // The file name is built from the template name, so "Apex" needs CarThumb_Apex.png.
    auto thumb = engine::Texture::LoadPng(NS_SOURCE_DIR "/assets/textures/CarThumb_" +
                                          std::string(name) + ".png");
    ASSERT_TRUE(thumb) << "the garage list and the results show a thumbnail of each car";
    EXPECT_EQ(thumb->width(), 384);
    EXPECT_EQ(thumb->height(), 192);
  }
}

}  // namespace
