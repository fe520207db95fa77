#include <gtest/gtest.h>

#include <DetourAssert.h>
#include <RecastAssert.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"

using namespace engine;

namespace {

// Recast and Detour are built with asserts on: count them instead of aborting. Their headers
// declare the hooks only without NDEBUG, so a release build of the tests goes without.
int gAsserts = 0;
#ifndef NDEBUG
void CountDetourAssert(const char* expr, const char* file, int line) {
  ++gAsserts;
  ADD_FAILURE() << "Detour assert " << expr << " at " << file << ":" << line;
}
void CountRecastAssert(const char* expr, const char* file, int line) {
  ++gAsserts;
  ADD_FAILURE() << "Recast assert " << expr << " at " << file << ":" << line;
}
#endif

// Road pieces as boxes laid flat: each {x0, z0, x1, z1}.
struct Road {
  std::vector<glm::vec3> v;
  std::vector<std::uint32_t> i;
  void Rect(float x0, float z0, float x1, float z1) {
    auto b = std::uint32_t(v.size());
    v.insert(v.end(), {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z0}, {x1, 0, z1}});
    i.insert(i.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
  }
  // A band of `width` along a polyline.
  void Band(const std::vector<glm::vec2>& line, float width) {
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
      glm::vec2 a = line[k], b = line[k + 1];
      glm::vec2 d = glm::normalize(b - a), n(-d.y, d.x);
      // Overlap the pieces a little so the band has no cracks at the joints.
      a -= d * (width * 0.5f);
      b += d * (width * 0.5f);
      auto base = std::uint32_t(v.size());
      glm::vec2 p[4] = {a - n * (width / 2), a + n * (width / 2), b - n * (width / 2),
                        b + n * (width / 2)};
      for (auto& q : p) v.emplace_back(q.x, 0.f, q.y);
      i.insert(i.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
  }
};

class NavigationTest : public ::testing::Test {
 protected:
  World world;
  Navigation* nav = nullptr;
  void SetUp() override {
    gAsserts = 0;
#ifndef NDEBUG
    dtAssertFailSetCustom(&CountDetourAssert);
    rcAssertFailSetCustom(&CountRecastAssert);
#endif
    nav = &world.AddSystem(std::make_unique<Navigation>(world));
  }
  void TearDown() override {
    EXPECT_EQ(gAsserts, 0) << "Recast/Detour asserts fired";
  }
  void Use(const Road& road, NavMeshBuildSettings s = {}) {
    std::string error;
    auto mesh = NavMesh::Build(road.v, road.i, s, &error);
    ASSERT_NE(mesh, nullptr) << error;
    nav->SetNavMesh(mesh);
  }
  NavMeshAgent& Agent(glm::vec3 at) {
    SceneObject& o = world.CreateObject("Navigator");
    o.transform().SetPosition(at);
    auto& a = o.AddComponent<NavMeshAgent>();
    a.radius = 1.f;
    a.speed = 1.f;
    a.angularSpeed = 1000.f;
    a.height = 1.f;
    a.avoidancePriority = 50;
    return a;
  }
};

// A U: two 10 m legs 20 m apart, joined at the far end.
Road UShape() {
  Road r;
  r.Rect(0, 0, 10, 100);
  r.Rect(0, 100, 40, 110);
  r.Rect(30, 0, 40, 110);
  return r;
}

TEST_F(NavigationTest, DesiredVelocityLeadsRoundTheBendNotAcrossTheVerge) {
  Use(UShape());
  NavMeshAgent& agent = Agent({5, 0.3f, 10});
  agent.Refresh();
  ASSERT_TRUE(agent.isOnNavMesh());
  EXPECT_TRUE(agent.SetDestination({35, 0, 10}));
  struct Step {
    glm::vec3 at;
    glm::vec3 expected;  // direction the agent should be sent
  };
  const Step steps[] = {
      {{5, 0.3f, 10}, {0, 0, 1}},    // up the first leg, not straight across the grass
      {{5, 0.3f, 60}, {0, 0, 1}},    // still up the leg
      {{20, 0.3f, 105}, {1, 0, 0}},  // across the joining piece
      {{35, 0.3f, 60}, {0, 0, -1}},  // down the second leg
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "at " << s.at.x << "," << s.at.z);
    agent.transform().SetPosition(s.at);
    agent.Refresh();
    ASSERT_TRUE(agent.hasPath());
    glm::vec3 v = agent.desiredVelocity();
    EXPECT_NEAR(glm::length(v), agent.speed, 1e-3f);
    EXPECT_GT(glm::dot(glm::normalize(v), s.expected), 0.7f) << "desired " << v.x << "," << v.z;
  }
  // Arrived: no more push.
  agent.transform().SetPosition({35, 0.3f, 10});
  agent.Refresh();
  EXPECT_LT(glm::length(agent.desiredVelocity()), 1e-3f);
}

TEST_F(NavigationTest, OffTheMeshIsReportedAndNothingSteers) {
  Use(UShape());
  NavMeshAgent& agent = Agent({20, 0.3f, 50});  // on the verge between the legs
  agent.SetDestination({35, 0, 10});
  agent.Refresh();
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_EQ(agent.desiredVelocity(), glm::vec3(0.f));
  agent.transform().SetPosition({5, 0.3f, 20});  // put back on the road
  agent.Refresh();
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_TRUE(agent.hasPath());
}

// A serpentine far longer than any track (about 14 km, with 30 hairpins): the search, the
// corridor and their buffers hold without a Detour assert, and an agent whose corridor is
// deliberately short still gets a path that starts the right way.
TEST_F(NavigationTest, PathAcrossAVeryLongTrack) {
  std::vector<glm::vec2> line;
  for (int k = 0; k <= 30; ++k) {
    float x = k * 30.f;
    line.emplace_back(x, k % 2 == 0 ? 0.f : 450.f);
    line.emplace_back(x, k % 2 == 0 ? 450.f : 0.f);
  }
  Road road;
  road.Band(line, 12.f);
  Use(road);
  EXPECT_GT(nav->navMesh()->tileCount(), 50);
  glm::vec3 start(0, 0, 5), end(900, 0, 5);
  std::vector<unsigned long long> polys;
  bool partial = true;
  ASSERT_TRUE(nav->FindPath(start, end, {2, 3, 2}, polys, &partial));
  EXPECT_FALSE(partial) << polys.size() << " polygons";
  EXPECT_GT(polys.size(), 100u);

  NavMeshAgent& full = Agent({0, 0.3f, 5});
  full.Refresh();
  full.SetDestination(end);
  full.Refresh();
  ASSERT_TRUE(full.hasPath());
  EXPECT_FALSE(full.pathPartial());
  EXPECT_GT(full.desiredVelocity().z, 0.7f);  // up the first straight

  NavMeshAgent& shortCorridor = Agent({0, 0.3f, 5});
  shortCorridor.maxPathPolys = 16;
  shortCorridor.OnEnable();
  shortCorridor.Refresh();
  shortCorridor.SetDestination(end);
  shortCorridor.Refresh();
  ASSERT_TRUE(shortCorridor.hasPath());
  EXPECT_TRUE(shortCorridor.pathPartial());
  EXPECT_GT(shortCorridor.desiredVelocity().z, 0.7f);
}

TEST_F(NavigationTest, SceneSurfacesBuildTheMeshAtActivation) {
  SceneObject& slab = world.CreateObject("Road");
  slab.transform().SetPosition({0, -0.05f, 50});
  slab.transform().SetLocalScale({12, 0.1f, 100});
  slab.AddComponent<NavMeshSurface>();
  nav->SceneActivated(world);
  ASSERT_NE(nav->navMesh(), nullptr);
  glm::vec3 on;
  EXPECT_TRUE(nav->SamplePosition({0, 1, 50}, {1, 2, 1}, on));
  EXPECT_NEAR(on.y, 0.f, 0.3f);
  EXPECT_FALSE(nav->SamplePosition({30, 1, 50}, {1, 2, 1}, on));
}

TEST_F(NavigationTest, BrokenInputIsRefusedWithAReason) {
  std::string error;
  std::vector<glm::vec3> v = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  std::vector<std::uint32_t> bad = {0, 1, 7};
  EXPECT_EQ(NavMesh::Build(v, bad, {}, &error), nullptr);
  EXPECT_NE(error.find("out of range"), std::string::npos) << error;
  std::vector<glm::vec3> nan = {{0, 0, 0}, {NAN, 0, 0}, {0, 0, 1}};
  std::vector<std::uint32_t> tri = {0, 1, 2};
  EXPECT_EQ(NavMesh::Build(nan, tri, {}, &error), nullptr);
  EXPECT_EQ(NavMesh::Build({}, {}, {}, &error), nullptr);
}

}  // namespace
