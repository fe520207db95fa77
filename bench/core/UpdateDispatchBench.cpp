#include <benchmark/benchmark.h>

#include "engine/core/World.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0.f;
  void Update() override { angle += world().time().deltaTime(); }
};

// One frame of Update dispatch over N components; the figure is per component.
void BM_UpdateDispatch(benchmark::State& state) {
  engine::World world;
  const int n = int(state.range(0));
  for (int i = 0; i < n; ++i) world.CreateObject("o").AddComponent<Spinner>();
  world.Step(1.0 / 60.0);  // runs the Starts
  for (auto _ : state) world.Step(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["ns_per_component"] = benchmark::Counter(
      double(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
