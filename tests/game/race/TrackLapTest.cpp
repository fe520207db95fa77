// The shipped race scenes driven for real, headless: a pure-pursuit driver on the game's car
// laps every layout along its racing line without leaving the road, and a navigation agent
// finds its way round every layout.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "game/data/SheetCarStats.h"
#include "game/race/RaceComponents.h"
#include "game/race/track/AIWaypointsContainer.h"
#include "game/race/track/Level.h"
#include "game/race/track/RankWaypointsContainer.h"
#include "game/race/track/TrackDrive.h"
#include "game/race/track/TrackOptions.h"
#include "vehicle/camera/CameraComponents.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VehicleComponents.h"
#include "vehicle/proving/ProvingComponents.h"
#include "vehicle/proving/ProvingOptions.h"
#include "vehicle/proving/ProvingSetup.h"

using namespace engine;
using vehicle::VPC_CarControllerV3;

namespace {

constexpr float kDt = Time::kFixedDeltaTime;
constexpr int kCar = 3;

WorldOptions Options() {
  WorldOptions o;
  const char* env = std::getenv("NS_ASSETS_DIR");
  o.assetsDir = env ? env : NS_SOURCE_DIR "/assets";
  return o;
}

// "scene/layout": one lap of one layout.
struct TrackScene : ::testing::TestWithParam<const char*> {
  std::string scene, layout;
  World world{Options()};
  vehicle::ProvingOptions options{kCar, false};
  Resources resources{world.options().assetsDir};
  RenderAssets assets{world.options().assetsDir};
  game::SheetCarStats carStats{resources};
  std::vector<game::Level*> levels;

  void SetUp() override {
    world.AddSystem(std::make_unique<Physics>(world));
    world.AddSystem(std::make_unique<Navigation>(world));
    RegisterPhysicsComponents(world.registry());
    RegisterNavComponents(world.registry());
    world.registry().Register<AudioSource>("AudioSource");
    RegisterRenderComponents(world.registry());
    vehicle::RegisterCarComponents(world.registry());
    vehicle::RegisterCameraComponents(world.registry());
    vehicle::RegisterProvingComponents(world.registry());
    game::RegisterRaceComponents(world.registry());
    world.Provide(&options);
    world.Provide(&assets);
    world.Provide<vehicle::CarStatsSource>(&carStats);
    const std::string param = GetParam();
    scene = param.substr(0, param.find('/'));
    layout =
        param.find('/') == std::string::npos ? "" : "Level" + param.substr(param.find('/') + 1);
    ASSERT_TRUE(world.LoadScene(scene));
    world.Step(kDt);
    ASSERT_TRUE(world.loadErrors().empty()) << world.loadErrors().front();
    world.ForEachObject([&](SceneObject& o) {
      if (auto* l = o.GetComponent<game::Level>()) levels.push_back(l);
    });
    ASSERT_FALSE(levels.empty());
  }

  // True when the ground straight below `p` is one of the scene's road surfaces.
  bool OnRoad(const glm::vec3& p) {
    RaycastHit hit;
    Physics* physics = world.GetSystem<Physics>();
    if (!physics->Raycast(p + glm::vec3(0, 1.5f, 0), {0, -1, 0}, hit, 6.f, kAllLayers,
                          TriggerQuery::Ignore))
      return false;
    Collider* c = hit.collider.get();
    if (!c) return false;
    for (SceneObject* o = &c->sceneObject(); o; o = o->parent())
      if (o->name() == "Roads") return true;
    return hit.rigidbody.get() != nullptr;  // standing on another body (a car): not a fault
  }
};

// Pure pursuit: steer towards the point of the racing line a speed-dependent distance ahead,
// and hold the speed the coming bend allows.
struct Follower {
  std::vector<glm::vec3> line;
  std::size_t next = 0;
  float stuck = 0.f, reversing = 0.f;
  float yawDamping = 0.5f;
  int recoveries = 0;  // times it had to back out of a wall

  static float Radius(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const glm::vec2 p(a.x, a.z), q(b.x, b.z), r(c.x, c.z);
    const float ab = glm::length(q - p), bc = glm::length(r - q), ca = glm::length(p - r);
    const float cross = std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x));
    return cross < 1e-3f ? 1e4f : ab * bc * ca / (2.f * cross);
  }

  void Drive(VPC_CarControllerV3& car) {
    const glm::vec3 pos = car.transform().position();
    const std::size_t n = line.size();
    // Advance past points the car has passed along the line's own direction.
    for (int k = 0; k < 8; ++k) {
      const glm::vec3 seg = line[(next + 1) % n] - line[next];
      if (glm::dot(pos - line[next], seg) > 0.f)
        next = (next + 1) % n;
      else
        break;
    }
    const float speed = std::max(car.CurrentSpeed / 3.6f, 0.f);
    const float reach = std::clamp(speed * 0.6f, 6.f, 26.f);
    // The aim point: `reach` metres along the line from the car's place on it, so it moves
    // smoothly instead of jumping from waypoint to waypoint.
    const glm::vec3 a0 = line[(next + n - 1) % n], a1 = line[next];
    const glm::vec3 seg = a1 - a0;
    const float segLen = std::max(glm::length(seg), 1e-3f);
    float u = std::clamp(glm::dot(pos - a0, seg) / (segLen * segLen), 0.f, 1.f);
    float left = reach;
    glm::vec3 aimPoint = a0 + seg * u;
    std::size_t k = next;
    glm::vec3 from = aimPoint;
    for (int guard = 0; guard < 64; ++guard) {
      const glm::vec3 to = line[k];
      const float d = glm::length(to - from);
      if (d >= left) {
        aimPoint = from + (to - from) * (left / d);
        break;
      }
      left -= d;
      from = to;
      k = (k + 1) % n;
      aimPoint = to;
    }
    const glm::vec3 local = car.transform().InverseTransformPoint(aimPoint);
    const float alpha = std::atan2(local.x, local.z);
    const float wheelbase = 2.6f;
    const float delta = glm::degrees(std::atan(2.f * wheelbase * std::sin(alpha) / reach));
    const float f = std::clamp(car.CurrentSpeed / car.highspeedsteerAngleAtspeed, 0.f, 1.f);
    const float maxSteer = car.steerAngle + (car.highspeedsteerAngle - car.steerAngle) * f;
    // Damped by the yaw rate, so the car does not weave once out of a bend.
    const float wantYaw = speed * 2.f * std::sin(alpha) / reach;
    const float yaw = car.rigid ? car.rigid->angularVelocity().y : wantYaw;
    car.steerInput = std::clamp(delta / maxSteer + yawDamping * (wantYaw - yaw), -1.f, 1.f);
    // The speed from which the car can still brake for every bend in the next ~150 m.
    float target = 38.f;
    float dist = -glm::length(line[next] - pos);
    for (std::size_t k = 0; k < 12; ++k) {
      const glm::vec3& a = line[(next + k) % n];
      const glm::vec3& b = line[(next + k + 1) % n];
      const glm::vec3& c = line[(next + k + 2) % n];
      dist += glm::length(b - a);
      const float v = std::sqrt(6.f * Radius(a, b, c));
      target = std::min(target, std::sqrt(v * v + 2.f * 4.5f * std::max(dist, 0.f)));
    }
    // Stuck against something: back out with the wheels turned the other way, as the AI does.
    if (reversing > 0.f) {
      reversing -= 0.02f;
      car.direction = -1;
      car.gasInput = 1.f;
      car.brakeInput = 0.f;
      car.steerInput = -car.steerInput;
      return;
    }
    car.direction = 1;
    stuck = speed < 1.f ? stuck + 0.02f : 0.f;
    if (stuck > 1.5f) {
      stuck = 0.f;
      reversing = 1.5f;
      ++recoveries;
    }
    if (speed < target) {
      car.gasInput = std::clamp((target - speed) * 0.5f, 0.2f, 1.f);
      car.brakeInput = 0.f;
    } else {
      car.gasInput = 0.f;
      car.brakeInput = std::clamp((speed - target) * 0.3f, 0.f, 1.f);
    }
  }
};

TEST_P(TrackScene, AFollowerLapsEveryLayoutOnTheRoad) {
  auto* setup = &levels.front()->sceneObject().AddComponent<vehicle::ProvingSetup>();
  setup->SetEnabled(false);
  for (game::Level* level : levels) {
    if (level->sceneObject().name() != layout) continue;
    const std::string where = fmt::format("scene {} {}", scene, layout);
    ASSERT_TRUE(level->playerSpawnPoint && level->rankWay && !level->aiways.empty()) << where;
    // As in a race, only this layout's objects (its road blocks) are there.
    for (game::Level* other : levels) other->sceneObject().SetActive(other == level);
    Follower follower;
    for (auto& w : level->aiways[0]->waypoints) follower.line.push_back(w->position());
    engine::Transform* slot = level->playerSpawnPoint.get();
    const glm::vec3 f = slot->forward();
    SceneObject* carObject = setup->SpawnCar(kCar, slot->position() + glm::vec3(0, 0.05f, 0),
                                             glm::degrees(std::atan2(f.x, f.z)));
    ASSERT_NE(carObject, nullptr);
    auto& car = *carObject->GetComponent<VPC_CarControllerV3>();
    // Progress along the ranking line, waypoint by waypoint in driving order.
    const auto& rank = level->rankWay->waypoints;
    const int count = static_cast<int>(rank.size());
    const int dir = level->isForward ? 1 : -1;
    int nextRank = level->startRank, passed = 0;
    float t = 0.f, offRoad = 0.f;
    std::string fault;
    for (; t < 300.f && passed <= count && fault.empty(); t += kDt) {
      follower.Drive(car);
      world.Step(kDt);
      const glm::vec3 pos = car.transform().position();
      engine::Transform* w = rank[static_cast<std::size_t>(nextRank)].get();
      const float along = glm::dot(w->position() - pos, w->forward()) * static_cast<float>(dir);
      if (along <= 0.f) {
        nextRank = (nextRank + dir + count) % count;
        ++passed;
      }
      if (std::getenv("NS_LAP_TRACE") && static_cast<int>(t / kDt) % 100 == 0)
        std::printf("  t %.0f pos %.1f %.1f %.1f speed %.0f steer %.2f next %zu passed %d\n", t,
                    pos.x, pos.y, pos.z, car.CurrentSpeed, car.steerInput, follower.next, passed);
      if (static_cast<int>(t / kDt) % 10 == 0) {
        offRoad = OnRoad(pos) ? 0.f : offRoad + 10 * kDt;
        if (offRoad > 0.5f)
          fault = fmt::format(
              "left the road at ({:.0f}, {:.0f}, {:.0f}) after {:.0f} s, {} of {} "
              "waypoints",
              pos.x, pos.y, pos.z, t, passed, count);
      }
    }
    EXPECT_TRUE(fault.empty()) << where << ": " << fault;
    EXPECT_GT(passed, count) << where << ": " << passed << " of " << count
                             << " ranking waypoints in " << t << " s";
    EXPECT_LE(follower.recoveries, 2)
        << where << ": backed out of a wall " << follower.recoveries << " times";
    std::printf("[ lap      ] %s: %.1f s, %d waypoints, %d recoveries\n", where.c_str(), t, passed,
                follower.recoveries);
    world.DestroyImmediate(*carObject);
  }
}

// A race scene opened from the command line keeps the layout --level names and puts the
// player's car on its grid; a layout it lacks falls back to layout 0.
struct TrackDriveCase : TrackScene {};

TEST_P(TrackDriveCase, TheCommandLineLayoutIsKeptAndTheCarIsOnItsGrid) {
  // The fixture loaded the scene without a drive; load it again with one.
  struct Row {
    int asked, kept;
  };
  for (Row row : {Row{2, 2}, Row{7, 0}}) {
    game::TrackOptions drive{row.asked, true};
    world.Provide(&drive);
    ASSERT_TRUE(world.LoadScene(scene));
    for (int i = 0; i < 3; ++i) world.Step(kDt);
    auto* td = world.FindObjectOfType<game::TrackDrive>();
    ASSERT_NE(td, nullptr);
    EXPECT_EQ(td->level, row.kept) << row.asked;
    std::vector<game::Level*> left;
    world.ForEachObject([&](SceneObject& o) {
      if (auto* l = o.GetComponent<game::Level>()) left.push_back(l);
    });
    ASSERT_EQ(left.size(), 1u) << row.asked;
    EXPECT_EQ(left[0]->sceneObject().name(), "Level" + std::to_string(row.kept));
    ASSERT_TRUE(td->playerCar) << row.asked;
    const glm::vec3 slot = left[0]->playerSpawnPoint->position();
    EXPECT_LT(glm::length(td->playerCar->transform().position() - slot), 1.f) << row.asked;
    world.Provide<game::TrackOptions>(nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrackDriveCase, ::testing::Values("1"));

using TrackNav = TrackScene;

TEST_P(TrackNav, ANavigationAgentFindsItsWayRoundEveryLayout) {
  Navigation* nav = Navigation::Of(world);
  ASSERT_NE(nav, nullptr);
  ASSERT_TRUE(nav->navMesh()) << GetParam();
  for (game::Level* level : levels)
    for (auto& line : level->aiways) {
      const auto& pts = line->waypoints;
      const std::size_t n = pts.size();
      std::vector<unsigned long long> polys;
      for (std::size_t i = 0; i < n; i += 8) {
        const glm::vec3 a = pts[i]->position(), b = pts[(i + 8) % n]->position();
        bool partial = true;
        EXPECT_TRUE(nav->FindPath(a, b, {3.f, 3.f, 3.f}, polys, &partial))
            << GetParam() << " " << level->sceneObject().name() << " " << line->sceneObject().name()
            << " from point " << i;
        EXPECT_FALSE(partial) << GetParam() << " " << level->sceneObject().name() << " from " << i;
      }
    }
}

std::string Name(const ::testing::TestParamInfo<const char*>& info) {
  std::string n = std::string("Scene") + info.param;
  std::replace(n.begin(), n.end(), '/', '_');
  return n;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrackScene,
                         ::testing::Values("0/0", "0/1", "0/2", "1/0", "1/1", "1/2", "2/0", "2/1",
                                           "2/2", "Guide/0"),
                         Name);
INSTANTIATE_TEST_SUITE_P(Shipped, TrackNav, ::testing::Values("0", "1", "2", "Guide"), Name);

}  // namespace
