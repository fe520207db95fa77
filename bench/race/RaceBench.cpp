// A whole race headless, as the race runner plays it: map 5 of the map sheet (an exam: eight
// cars, three laps) with the player on autopilot. Prints the simulated seconds per wall second
// on one core, the heap allocations of each steady race frame, and what physics and the AI
// driver cost per car per fixed step.
//   bench_race [--map N] [--seed S] [--dt SECONDS] [--traffic]
// --dt: the frame time (default 1/60 s), as the headless game's --dt; a longer frame runs
// several fixed steps (at most five, so up to 0.1 s) and the per-frame work once.
// --traffic: a race with street traffic (map 22 unless --map says), six traffic cars and a
// police car after the player all race long; adds what one traffic car costs per fixed step.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

#define NS_COUNT_MALLOC 1
#include "bench/CountingAllocator.h"
#include "bench/HeadlessRace.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/data/Map.h"
#include "game/race/GameControll.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/track/TrafficWaysCotainer.h"
#include "game/race/traffic/AI_Traffic.h"
#include "game/race/traffic/EasyAISpawn.h"

namespace {

// CPU time of this thread: the figures hold on a busy machine too.
struct Clock {
  using time_point = double;
  static double now() { return HeadlessRace::CpuSeconds(); }
};
double Seconds(double a, double b) {
  return b - a;
}

constexpr int kTrafficCars = 6;

// Six traffic cars at most and one police car, sent again whenever none is out.
void FullTraffic(game::GameControll& gc, bool& launched) {
  game::EasyAISpawn* spawn = gc.spawner.get();
  if (!spawn || !spawn->launched()) return;
  if (!launched) {
    spawn->Launch(gc.playerAICarControll.get(), kTrafficCars, 1);
    launched = true;
  }
  if (spawn->currentActivePoliceNum == 0) spawn->SendPolice();
}

// After the race: the traffic cars back on their lanes, then what one costs per fixed step,
// in physics (the step with them out against the step without) and in its own driving.
void TrafficFigures(engine::Physics& physics, game::EasyAISpawn& spawn) {
  std::vector<game::TrafficWaysCotainer*> lanes;
  for (auto* side : {&spawn.Z_twc, &spawn.F_twc})
    for (const auto& l : *side)
      if (l && l->waypoints.size() > 3) lanes.push_back(l.get());
  if (lanes.empty()) {
    std::printf("traffic: the layout has no traffic lanes\n");
    return;
  }
  std::vector<game::AI_Traffic*> cars;
  for (int i = 0; i < kTrafficCars; ++i) {
    game::TrafficWaysCotainer* lane = lanes[std::size_t(i) % lanes.size()];
    std::size_t at = (std::size_t(i) * 7) % lane->waypoints.size();
    if (auto* p = lane->waypoints[at].get())
      if (auto* car = spawn.GetCar(*p)) cars.push_back(car);
  }
  const int steps = 500;
  for (int i = 0; i < 60; ++i) physics.Simulate(engine::Time::kFixedDeltaTime);  // settle
  auto t0 = Clock::now();
  for (int i = 0; i < steps; ++i) physics.Simulate(engine::Time::kFixedDeltaTime);
  auto t1 = Clock::now();
  for (int i = 0; i < steps; ++i)
    for (auto* c : cars) c->Step();
  auto t2 = Clock::now();
  for (auto* c : cars) spawn.HideCar(*c);
  auto t3 = Clock::now();
  for (int i = 0; i < steps; ++i) physics.Simulate(engine::Time::kFixedDeltaTime);
  auto t4 = Clock::now();
  const double n = double(std::max<std::size_t>(cars.size(), 1));
  const double with = Seconds(t0, t1), without = Seconds(t3, t4);
  std::printf(
      "per traffic car per fixed step (%zu cars, %d made): physics %.1f us, its driving "
      "%.2f us\n",
      cars.size(), spawn.carsMade(), (with - without) / steps / n * 1e6,
      Seconds(t1, t2) / steps / n * 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  int map = 5;
  std::uint64_t seed = 1;
  bool traffic = false;
  double dt = 1.0 / 60.0;
  {
    CLI::App cli("race benchmark");
    auto* mapOption = cli.add_option("--map", map, "map of the map sheet");
    cli.add_option("--seed", seed, "seed of the race");
    cli.add_option("--dt", dt, "frame time in seconds")->check(CLI::Range(1e-3, 0.1));
    cli.add_flag("--traffic", traffic, "six traffic cars and a police car in the race");
    CLI11_PARSE(cli, argc, argv);
    if (traffic && mapOption->count() == 0) map = 22;
  }
  engine::Log::SetLevel(engine::LogLevel::Warning);
  HeadlessRace race("bench_race", map, seed);
  if (!race.Start()) return 1;
  engine::World* world = &race.world();

  // ---- the race, frame by frame
  std::vector<std::int64_t> steadyAllocations, steadyMallocs;
  double raceWall = 0.0, raceSim = 0.0;
  bool started = false, trafficLaunched = false;
  double startedAt = 0.0;
  auto loopStart = Clock::now();
  for (int frame = 0; frame < 200000 && !world->quitRequested(); ++frame) {
    game::GameControll* gc = game::GameControll::Current();
    bool racing = gc && gc->start && !gc->over;
    if (traffic && racing) FullTraffic(*gc, trafficLaunched);
    // Steady: 3 s after the start, until the settlement; the frames of rank and lap changes
    // (which log and record) count too.
    bool steady = racing && started && world->time().time() - startedAt > 3.0;
    gAllocations = 0;
    gMallocs = 0;
    gCounting = steady;
    auto t0 = Clock::now();
    world->Step(dt);
    auto t1 = Clock::now();
    gCounting = false;
    if (steady) {
      steadyAllocations.push_back(gAllocations.load());
      steadyMallocs.push_back(gMallocs.load());
    }
    if (racing) {
      if (!started) {
        started = true;
        startedAt = world->time().time();
      }
      raceWall += Seconds(t0, t1);
      raceSim += dt;
    }
    if (gc && gc->over) break;
  }
  double loopWall = Seconds(loopStart, Clock::now());
  game::GameControll* gc = game::GameControll::Current();
  if (!gc || !gc->over) {
    std::fprintf(stderr, "bench_race: the race did not finish\n");
    return 1;
  }

  // ---- per car per fixed step, all cars now driven by their AI drivers
  engine::Physics* physics = engine::Physics::Of(*world);
  std::vector<game::VPC_AICarController*> racers;
  for (const auto& r : gc->cars)
    if (r) racers.push_back(r.get());
  const int steps = 500;
  auto p0 = Clock::now();
  for (int i = 0; i < steps; ++i) physics->Simulate(engine::Time::kFixedDeltaTime);
  auto p1 = Clock::now();
  for (int i = 0; i < steps; ++i)
    for (auto* r : racers) r->Drive(engine::Time::kFixedDeltaTime);
  auto p2 = Clock::now();
  double cars = double(racers.size());

  auto report = [](const char* what, const std::vector<std::int64_t>& frames) {
    std::int64_t most = 0, sum = 0, with = 0;
    for (auto a : frames) {
      most = std::max(most, a);
      sum += a;
      with += a > 0;
    }
    std::printf("%s per steady frame: %lld at most, %.3f on average, %lld of %zu frames allocate\n",
                what, (long long)most, frames.empty() ? 0.0 : double(sum) / double(frames.size()),
                (long long)with, frames.size());
  };
  std::printf("race: map %d, %d cars, %d laps, %.1f simulated s\n", map, int(cars), gc->map().lap,
              raceSim);
  std::printf("speed: %.0fx real time on one core (%.2f CPU s for the race; %.2f s with loading)\n",
              raceWall > 0 ? raceSim / raceWall : 0.0, raceWall, loopWall);
  std::printf("frame: %.3f ms per race frame of %.4f s\n",
              raceSim > 0 ? raceWall / (raceSim / dt) * 1e3 : 0.0, dt);
  // Where every car stands at the finish: two runs that race the same race print the same.
  std::printf("cars at the finish:");
  for (const auto& r : gc->cars)
    if (r) {
      glm::vec3 p = r->transform().position();
      std::printf(" (%.2f %.2f)", double(p.x), double(p.z));
    }
  std::printf("\n");
  std::printf("finish:");
  for (const auto& r : gc->result().carsArgs)
    std::printf(" %d %s %.3f s,", r.rank, r.racername.c_str(), double(r.timer));
  std::printf("\n");
  report("allocations (operator new)", steadyAllocations);
  report("all heap allocations (also malloc: Bullet, Detour, audio)", steadyMallocs);
  const engine::Physics::Stats ps = physics->stats();
  std::printf(
      "rays by the whole broadphase walk: %lld wheel rays and %lld from cars, of %lld rays\n",
      ps.wheelRayWalks, ps.queryRayWalks, ps.raycasts);
  std::printf("per car per fixed step: physics %.1f us, AI driver %.1f us\n",
              Seconds(p0, p1) / steps / cars * 1e6, Seconds(p1, p2) / steps / cars * 1e6);
  if (traffic) {
    if (game::EasyAISpawn* spawn = gc->spawner.get())
      TrafficFigures(*physics, *spawn);
    else
      std::printf("traffic: map %d has no traffic\n", map);
  }

  return 0;
}
