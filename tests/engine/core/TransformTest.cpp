/*
 * Checks a transform's rotation maths and its place in the hierarchy against values worked out by
 * hand. Angles are in degrees, in a frame with x right, y up and z forward. Poses are set through
 * one space and read back through another, so that a wrong order of scale, rotation and
 * translation shows up.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Transform, AxesFollowTheGameConvention) {
  struct Row {
    glm::vec3 euler, forward, right, up;
  };
  const Row rows[] = {
      {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // yaw right
      {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},  // pitch down
      {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},  // roll left
  };
  World w;
  auto& t = w.CreateObject("t").transform();
  for (const Row& r : rows) {
    t.SetEulerAngles(r.euler);
    ExpectNear(t.forward(), r.forward);
    ExpectNear(t.right(), r.right);
    ExpectNear(t.up(), r.up);
  }
}

TEST(Transform, EulerAnglesRoundTrip) {
  // Angles must come back in the range 0 to 360: 350 has to return as 350, not as -10.
  const glm::vec3 rows[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {80, 190, 300}, {0, 0, 0}};
  for (const glm::vec3& e : rows) {
    const glm::vec3 back = Transform::ToEuler(Transform::FromEuler(e));
    const glm::quat a = Transform::FromEuler(e), b = Transform::FromEuler(back);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    ExpectNear(back, e, 1e-2f);
  }
}

TEST(Transform, ParentingKeepsOrResetsTheWorldPose) {
  World w;
  auto& parent = w.CreateObject("p").transform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  auto& child = w.CreateObject("c").transform();
  child.SetPosition({10, 0, 5});

  child.SetParent(&parent, true);
  ExpectNear(child.position(), {10, 0, 5});
  // The child is 5 along world z from its parent, whose yaw of 90 points local x to world -z. That
  // makes -5 on local x, halved by the parent's scale of 2.
  ExpectNear(child.localPosition(), {-2.5f, 0, 0});
  ExpectNear(child.lossyScale(), {1, 1, 1});
  ExpectNear(child.forward(), {0, 0, 1});

  child.SetParent(nullptr, true);
  ExpectNear(child.position(), {10, 0, 5});

  child.SetLocalPosition({1, 0, 0});
  child.SetParent(&parent, false);
  ExpectNear(child.localPosition(), {1, 0, 0});
  ExpectNear(child.position(), {10, 0, -2});  // parent's right is world -Z, scaled by 2
}

TEST(Transform, PointAndDirectionConversions) {
  World w;
  auto& t = w.CreateObject("t").transform();
  t.SetPosition({1, 2, 3});
  t.SetEulerAngles({0, 90, 0});
  t.SetLocalScale({2, 1, 1});
  // Scale comes first, then rotation, then position: (1,0,0) becomes (2,0,0), then (0,0,-2), then
  // (1,2,1).
  ExpectNear(t.TransformPoint({1, 0, 0}), {1, 2, 1});
  ExpectNear(t.InverseTransformPoint(t.TransformPoint({0.3f, -2, 5})), {0.3f, -2, 5});
  ExpectNear(t.TransformDirection({0, 0, 1}), {1, 0, 0});
  // A vector keeps the scale but not the position, so the x length of 2 survives and (1,2,3) is
  // not added.
  ExpectNear(t.TransformVector({1, 0, 0}), {0, 0, -2});
  ExpectNear(t.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
}

TEST(Transform, SiblingOrderAndCycleRefusal) {
  World w;
  auto& p = w.CreateObject("p");
  auto& a = w.CreateObject("a", &p);
  auto& b = w.CreateObject("b", &p);
  auto& c = w.CreateObject("c", &p);
  // The order goes from a, b, c to c, a, b here, then to c, b, a below, which leaves b at index 1.
  c.transform().SetAsFirstSibling();
  EXPECT_EQ(&p.child(0), &c);
  a.transform().SetAsLastSibling();
  EXPECT_EQ(&p.child(2), &a);
  EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
  // A refused move returns false and must leave the old parent in place, here none.
  EXPECT_FALSE(p.transform().SetParent(&a.transform())) << "a parent cannot go under its child";
  EXPECT_EQ(p.parent(), nullptr);
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivates) {
  World w;
  auto& hidden = w.CreateObject("hidden");
  hidden.SetActive(false);
  auto& o = w.CreateObject("o");
  o.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(o.activeInHierarchy());
  // The object's own flag stays set; only the combined state, which also counts the parents, turns
  // off.
  EXPECT_TRUE(o.activeSelf());
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
  World w;
  auto& t = w.CreateObject("t").transform();
  t.SetPosition({0, 0, 0});
  t.LookAt({5, 0, 5});
  ExpectNear(t.forward(), glm::normalize(glm::vec3(1, 0, 1)));
  ExpectNear(t.up(), {0, 1, 0});
}

}  // namespace
