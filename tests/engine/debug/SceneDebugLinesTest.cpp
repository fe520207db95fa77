// The debug drawing's feeds: the physics world as lines (colliders by kind, wheel rays and
// contacts) and the sources other parts register.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/debug/SceneDebugLines.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/DebugDraw.h"

using namespace engine;

namespace {

// Shares one scene between the tests: lines made while the world steps end up in draw, which stays
// off until a test enables it.
struct DebugLines : ::testing::Test {
  World world;
  DebugDraw draw;
  void SetUp() override {
    world.AddSystem(std::make_unique<Physics>(world));
    world.AddSystem(std::make_unique<SceneDebugLines>());
    // SceneDebugLines is built without a DebugDraw, so the world is how this one is offered to it.
    // The world holds a plain pointer to a member of the fixture.
    world.Provide<DebugDraw>(&draw);
    // Ground, a trigger above it, a car-like body on a wheel, and a box far away.
    SceneObject& ground = world.CreateObject("Ground");
    // Half the thickness of 1 below zero puts the ground's top at y = 0.
    ground.transform().SetPosition({0.f, -0.5f, 0.f});
    ground.AddComponent<BoxCollider>().SetSize({40.f, 1.f, 40.f});
    SceneObject& trigger = world.CreateObject("Trigger");
    trigger.transform().SetPosition({5.f, 1.f, 0.f});
    trigger.AddComponent<SphereCollider>().SetTrigger(true);
    SceneObject& body = world.CreateObject("Body");
    // The body's underside starts at 0.6 - 0.2 = 0.4, clear of the ground, so the contact looked
    // for below comes from the wheel.
    body.transform().SetPosition({0.f, 0.6f, 0.f});
    body.AddComponent<BoxCollider>().SetSize({1.f, 0.4f, 2.f});
    body.AddComponent<Rigidbody>().SetMass(100.f);
    SceneObject& wheel = world.CreateObject("Wheel", &body);
    wheel.AddComponent<WheelCollider>();
    SceneObject& far = world.CreateObject("Far");
    far.transform().SetPosition({0.f, 0.f, 5000.f});
    far.AddComponent<BoxCollider>().SetSize({1.f, 1.f, 1.f});
  }
  int Count(const glm::vec4& color) const {
    int n = 0;
    // Colours are compared exactly, which works as long as lines carry the constants unchanged.
    for (const auto& l : draw.lines())
      if (l.color == color) ++n;
    return n;
  }
  void Frame() {
    // Ends the previous frame before stepping, so the lines made by this step are still there to
    // count when Frame returns.
    draw.EndFrame(1.f / 60.f);
    world.Step(1.0 / 60.0);
  }
};

TEST_F(DebugLines, CollidersWheelRaysAndContactsEachInTheirColour) {
  Frame();
  EXPECT_TRUE(draw.lines().empty()) << "nothing while the drawing is off";
  draw.SetEnabled(true);
  for (int i = 0; i < 30; ++i) Frame();
  // A box has 12 edges. The lower bound allows for more lines of the same colour.
  EXPECT_GE(Count(DebugDraw::kStaticCollider), 12) << "the ground's box";
  EXPECT_GE(Count(DebugDraw::kBodyCollider), 12) << "the body's box";
  EXPECT_GT(Count(DebugDraw::kTrigger), 0) << "the trigger sphere";
  // Exactly one after 30 frames also shows that lines do not pile up from frame to frame.
  EXPECT_EQ(Count(DebugDraw::kWheelRay), 1);
  EXPECT_GT(Count(DebugDraw::kContact), 0) << "the wheel's ground contact";
  for (const auto& l : draw.lines())
    EXPECT_LT(l.a.z, 1000.f) << "a collider far from the camera's focus is left out";
}

// Has no behaviour; it only lends a source its enabled state and its lifetime.
class Owner : public Component {};

TEST_F(DebugLines, SourcesDrawWhileOnAndTheirOwnerLives) {
  SceneObject& o = world.CreateObject("Waypoints");
  Owner& owner = o.AddComponent<Owner>();
  int calls = 0;
  // The lambda holds calls by reference, so the counter must outlive the source.
  draw.AddSource(owner, [&](DebugDraw& d) {
    ++calls;
    const glm::vec3 lap[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    d.DrawPath(lap, DebugDraw::kWaypoint, true);
  });
  draw.RunSources();
  EXPECT_EQ(calls, 0) << "not while off";
  draw.SetEnabled(true);
  draw.RunSources();
  EXPECT_EQ(calls, 1);
  // Three points give two segments, and the closing one makes three.
  EXPECT_EQ(Count(DebugDraw::kWaypoint), 3) << "a closed path of three points";
  owner.SetEnabled(false);
  draw.RunSources();
  EXPECT_EQ(calls, 1) << "a disabled owner draws nothing";
  // Enabled again first, so that a count still at 1 is due to the destruction and not to the owner
  // being disabled.
  owner.SetEnabled(true);
  world.Destroy(o);
  world.Step(1.0 / 60.0);
  draw.RunSources();
  EXPECT_EQ(calls, 1) << "a destroyed owner's source is gone";
}

}  // namespace
