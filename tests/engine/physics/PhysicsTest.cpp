/*
 * Runs a real Physics system inside a World and checks it through what a game can see: rest
 * heights, velocities, ray hits and hooks. Most scenes are put together with Box and Ground; time
 * then passes through world steps, which also run the rest of the frame, or through Simulate,
 * which advances physics alone by the time given. Expected numbers come from plain mechanics, with
 * tolerances that leave room for contacts and sub-steps. Some query tests run no step at all, so a
 * collider must be found as soon as it exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;

namespace {

// Records the trigger and collision hooks its object receives.
class Recorder : public Component {
 public:
  // Holds "enter", "exit" or "hit" followed by the other object's name, in order of arrival, so
  // whole histories can be compared.
  std::vector<std::string> log;
  // Overwritten by each new collision, so these two describe the latest hit only.
  float lastSpeed = 0.f;
  glm::vec3 lastPoint{0.f};
  void OnTriggerEnter(Collider& c) override { log.push_back("enter " + c.sceneObject().name()); }
  void OnTriggerExit(Collider& c) override { log.push_back("exit " + c.sceneObject().name()); }
  void OnCollisionEnter(Collision& c) override {
    log.push_back("hit " + c.collider->sceneObject().name());
    lastSpeed = c.relativeSpeed;
    lastPoint = c.point;
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  World world;
  Physics* physics = nullptr;

  // The world owns the system; the pointer is valid for as long as the fixture's world lives.
  void SetUp() override { physics = &world.AddSystem(std::make_unique<Physics>(world)); }

  // The size goes to the collider and leaves the transform's scale alone. A mass of 0 adds no
  // Rigidbody, which makes the box static.
  SceneObject& Box(const std::string& name, glm::vec3 pos, glm::vec3 size, float mass = 0.f,
                   int layer = 0) {
    SceneObject& o = world.CreateObject(name);
    o.SetLayer(layer);
    o.transform().SetPosition(pos);
    o.AddComponent<BoxCollider>().SetSize(size);
    if (mass > 0.f) o.AddComponent<Rigidbody>().SetMass(mass);
    return o;
  }
  // The box is 1 thick and centred at -0.5, so its top is at y = 0 and a resting object's height
  // is the distance from its origin to its underside.
  SceneObject& Ground() { return Box("Ground", {0, -0.5f, 0}, {100, 1, 100}); }
  void Run(float seconds) {
    // Adding a half rounds to the nearest count: 0.2 s gives 12 steps even if the float product
    // falls just short of 12.
    for (int i = 0; i < int(seconds * 60.f + 0.5f); ++i) world.Step(1.0 / 60.0);
  }
};

TEST_F(PhysicsTest, BoxFallsAndRestsOnGround) {
  Ground();
  SceneObject& box = Box("Crate", {0, 3, 0}, {1, 1, 1}, 10.f);
  Run(3.f);
  // A cube of edge 1 rests with its centre half an edge above the ground.
  EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
  EXPECT_LT(glm::length(box.GetComponent<Rigidbody>()->velocity()), 0.05f);
}

// A breakable prop's piece: a kinematic body whose collider is off until the prop breaks, then
// a falling body. It takes the slots of colliders and bodies freed before; nothing of their
// old owners may show through.
TEST_F(PhysicsTest, APieceSwitchedOnMidRunActsAsANewBody) {
  Ground();
  SceneObject& piece = Box("Piece", {0, 3, 0}, {1, 1, 1});
  auto& body = piece.AddComponent<Rigidbody>();
  body.SetKinematic(true);
  // Turned off before the first step, so the piece first takes part in collisions when it is
  // switched on below.
  piece.GetComponent<BoxCollider>()->SetEnabled(false);
  SceneObject& gone = Box("Gone", {5, 1, 0}, {2, 2, 2}, 5.f);
  // Gone needs steps before its removal to be taken up by the simulation, and more after it for
  // its place to be freed before the piece comes on.
  Run(0.2f);
  world.Destroy(gone);
  Run(0.2f);
  piece.GetComponent<BoxCollider>()->SetEnabled(true);
  body.SetKinematic(false);
  Run(3.f);
  EXPECT_NEAR(piece.transform().position().y, 0.5f, 0.03f);
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast({0, 5, 0}, {0, -1, 0}, hit, 10.f));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Piece");
  // This ray goes down where Gone stood. It must reach the ground and report no body, as the
  // ground has none.
  ASSERT_TRUE(physics->Raycast({5, 5, 0}, {0, -1, 0}, hit, 10.f));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Ground");
  EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(PhysicsTest, ForceActsOverTheWholeStepAndImpulseAtOnce) {
  SceneObject& o = Box("Puck", {0, 10, 0}, {1, 1, 1}, 2.f);
  auto& rb = *o.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  physics->Simulate(0.02f);  // builds the body
  rb.AddForce({10, 0, 0});
  physics->Simulate(0.02f);
  // A force acts over the step: 10 / 2 * 0.02 = 0.1.
  EXPECT_NEAR(rb.velocity().x, 10.f / 2.f * 0.02f, 1e-4f);
  // An impulse is divided by the mass and shows without a step: 4 / 2 = 2.
  rb.AddForce({0, 0, 4}, ForceMode::Impulse);
  EXPECT_NEAR(rb.velocity().z, 2.f, 1e-4f);
  // A velocity change leaves the mass out, so 3 stays 3.
  rb.AddForce({0, 3, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(rb.velocity().y, 3.f, 1e-4f);
}

TEST_F(PhysicsTest, ForceOffCentreSpinsTheBody) {
  SceneObject& o = Box("Plank", {0, 10, 0}, {4, 0.2f, 1}, 5.f);
  auto& rb = *o.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  physics->Simulate(0.02f);
  // The point is 2 to the right of the centre at (0, 10, 0), so the upward force of 100 both lifts
  // the plank and gives a torque of 200 about z.
  rb.AddForceAtPosition({0, 100, 0}, {2, 10, 0});
  physics->Simulate(0.02f);
  EXPECT_GT(rb.velocity().y, 0.f);
  // Lifting the right (+X) end turns it about +Z towards +Y: positive z spin.
  EXPECT_GT(rb.angularVelocity().z, 0.1f);
}

TEST_F(PhysicsTest, ExplosionPushesAwayAndUpWithinItsRadius) {
  Ground();
  SceneObject& near = Box("Near", {3, 0.5f, 0}, {1, 1, 1}, 10.f);
  SceneObject& far = Box("Far", {30, 0.5f, 0}, {1, 1, 1}, 10.f);
  physics->Simulate(0.02f);
  // Near is 3 from the centre of a blast with radius 10, Far is 30 away and must not move. Both
  // are level with the centre, so Near's upward speed has to come from the 2.f given after the
  // radius.
  for (SceneObject* o : {&near, &far})
    o->GetComponent<Rigidbody>()->AddExplosionForce(500.f, {0, 0.5f, 0}, 10.f, 2.f,
                                                    ForceMode::Impulse);
  glm::vec3 v = near.GetComponent<Rigidbody>()->velocity();
  EXPECT_GT(v.x, 1.f);
  EXPECT_GT(v.y, 0.5f);
  EXPECT_LT(glm::length(far.GetComponent<Rigidbody>()->velocity()), 0.01f);
}

TEST_F(PhysicsTest, DragSlowsAndRestingBodiesSleep) {
  Ground();
  SceneObject& o = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 10.f);
  auto& rb = *o.GetComponent<Rigidbody>();
  // Without weight the crate does not press on the ground, which leaves drag as the main thing
  // that slows it.
  rb.SetUseGravity(false);
  rb.SetDrag(1.f);
  physics->Simulate(0.02f);
  rb.SetVelocity({0, 0, 10});
  for (int i = 0; i < 50; ++i) physics->Simulate(0.02f);
  // The 50 steps of 0.02 s are worked as 200 sub-steps of 0.005 s, and each takes away 0.5% of the
  // speed at a drag of 1. That leaves 10 * 0.995^200, about 3.67.
  EXPECT_NEAR(rb.velocity().z, 10.f * std::pow(1.f - 0.005f, 200.f), 0.3f);
  rb.SetUseGravity(true);
  rb.SetVelocity({0, 0, 0});
  // Four seconds at rest give the body time to fall asleep; WakeUp must then act without a step.
  for (int i = 0; i < 200; ++i) physics->Simulate(0.02f);
  EXPECT_TRUE(rb.IsSleeping());
  rb.WakeUp();
  EXPECT_FALSE(rb.IsSleeping());
}

// One ray and what it should meet. The distance is checked only where a hit is expected.
struct RayCase {
  const char* name;
  glm::vec3 origin, dir;
  float maxDistance;
  unsigned mask;
  TriggerQuery triggers;
  const char* expected;  // "" for no hit
  float distance;
};

TEST_F(PhysicsTest, RaycastFindsTheNearestMatchingCollider) {
  Ground();
  Box("Wall", {0, 1, 10}, {10, 2, 1}, 0.f, 8);
  SceneObject& zone = Box("Zone", {0, 1, 5}, {10, 2, 1});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  // The zone's near face is at z = 4.5 and the wall's at 9.5, so a reach of 9 stops short of the
  // wall. One direction has length 2 and still expects 9.5: distances are in world units, not in
  // multiples of the direction. From y = 5 down to the wall's top at 2 gives 3.
  const RayCase cases[] = {
      {"down to the ground",
       {0, 5, 0},
       {0, -1, 0},
       100.f,
       kAllLayers,
       TriggerQuery::Collide,
       "Ground",
       5.f},
      {"trigger in front",
       {0, 1, 0},
       {0, 0, 1},
       100.f,
       kAllLayers,
       TriggerQuery::Collide,
       "Zone",
       4.5f},
      {"trigger ignored",
       {0, 1, 0},
       {0, 0, 2},
       100.f,
       kAllLayers,
       TriggerQuery::Ignore,
       "Wall",
       9.5f},
      {"too short", {0, 1, 0}, {0, 0, 1}, 9.f, kAllLayers, TriggerQuery::Ignore, "", 0.f},
      {"layer masked out", {0, 1, 0}, {0, 0, 1}, 100.f, ~(1u << 8), TriggerQuery::Ignore, "", 0.f},
      {"only the wall layer",
       {0, 5, 10},
       {0, -1, 0},
       100.f,
       1u << 8,
       TriggerQuery::Collide,
       "Wall",
       3.f},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    bool got = physics->Raycast(c.origin, c.dir, hit, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(got, std::string(c.expected) != "");
    // On a miss hit holds nothing to compare.
    if (!got) continue;
    EXPECT_EQ(hit.collider->sceneObject().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  }
  RaycastHit hit;
  // A body's own rays pass through its colliders.
  SceneObject& car = Box("Car", {0, 1, -5}, {2, 1, 4}, 1000.f);
  auto* body = car.GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  ASSERT_TRUE(
      physics->Raycast({0, 1, -10}, {0, 0, 1}, hit, 100.f, kAllLayers, TriggerQuery::Ignore));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Car");
  ASSERT_TRUE(
      physics->Raycast({0, 1, -10}, {0, 0, 1}, hit, 100.f, kAllLayers, TriggerQuery::Ignore, body));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Wall");
  // Cast from the far side, so it meets the wall's back face at z = 10.5 with the normal towards
  // +z. The car lies beyond the end of the line.
  ASSERT_TRUE(physics->Linecast({0, 1, 20}, {0, 1, 0}, hit, kAllLayers, TriggerQuery::Ignore));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Wall");
  EXPECT_NEAR(hit.point.z, 10.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, 1.f, 1e-3f);
}

TEST_F(PhysicsTest, SphereQueries) {
  Ground();
  Box("Pillar", {5, 1, 0}, {1, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(physics->SphereCast({0, 1, 0}, 0.5f, {1, 0, 0}, hit, 20.f));
  EXPECT_EQ(hit.collider->sceneObject().name(), "Pillar");
  // The distance is how far the centre travels: the pillar's face is at 4.5 and the radius is 0.5.
  EXPECT_NEAR(hit.distance, 4.f, 0.05f);
  // At z = 3 the sphere passes the pillar by, and the mask leaves out layer 0, which holds both
  // boxes.
  EXPECT_FALSE(physics->SphereCast({0, 1, 3}, 0.5f, {1, 0, 0}, hit, 20.f, ~1u));
  // The pillar ends at z = 0.5. From 0.9 a radius of 0.5 reaches back to 0.4 and touches; from 2
  // it reaches 1.5 and does not.
  EXPECT_TRUE(physics->CheckSphere({5, 1, 0.9f}, 0.5f));
  EXPECT_FALSE(physics->CheckSphere({5, 1, 2.f}, 0.5f));
  std::vector<Ref<Collider>> found;
  // The sphere reaches down to y = -0.3, so it overlaps the ground as well as the pillar.
  EXPECT_EQ(physics->OverlapSphere({5, 0.2f, 0}, 0.5f, found), 2);
  // The shift applies to ~1u, so layers 0 and 1 are both masked out.
  EXPECT_EQ(physics->OverlapSphere({5, 0.2f, 0}, 0.5f, found, ~1u << 1), 0);
}

TEST_F(PhysicsTest, StaticMeshReportsTheTriangleHit) {
  auto tri = std::make_shared<MeshCollider::Triangles>();
  tri->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
  // The quad is split along the diagonal x = z. The first triangle covers x > z and the second x <
  // z, so the point (5, -4) must give triangle 0 and (-5, 4) triangle 1. The index counts
  // triangles, not entries in this list.
  tri->indices = {0, 2, 1, 0, 3, 2};
  SceneObject& road = world.CreateObject("Road");
  road.AddComponent<MeshCollider>().SetMesh(tri);
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast({5, 2, -4}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.triangleIndex, 0);
  ASSERT_TRUE(physics->Raycast({-5, 2, 4}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.triangleIndex, 1);
  EXPECT_NEAR(hit.distance, 2.f, 1e-4f);
}

// The wheels read the ground from what they gathered at the start of each step; they must
// meet what a ray through the whole world meets, and nothing removed within the step.
TEST_F(PhysicsTest, WheelsMeetTheGroundAWorldRayMeets) {
  // Makes a strip 12 wide from z0 to z1 whose height goes from y0 to y1, as two triangles.
  auto road = [&](const char* name, float z0, float z1, float y0, float y1) {
    auto tri = std::make_shared<MeshCollider::Triangles>();
    tri->vertices = {{-6, y0, z0}, {-6, y1, z1}, {6, y1, z1}, {6, y0, z0}};
    tri->indices = {0, 2, 1, 0, 3, 2};
    world.CreateObject(name).AddComponent<MeshCollider>().SetMesh(tri);
  };
  road("Flat", -40, 0, 0, 0);  // meets the ramp along an edge
  road("Ramp", 0, 30, 0, 1.5f);
  // The kerb is 0.1 high and covers only x from 0 to 3, so it lifts the wheels on one side.
  Box("Kerb", {1.5f, 0.05f, -12}, {3, 0.1f, 1});
  // The pad's top is at 0.6 and it spans z from -28 to -22, so the four wheels start above it.
  SceneObject& pad = Box("Pad", {0, 0.3f, -25}, {6, 0.6f, 6});
  SceneObject& car = Box("Car", {0, 1.3f, -25}, {1.8f, 0.5f, 4}, 1200.f);
  std::vector<WheelCollider*> wheels;
  for (glm::vec3 at : {glm::vec3(-0.8f, 0, 1.3f), glm::vec3(0.8f, 0, 1.3f),
                       glm::vec3(-0.8f, 0, -1.3f), glm::vec3(0.8f, 0, -1.3f)}) {
    SceneObject& w = world.CreateObject("Wheel", &car);
    w.transform().SetLocalPosition(at);
    wheels.push_back(&w.AddComponent<WheelCollider>());
  }
  // Right after the pad's collider goes, mid-step, no wheel may stand on it.
  int substep = 0, padGoneAt = -1;
  bool padHeld = false, onPadAfter = false;
  physics->AddSubstepCallback(*car.GetComponent<Rigidbody>(), [&](float) {
    ++substep;
    // A step has four sub-steps and the count starts at 1, so a remainder of 2 is the second one:
    // the pad goes after the wheels have gathered their ground for this step.
    if (padGoneAt < 0 && padHeld && substep % 4 == 2) {
      pad.GetComponent<BoxCollider>()->SetEnabled(false);
      padGoneAt = substep;
    }
    for (WheelCollider* w : wheels) {
      WheelHit hit;
      if (!w->GetGroundHit(hit) || !hit.collider) continue;
      if (hit.collider->sceneObject().name() == "Pad") {
        // Half a second of sub-steps must pass before a hit counts as standing on the pad, so that
        // the first drop does not trigger the removal.
        padHeld = padHeld || substep > 100;
        // The sub-step of the removal is left out, as its wheel hits may have been taken before
        // the collider went.
        onPadAfter = onPadAfter || (padGoneAt >= 0 && substep > padGoneAt);
      }
    }
  });
  int compared = 0, grounded = 0;
  for (int step = 0; step < 400; ++step) {
    // No drive until the pad is gone, so the car stays on it; then the torque takes it over the
    // kerb to the ramp.
    for (WheelCollider* w : wheels) w->motorTorque = padGoneAt >= 0 ? 900.f : 0.f;
    world.Step(1.0 / 50.0);
    for (WheelCollider* w : wheels) {
      const Transform& t = w->transform();
      glm::vec3 up = t.rotation() * glm::vec3(0, 1, 0);
      RaycastHit ray;
      // Looks down from the wheel's centre as far as the extended suspension and the tyre can
      // reach, ignoring the car's own colliders.
      bool seen = physics->Raycast(t.position(), -up, ray, w->suspensionDistance + w->radius,
                                   kAllLayers, TriggerQuery::Ignore, car.GetComponent<Rigidbody>());
      WheelHit hit;
      bool got = w->GetGroundHit(hit);
      // The wheels probed before the body moved in the step's last sub-step: compare where
      // both rays agree on what is under them.
      if (!seen || !got || hit.collider != ray.collider) continue;
      ++compared;
      // Adds 1 for ground other than the pad, which later shows that the car was compared on the
      // road too.
      grounded += hit.collider->sceneObject().name() != "Pad";
      EXPECT_NEAR(glm::dot(hit.normal, ray.normal), 1.f, 1e-3f) << step;
    }
  }
  EXPECT_TRUE(padHeld);
  EXPECT_GE(padGoneAt, 0);
  EXPECT_FALSE(onPadAfter);
  // Comparisons are skipped when the rays disagree, so these counts keep the test from passing on
  // next to nothing. At most 400 steps * 4 wheels = 1600 are possible.
  EXPECT_GT(compared, 400);
  EXPECT_GT(grounded, 200);  // it drove off over the kerb and up the ramp
  EXPECT_GT(car.transform().position().z, 2.f);
}

// Rays from a car (ignoring it) share what was gathered near it within a step: a collider gone
// or come since, or a ray reaching farther, must still be seen as it is.
TEST_F(PhysicsTest, RaysFromABodySeeTheWorldAsItIsNow) {
  Ground();
  SceneObject& car = Box("Car", {0, 0.6f, 0}, {1.8f, 0.5f, 4}, 1200.f);
  const Rigidbody* self = car.GetComponent<Rigidbody>();
  SceneObject& wall = Box("Wall", {0, 1, 10}, {6, 2, 1});
  Run(0.1f);
  // Gives the name of the nearest collider or "-" for none. No step runs between the calls below,
  // so each change to the scene has to show in the very next ray.
  auto look = [&](glm::vec3 dir, float reach) -> std::string {
    RaycastHit hit;
    if (!physics->Raycast({0, 0.6f, 0}, dir, hit, reach, kAllLayers, TriggerQuery::Ignore, self))
      return "-";
    return hit.collider->sceneObject().name();
  };
  EXPECT_EQ(look({0, 0, 1}, 20.f), "Wall");
  wall.GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(look({0, 0, 1}, 20.f), "-");
  Box("Post", {-8, 1, 0}, {1, 2, 1});
  EXPECT_EQ(look({-1, 0, 0}, 20.f), "Post");
  // The near face is at z = -59.5. The long ray must look beyond what was gathered close to the
  // car, and the short one after it must not return what lies past its reach.
  Box("Far", {0, 1, -60}, {6, 2, 1});
  EXPECT_EQ(look({0, 0, -1}, 100.f), "Far");
  EXPECT_EQ(look({0, 0, -1}, 20.f), "-");
}

// Off the ground a wheel spins up by its torque and down by its brake once each sub-step.
TEST_F(PhysicsTest, AWheelInTheAirSpinsByItsTorqueAndBrake) {
  SceneObject& car = Box("Car", {0, 50, 0}, {1.8f, 0.5f, 4}, 1200.f);
  SceneObject& o = world.CreateObject("Wheel", &car);
  auto& wheel = o.AddComponent<WheelCollider>();
  // Without damping only the motor and the brake change the spin, which keeps the sums below
  // exact.
  wheel.wheelDampingRate = 0.f;
  wheel.motorTorque = 100.f;
  // The moment of inertia of a solid disc, half the mass times the radius squared.
  const float inertia = 0.5f * wheel.mass * wheel.radius * wheel.radius;
  physics->Simulate(0.02f);
  // Torque times time over inertia: 100 * 0.02 = 2, divided by the inertia.
  EXPECT_NEAR(wheel.angularVelocity(), 100.f * 0.02f / inertia, 1e-3f);
  wheel.motorTorque = 0.f;
  wheel.brakeTorque = 20.f;
  physics->Simulate(0.01f);
  // The brake takes 20 * 0.01 = 0.2 from the 2 built up before, which leaves 1.8 over the inertia.
  // Applying it more than once in a sub-step would take too much.
  EXPECT_NEAR(wheel.angularVelocity(), (100.f * 0.02f - 20.f * 0.01f) / inertia, 1e-3f);
  EXPECT_FALSE(wheel.isGrounded());
}

TEST_F(PhysicsTest, CollisionMatrixLetsIgnoredLayersPass) {
  Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, 0.f, 9);
  SceneObject& ghost = Box("Ghost", {0, 2, 0}, {1, 1, 1}, 1.f, 10);
  SceneObject& solid = Box("Solid", {3, 2, 0}, {1, 1, 1}, 1.f, 11);
  physics->IgnoreLayerCollision(9, 10);
  // Set as (9, 10) and read as (10, 9): the order of the two layers does not matter.
  EXPECT_TRUE(physics->GetIgnoreLayerCollision(10, 9));
  Run(1.5f);
  // Nothing holds the ghost, so in 1.5 s it falls about 11 from y = 2, far below the floor on
  // which the solid box comes to rest.
  EXPECT_LT(ghost.transform().position().y, -1.f);
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, TriggerReportsEachEntryOnceAndExitOnLeaving) {
  SceneObject& zone = Box("Zone", {0, 0, 5}, {4, 4, 2});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  auto& zoneLog = zone.AddComponent<Recorder>();
  SceneObject& car = Box("Car", {0, 0, 0}, {1, 1, 1}, 1.f);
  auto& rb = *car.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  auto& carLog = car.AddComponent<Recorder>();
  rb.SetVelocity({0, 0, 5});
  // The car's front meets the zone at z = 3.5 after 0.7 s and its back leaves at 6.5 after 1.3 s,
  // so 2 s cover the whole passage. The many steps inside must add no further entries.
  Run(2.f);
  EXPECT_EQ(zoneLog.log, (std::vector<std::string>{"enter Car", "exit Car"}));
  EXPECT_EQ(carLog.log, (std::vector<std::string>{"enter Zone", "exit Zone"}));
}

// A cone: a kinematic body with a trigger on the road. Left still it rests, yet keeps its
// overlaps, meets what comes into it and, moved, leaves them.
TEST_F(PhysicsTest, AStillKinematicTriggerRestsAndWakesWhenMoved) {
  Ground();
  // The cone reaches down to y = -0.2, so it overlaps the ground from the start.
  SceneObject& cone = Box("Cone", {0, 0.3f, 0}, {1, 1, 1});
  cone.AddComponent<Rigidbody>().SetKinematic(true);
  cone.GetComponent<BoxCollider>()->SetTrigger(true);
  auto& log = cone.AddComponent<Recorder>();
  Run(2.f);
  EXPECT_EQ(log.log, (std::vector<std::string>{"enter Ground"}));
  // A trigger does not hold the crate up: it falls through to the ground and stays inside the
  // cone, so no exit may follow.
  Box("Crate", {0, 3, 0}, {0.5f, 0.5f, 0.5f}, 5.f);
  Run(2.f);
  EXPECT_EQ(log.log, (std::vector<std::string>{"enter Ground", "enter Crate"}));
  log.log.clear();
  cone.transform().SetPosition({20, 10, 0});
  Run(0.2f);
  // The two exits may come in either order, so only their number and presence are checked.
  EXPECT_EQ(log.log.size(), 2u);
  EXPECT_NE(std::find(log.log.begin(), log.log.end(), "exit Ground"), log.log.end());
  EXPECT_NE(std::find(log.log.begin(), log.log.end(), "exit Crate"), log.log.end());
}

TEST_F(PhysicsTest, ACarsOwnTriggerVolumeMeetsAPickupTrigger) {
  // A pickup is a static trigger; the car's volume is a trigger child of its body.
  SceneObject& pickup = Box("NOS1", {0, 0, 10}, {2, 2, 2});
  pickup.GetComponent<BoxCollider>()->SetTrigger(true);
  SceneObject& car = Box("Car", {0, 0, 0}, {1, 1, 2}, 1000.f);
  car.GetComponent<Rigidbody>()->SetUseGravity(false);
  SceneObject& volume = world.CreateObject("Volume", &car);
  volume.AddComponent<BoxCollider>().SetSize({2, 2, 3});
  volume.GetComponent<BoxCollider>()->SetTrigger(true);
  auto& carLog = car.AddComponent<Recorder>();  // on the body's object, not the volume's
  // At 8 per second for 3 s the car covers 24 and leaves the pickup at z = 10 well behind.
  car.GetComponent<Rigidbody>()->SetVelocity({0, 0, 8});
  Run(3.f);
  // The body's own box and the volume each meet the pickup once; both reach the car.
  int enters = 0, exits = 0;
  for (const std::string& e : carLog.log) {
    enters += e == "enter NOS1";
    exits += e == "exit NOS1";
  }
  EXPECT_EQ(enters, 2);
  EXPECT_EQ(exits, 2);
  // The volume has no offset from its parent, so it must end where the body took the car.
  EXPECT_NEAR(volume.transform().position().z, car.transform().position().z, 1e-4f);
}

TEST_F(PhysicsTest, TriggerExitWhenTheOtherIsDeactivatedOrDestroyedInside) {
  SceneObject& zone = Box("Zone", {0, 0, 0}, {4, 4, 4});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  auto& log = zone.AddComponent<Recorder>();
  SceneObject& a = Box("A", {0, 0, 0}, {1, 1, 1}, 1.f);
  SceneObject& b = Box("B", {1, 0, 0}, {1, 1, 1}, 1.f);
  for (SceneObject* o : {&a, &b}) o->GetComponent<Rigidbody>()->SetUseGravity(false);
  Run(0.1f);
  ASSERT_EQ(log.log.size(), 2u);
  log.log.clear();
  // Deactivation reports the exit within the call, before any step; for the destroyed object the
  // test lets time pass first.
  a.SetActive(false);
  EXPECT_EQ(log.log, (std::vector<std::string>{"exit A"}));
  world.Destroy(b);
  Run(0.1f);
  EXPECT_EQ(log.log, (std::vector<std::string>{"exit A", "exit B"}));
  // A box that comes back inside the zone counts as a new entry.
  a.SetActive(true);
  Run(0.1f);
  EXPECT_EQ(log.log.back(), "enter A");
}

TEST_F(PhysicsTest, CollisionEnterReportsImpactSpeedOnce) {
  Ground();
  SceneObject& ball = world.CreateObject("Ball");
  ball.transform().SetPosition({0, 5.5f, 0});
  ball.AddComponent<SphereCollider>().SetRadius(0.5f);
  ball.AddComponent<Rigidbody>().SetMass(1.f);
  auto& log = ball.AddComponent<Recorder>();
  Run(3.f);
  ASSERT_EQ(log.log, (std::vector<std::string>{"hit Ground"}));
  // The ball's underside starts at 5.5 - 0.5 = 5, so it lands at the square root of 2 * 9.81 * 5,
  // about 9.9. The single entry after 3 s shows that lying on the ground reports no new hits.
  EXPECT_NEAR(log.lastSpeed, std::sqrt(2.f * 9.81f * 5.f), 0.6f);
  EXPECT_NEAR(log.lastPoint.y, 0.f, 0.05f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushes) {
  Ground();
  SceneObject& pusher = Box("Pusher", {-3, 0.5f, 0}, {1, 1, 1}, 5.f);
  pusher.GetComponent<Rigidbody>()->SetKinematic(true);
  SceneObject& crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 1.f);
  for (int i = 0; i < 120; ++i) {
    // Moves 0.05 per frame, which is 3 per second. The body has to take that motion from the
    // transform to push the crate ahead of it.
    pusher.transform().SetPosition({-3.f + i * 0.05f, 0.5f, 0.f});
    world.Step(1.0 / 60.0);
  }
  EXPECT_GT(crate.transform().position().x, 2.f);
  // Physics must not write its own pose back over a kinematic transform.
  EXPECT_NEAR(pusher.transform().position().x, -3.f + 119 * 0.05f, 1e-4f);
}

TEST_F(PhysicsTest, InterpolatedPoseMovesEveryFrameAtHighFrameRates) {
  SceneObject& o = Box("Glider", {0, 10, 0}, {1, 1, 1}, 1.f);
  auto& rb = *o.GetComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetInterpolate(true);
  world.Step(1.0 / 50.0);
  rb.SetVelocity({0, 0, 10});
  for (int i = 0; i < 4; ++i) world.Step(1.0 / 150.0);  // the blend lags one step behind
  float last = o.transform().position().z;
  // A fixed step of 0.02 s spans three frames, so without blending the box would stand still for
  // two frames and jump in the third. Blended, it moves 10 / 150, about 0.067, in each.
  for (int i = 0; i < 60; ++i) {
    world.Step(1.0 / 150.0);  // three frames per fixed step
    float z = o.transform().position().z;
    EXPECT_GT(z, last) << "frame " << i;
    EXPECT_NEAR(z - last, 10.f / 150.f, 0.02f) << "frame " << i;
    last = z;
  }
  // The simulated pose leads the drawn one by less than a step.
  EXPECT_LE(rb.position().z - o.transform().position().z, 10.f * 0.02f + 1e-3f);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsADynamicBody) {
  SceneObject& o = Box("Crate", {0, 0.5f, 0}, {1, 1, 1}, 1.f);
  Ground();
  Run(0.2f);
  // A move made between steps must reach the body; otherwise the next step would put the crate
  // back where the simulation had it.
  o.transform().SetPosition({20, 0.5f, 0});
  Run(0.2f);
  EXPECT_NEAR(o.transform().position().x, 20.f, 1e-3f);
  EXPECT_NEAR(o.GetComponent<Rigidbody>()->position().x, 20.f, 1e-3f);
}

TEST_F(PhysicsTest, ShapesRestAtTheirHeight) {
  Ground();
  SceneObject& ball = world.CreateObject("Ball");
  ball.transform().SetPosition({0, 2, 0});
  ball.AddComponent<SphereCollider>().SetRadius(0.4f);
  ball.AddComponent<Rigidbody>();
  SceneObject& pill = world.CreateObject("Pill");
  pill.transform().SetPosition({3, 2, 0});
  auto& cap = pill.AddComponent<CapsuleCollider>();
  cap.SetRadius(0.3f);
  cap.SetHeight(2.f);
  cap.SetDirection(1);
  // Zero stops the capsule from turning, so it cannot topple. Upright, its height of 2 includes
  // the round ends and its centre rests at 1.
  pill.AddComponent<Rigidbody>().SetMaxAngularVelocity(0.f);
  SceneObject& gem = world.CreateObject("Gem");
  gem.transform().SetPosition({6, 2, 0});
  // Five points and no triangle indices are enough here, since the collider is set to convex. The
  // origin lies in the base, so the expected height is 0.
  auto hull = std::make_shared<MeshCollider::Triangles>();
  hull->vertices = {
      {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0}};
  auto& mc = gem.AddComponent<MeshCollider>();
  mc.SetMesh(hull);
  mc.SetConvex(true);
  gem.AddComponent<Rigidbody>();
  Run(3.f);
  EXPECT_NEAR(ball.transform().position().y, 0.4f, 0.03f);
  EXPECT_NEAR(pill.transform().position().y, 1.f, 0.05f);
  EXPECT_NEAR(gem.transform().position().y, 0.f, 0.05f) << "the pyramid stands on its base";
}

// A positive minRise demands a bounce higher than that; otherwise the ball must hardly rise. A
// maxSlide of 1e9 sets no real upper limit.
struct MaterialCase {
  const char* name;
  float friction, bounciness;
  float minRise, maxSlide;
};

TEST_F(PhysicsTest, MaterialsSetFrictionAndBounce) {
  const MaterialCase cases[] = {
      {"grippy, dead", 1.f, 0.f, -1.f, 3.f},
      {"icy", 0.02f, 0.f, -1.f, 1e9f},
      {"bouncy", 0.5f, 0.9f, 1.f, 1e9f},
  };
  for (const MaterialCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world, so that no bodies or materials carry over.
    World w;
    auto& p = w.AddSystem(std::make_unique<Physics>(w));
    (void)p;
    PhysicMaterial m;
    m.dynamicFriction = m.staticFriction = c.friction;
    m.bounciness = c.bounciness;
    // Both surfaces share one material, so minimum and maximum each give back the case's own
    // value.
    m.frictionCombine = PhysicMaterial::Combine::Minimum;
    m.bounceCombine = PhysicMaterial::Combine::Maximum;
    SceneObject& floor = w.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    auto& fc = floor.AddComponent<BoxCollider>();
    fc.SetSize({200, 1, 200});
    fc.SetMaterial(m);
    // A sliding box for friction, a dropped ball for bounce.
    SceneObject& slider = w.CreateObject("Slider");
    slider.transform().SetPosition({0, 0.5f, 0});
    slider.AddComponent<BoxCollider>().SetMaterial(m);
    auto& rb = slider.AddComponent<Rigidbody>();
    SceneObject& ball = w.CreateObject("Ball");
    ball.transform().SetPosition({20, 3, 0});
    auto& sc = ball.AddComponent<SphereCollider>();
    sc.SetRadius(0.5f);
    sc.SetMaterial(m);
    ball.AddComponent<Rigidbody>();
    w.Step(0.02);
    // With friction 1 the box stops after 36 / (2 * 9.81), about 1.8, within the limit of 3. At
    // 0.02 it is still moving after 3 s and has gone about 17.
    rb.SetVelocity({0, 0, 6});
    float rise = -1.f, lowest = 10.f;
    for (int i = 0; i < 150; ++i) {
      w.Step(0.02);
      float y = ball.transform().position().y;
      lowest = std::min(lowest, y);
      // Rise counts only once the ball's centre has been below 0.6, just above contact at 0.5;
      // otherwise the starting height of 3 would pass for a bounce. A drop of 2.5 at bounciness
      // 0.9 returns about 0.81 * 2.5 = 2.
      if (lowest < 0.6f) rise = std::max(rise, y - 0.5f);
    }
    float slide = slider.transform().position().z;
    EXPECT_LE(slide, c.maxSlide);
    // Only the icy case has to slide far; the bouncy one has no upper limit either but a friction
    // of 0.5.
    if (c.maxSlide > 1e8f && c.friction < 0.1f) {
      EXPECT_GT(slide, 10.f);
    }
    if (c.minRise > 0.f) {
      EXPECT_GT(rise, c.minRise);
    } else {
      EXPECT_LT(rise, 0.1f);
    }
  }
}

}  // namespace
