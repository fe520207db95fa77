/*
 * Checks that PartBatch replaces the separate draws of a car's untextured parts with one solid and
 * one see-through draw, while the parts stay in the tree and can still be moved, repainted, hidden
 * or destroyed. Each merged vertex carries its part's slot number in its u coordinate, and
 * PartBatch::Fill writes a matrix and material values for each slot. The fixture builds the parts,
 * adds the batch and steps the world once; the tests then change a part, call Fill again and
 * compare the palette with the part itself.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PartBatch.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace engine;

// A car-like tree: a painted body with its own reflection map, see-through glass, a wheel
// with a plain material and a textured decal, under a root carrying a PartBatch.
class PartBatchTest : public ::testing::Test {
 protected:
  PartBatchTest() : world_(WorldOptions{rendertest::AssetsDir(), 7, true}) {
    RegisterRenderComponents(world_.registry());
    // No window is given, so these tests read merged data and palettes, not pixels.
    world_.AddSystem(std::make_unique<Renderer>(world_, nullptr));
    assets_ = world_.Service<RenderAssets>();
    root_ = &world_.CreateObject("Car");
    root_->transform().SetPosition({10.f, 0.f, 5.f});
    cube_ = std::make_shared<Mesh>(MeshData::Cube(), "cube");
    paint_ = Standard();
    paint_->SetColor("_DiffuseColor", {0.8f, 0.1f, 0.1f, 1.f});
    paint_->SetTexture("_ReflectionMap", sky_);
    auto glass = Standard();
    // The transparent queue is what sends this part to the second batch.
    glass->SetRenderQueue(Material::kQueueTransparent);
    auto decal = Standard();
    decal->SetTexture("_MainTexture", Texture::Black());
    body_ = &Part("Body", *root_, paint_, {0.f, 0.7f, 0.f});
    window_ = &Part("Window", *root_, glass, {0.f, 1.2f, 0.f});
    // The wheel hangs under an extra object, so its matrix has to combine the root, the axle and
    // its own turn.
    SceneObject& axle = world_.CreateObject("WheelCollider", root_);
    axle.transform().SetLocalPosition({0.8f, 0.3f, 1.3f});
    wheel_ = &Part("WheelFL", axle, Standard(), {});
    decal_ = &Part("Decal", *root_, decal, {0.f, 0.9f, 2.f});
    // Added once all the parts exist. The step below runs before any test reads the merged
    // renderers.
    batch_ = &root_->AddComponent<PartBatch>();
    world_.Step(1.0 / 60.0);
  }

  // Makes a new material on each call, so recolouring one part leaves the others alone.
  std::shared_ptr<Material> Standard() {
    return std::make_shared<Material>(assets_->FindShader("Standard"), "part");
  }
  MeshRenderer& Part(const char* name, SceneObject& parent, std::shared_ptr<Material> mat,
                     glm::vec3 pos) {
    SceneObject& o = world_.CreateObject(name, &parent);
    o.transform().SetLocalPosition(pos);
    o.AddComponent<MeshFilter>().SetSharedMesh(cube_);
    auto& r = o.AddComponent<MeshRenderer>();
    r.SetSharedMaterial(std::move(mat));
    return r;
  }
  MeshRenderer& Batch(int i) { return *batch_->batches()[static_cast<std::size_t>(i)].get(); }
  // Finds the part's place in the batch, which is also its index in the palette arrays. The result
  // is -1 for a part that is not in the batch, so use it as an index only for merged parts.
  int SlotOf(const MeshRenderer& batch, const MeshRenderer* source) {
    const auto& parts = batch.mergedParts();
    for (std::size_t i = 0; i < parts.size(); ++i)
      if (parts[i].source.get() == source) return static_cast<int>(i);
    return -1;
  }

  // The raw pointers below refer to objects living in this world.
  World world_;
  RenderAssets* assets_ = nullptr;
  std::shared_ptr<Texture> sky_ = Texture::GrayCube();
  std::shared_ptr<Mesh> cube_;
  std::shared_ptr<Material> paint_;
  SceneObject* root_ = nullptr;
  // Filled in by the constructor from Part, one for each renderer the tests follow.
  MeshRenderer *body_ = nullptr, *window_ = nullptr, *wheel_ = nullptr, *decal_ = nullptr;
  PartBatch* batch_ = nullptr;
};

TEST_F(PartBatchTest, MergesUntexturedPartsIntoOneSolidAndOneGlassDrawAndKeepsThePartsFindable) {
  ASSERT_EQ(batch_->batches().size(), 2u);
  MeshRenderer& solid = Batch(0);
  MeshRenderer& glass = Batch(1);
  EXPECT_FALSE(solid.sharedMaterial()->transparent());
  EXPECT_TRUE(glass.sharedMaterial()->transparent());
  EXPECT_EQ(solid.mergedParts().size(), 2u) << "the plain wheel joins the painted body";
  EXPECT_GE(SlotOf(solid, body_), 0);
  EXPECT_GE(SlotOf(solid, wheel_), 0);
  EXPECT_EQ(SlotOf(glass, window_), 0);
  // Body and wheel use the same cube, so the merged mesh holds its vertices twice.
  EXPECT_EQ(solid.mesh()->data().vertexCount(), 2 * MeshData::Cube().vertexCount());
  for (MeshRenderer* r : {body_, window_, wheel_}) EXPECT_TRUE(r->merged()) << r->name();
  EXPECT_FALSE(decal_->merged()) << "a textured part keeps its own draw";
  EXPECT_NE(root_->FindDescendant("WheelFL"), nullptr);
}

// The batch's vertices, moved by the palette, land where the part's own mesh is now: after
// the car drove on and the wheel turned.
TEST_F(PartBatchTest, PaletteFollowsEachPartsPoseAndMaterial) {
  // No step runs between these changes and Fill, so the palette has to read poses and materials at
  // the moment of the call.
  root_->transform().SetPosition({-3.f, 1.f, 40.f});
  root_->transform().SetRotation(glm::angleAxis(glm::radians(30.f), glm::vec3(0, 1, 0)));
  wheel_->transform().SetLocalRotation(glm::angleAxis(glm::radians(75.f), glm::vec3(1, 0, 0)));
  paint_->SetColor("_DiffuseColor", {0.1f, 0.2f, 0.9f, 1.f});
  wheel_->material()->SetFloat("_Glow", 2.5f);  // its own copy, as the brake lamps make

  MeshRenderer& solid = Batch(0);
  PartBatch::Palette pal;
  PartBatch::Fill(solid, pal);
  ASSERT_EQ(pal.count, 2);
  const MeshData& merged = solid.mesh()->data();
  for (MeshRenderer* part : {body_, wheel_}) {
    const int slot = SlotOf(solid, part);
    const glm::mat4 world = part->transform().localToWorldMatrix();
    const MeshData& own = part->mesh()->data();
    std::vector<glm::vec3> want, got;
    for (const glm::vec3& p : own.positions) want.push_back(glm::vec3(world * glm::vec4(p, 1.f)));
    // The slot is stored as a float; adding 0.5 before the cast rounds it, so 0.9999 still counts
    // as slot 1. The other part's vertices are skipped.
    for (std::size_t v = 0; v < merged.vertexCount(); ++v)
      if (static_cast<int>(merged.uvs[v].x + 0.5f) == slot)
        got.push_back(glm::vec3(pal.matrices[slot] * glm::vec4(merged.positions[v], 1.f)));
    ASSERT_EQ(got.size(), want.size());
    // Merging may reorder vertices, so each one is looked up among the expected positions, with a
    // tolerance for the two matrix routes.
    for (const glm::vec3& g : got) {
      const bool found = std::any_of(
          want.begin(), want.end(), [&](const glm::vec3& w) { return glm::length(w - g) < 1e-3f; });
      EXPECT_TRUE(found) << part->name() << " vertex at " << g.x << "," << g.y << "," << g.z;
    }
  }
  EXPECT_FLOAT_EQ(pal.diffuse[SlotOf(solid, body_)].b, 0.9f) << "repainting reaches the batch";
  EXPECT_FLOAT_EQ(pal.params[SlotOf(solid, wheel_)].x, 2.5f) << "a part's own copy is read";
  // The palette holds pointers to the shared textures, so the pointer is checked before it is
  // followed.
  ASSERT_NE(pal.maps[0], nullptr);
  EXPECT_EQ(*pal.maps[0], sky_);
  // params.w picks the reflection: 0 for maps[0], 1 for maps[1], 2 for the flat grey.
  EXPECT_EQ(pal.params[SlotOf(solid, body_)].w, 0.f);
  EXPECT_EQ(pal.params[SlotOf(solid, wheel_)].w, 2.f) << "no map of its own: the flat grey";

  // A map given later (the race hands the glass the scene's sky) takes the second sampler.
  auto scene = Texture::GradientCube(4, glm::vec3(0, 0, 1), glm::vec3(1), glm::vec3(0), "scene");
  wheel_->material()->SetTexture("_ReflectionMap", scene);
  PartBatch::Fill(solid, pal);
  ASSERT_NE(pal.maps[1], nullptr);
  EXPECT_EQ(*pal.maps[1], scene);
  EXPECT_EQ(pal.params[SlotOf(solid, wheel_)].w, 1.f);
}

TEST_F(PartBatchTest, HiddenOrDestroyedPartsDrawNothingAndDisablingGivesThePartsBack) {
  MeshRenderer& solid = Batch(0);
  // Looked up now, because the part can no longer be found by its pointer once it is destroyed.
  const int wheelSlot = SlotOf(solid, wheel_);
  wheel_->SetVisible(false);
  PartBatch::Palette pal;
  PartBatch::Fill(solid, pal);
  // A zero matrix sends the part's vertices all to one point, so its triangles cover nothing and
  // the merged mesh need not be rebuilt.
  EXPECT_EQ(pal.matrices[wheelSlot], glm::mat4(0.f));
  world_.DestroyImmediate(wheel_->sceneObject());
  PartBatch::Fill(solid, pal);
  // The slot stays reserved after the part is gone, so the other parts keep their numbers.
  EXPECT_EQ(pal.matrices[wheelSlot], glm::mat4(0.f));
  EXPECT_NE(pal.matrices[SlotOf(solid, body_)], glm::mat4(0.f));

  // Disabling must do both: free the parts to draw themselves and switch off the merged draw. With
  // only one of them the car would be drawn twice or not at all.
  batch_->SetEnabled(false);
  EXPECT_FALSE(body_->merged());
  EXPECT_FALSE(solid.enabled());
  // Takes effect at once, without a step, and the same merged renderer is used again.
  batch_->SetEnabled(true);
  EXPECT_TRUE(body_->merged());
  EXPECT_TRUE(solid.enabled());
}

}  // namespace
