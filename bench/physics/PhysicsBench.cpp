// Physics cost on the proving ground: eight cars driving (gas, steering, a drift now and
// then), per car per fixed step, with heap allocations per steady step; and the cost of one
// ray cast against the ground, walls and kerbs.
#include <benchmark/benchmark.h>

#include <execinfo.h>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Resources.h"
#include "game/data/SheetCarStats.h"
#include "vehicle/camera/CameraComponents.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VehicleComponents.h"
#include "vehicle/proving/ProvingComponents.h"
#include "vehicle/proving/ProvingOptions.h"
#include "vehicle/proving/ProvingSetup.h"

namespace {
// Neither value is tied to a thread: while counting is on, an allocation made by any thread is
// added.
std::atomic<bool> gCounting{false};
std::atomic<std::int64_t> gAllocations{0};
}  // namespace

// Counting allocator: every heap allocation while counting is on.
void* operator new(std::size_t n) {
  if (gCounting.load(std::memory_order_relaxed)) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    static int shown = 0;
    // The first two counted allocations of the whole program print their call stacks to standard
    // error. Counting is off meanwhile, so anything backtrace allocates is neither counted nor
    // traced in turn.
    if (shown++ < 2) {
      gCounting = false;
      void* b[30];
      int n = backtrace(b, 30);
      backtrace_symbols_fd(b, n, 2);
      gCounting = true;
    }
  }
  // malloc(0) may return null without having failed; asking for one byte makes null mean out of
  // memory.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete have to give it
// back with free.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

constexpr float kDt = engine::Time::kFixedDeltaTime;

std::string AssetsDir() {
  // A variable that is set but empty counts as unset and falls back to the source tree.
  const char* env = std::getenv("NS_ASSETS_DIR");
  return env && *env ? env : std::string(NS_SOURCE_DIR) + "/assets";
}

// The world of one benchmark, built anew for each run. The member order matters: resources reads
// the world's options and carStats takes resources, so each must be declared after what it uses.
struct Ground {
  engine::World world{engine::WorldOptions{AssetsDir(), 1, true}};
  vehicle::ProvingOptions options{0, false};
  engine::Resources resources{world.options().assetsDir};
  game::SheetCarStats carStats{resources};
  engine::Physics* physics = nullptr;
  vehicle::ProvingSetup* setup = nullptr;
  bool ok = false;
  Ground() {
    engine::Log::SetLevel(engine::LogLevel::Warning);
    physics = &world.AddSystem(std::make_unique<engine::Physics>(world));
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
    // Systems, component types and services are in place before the scene loads. On failure ok
    // stays false, and the benchmarks check it before they touch setup or physics.
    if (!world.LoadScene("Proving")) return;
    world.Step(kDt);
    setup = world.FindObjectOfType<vehicle::ProvingSetup>();
    ok = setup != nullptr;
  }
};

void BM_EightCarsPerFixedStep(benchmark::State& state) {
  Ground g;
  if (!g.ok) {
    // SkipWithError only marks the run as failed; the return is what keeps the code below from
    // using a null setup.
    state.SkipWithError("no Proving scene");
    return;
  }
  constexpr int kCars = 8;
  std::vector<vehicle::VPC_CarControllerV3*> cars;
  for (int i = 0; i < kCars; ++i) {
    // The cars stand in a row 12 units apart along x, from -300 for car 0 to -384 for car 7.
    engine::SceneObject* o = g.setup->SpawnCar(i, {-300.f - 12.f * i, 0.05f, -1900.f}, 0.f);
    cars.push_back(o->GetComponent<vehicle::VPC_CarControllerV3>());
  }
  long long step = 0;
  auto drive = [&] {
    for (int i = 0; i < kCars; ++i) {
      auto* c = cars[std::size_t(i)];
      c->gasInput = 1.f;
      // Each car steers one radian of phase after the previous one, so they don't all turn
      // together; a full swing takes about 628 steps.
      c->steerInput = 0.3f * std::sin(float(step) * 0.01f + float(i));
      // Every car drifts for a while now and then.
      bool drift = (step / 150 + i) % 4 == 0 && c->CurrentSpeed > 60.f;
      // Two cars at a time get a turn of 150 steps: cars 0 and 4 in steps 0 to 149, cars 3 and 7
      // in steps 150 to 299. A car at 60 or slower lets its turn pass without braking.
      c->brakeInput = drift ? 1.f : 0.f;
    }
    ++step;
  };
  for (int i = 0; i < 300; ++i) {  // get them going
    drive();
    g.world.Step(kDt);
  }
  double seconds = 0.0;
  std::int64_t steps = 0;
  std::int64_t allocations = 0;
  for (auto _ : state) {
    drive();
    // The inputs are set before counting and timing begin, so the counters below cover the world
    // step alone. The time the library reports for the loop includes drive as well.
    gAllocations = 0;
    gCounting = true;
    auto t0 = std::chrono::steady_clock::now();
    g.world.Step(kDt);  // one frame of exactly one fixed step
    auto t1 = std::chrono::steady_clock::now();
    gCounting = false;
    allocations += gAllocations;
    seconds += std::chrono::duration<double>(t1 - t0).count();
    ++steps;
  }
  state.counters["us_per_step"] = seconds / double(steps) * 1e6;
  state.counters["us_per_car_step"] = seconds / double(steps) / kCars * 1e6;
  state.counters["allocs_per_step"] = double(allocations) / double(steps);
  // Simulated time over time spent: a step that takes a tenth of kDt gives 10.
  state.counters["realtime_x"] = kDt / (seconds / double(steps));
}
// The fixed count makes every run drive the same stretch, steps 300 to 1799 after the warm-up,
// instead of a length chosen by the library.
BENCHMARK(BM_EightCarsPerFixedStep)->Iterations(1500)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  Ground g;
  if (!g.ok) {
    state.SkipWithError("no Proving scene");
    return;
  }
  engine::RaycastHit hit;
  int i = 0, hits = 0;
  for (auto _ : state) {
    // Down onto the oval (road, walls, kerbs) and the open ground, spread over the area.
    float x = -20.f + float(i % 230), z = float((i * 37) % 1300) - 50.f;
    // x runs from -20 to 209 and z from -50 to 1249. The step of 37 shares no factor with 1300, so
    // z reaches every whole value while neighbouring rays land far apart. Each ray goes from
    // height 5 down to -5.
    hits += g.physics->Raycast({x, 5.f, z}, {0.f, -1.f, 0.f}, hit, 10.f);
    ++i;
  }
  benchmark::DoNotOptimize(hits);
  // A share near 0 would mean that the time is mostly that of rays that miss.
  state.counters["hit_share"] = double(hits) / double(i);
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kNanosecond);

void BM_SideRaycastAlongWalls(benchmark::State& state) {
  Ground g;
  if (!g.ok) {
    state.SkipWithError("no Proving scene");
    return;
  }
  engine::RaycastHit hit;
  int i = 0, hits = 0;
  for (auto _ : state) {
    // The AI's obstacle rays: 20 m sideways across the road towards the walls.
    float z = float(i % 1200);
    // Odd rays look towards +x and even ones towards -x, leaning slightly forward, while z moves
    // from 0 to 1199 and starts again.
    hits += g.physics->Raycast({0.f, 0.5f, z}, {i % 2 ? 1.f : -1.f, 0.f, 0.2f}, hit, 20.f);
    ++i;
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hit_share"] = double(hits) / double(i);
}
BENCHMARK(BM_SideRaycastAlongWalls)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
