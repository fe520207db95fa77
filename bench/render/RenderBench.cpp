// Draws the RenderCheck scene offscreen (SDL offscreen driver, Mesa) for 300 frames and
// prints CPU time per frame (update and render), draw calls, triangles and heap
// allocations per steady frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>

#include "bench/CountingAllocator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

std::string AssetsDir() {
  const char* env = std::getenv("NS_ASSETS_DIR");
  return env && *env ? env : std::string(NS_SOURCE_DIR) + "/assets";
}

void BM_RenderCheckFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::Log::SetLevel(engine::LogLevel::Warning);
  engine::WindowOptions wo;
  wo.width = static_cast<int>(state.range(0));
  wo.height = static_cast<int>(state.range(1));
  wo.vsync = false;
  auto window = engine::Window::Create(wo);
  if (!window) {
    state.SkipWithError("no GL context (SDL offscreen driver)");
    return;
  }
  engine::World world(engine::WorldOptions{AssetsDir(), 1, false});
  engine::RegisterRenderComponents(world.registry());
  auto& renderer = world.AddSystem(std::make_unique<engine::Renderer>(world, std::move(window)));
  if (!world.LoadScene("RenderCheck")) {
    state.SkipWithError("no RenderCheck scene");
    return;
  }
  for (int i = 0; i < 10; ++i) world.Step(1.0 / 60.0);  // load, batch, compile, warm the pools

  double updateMs = 0.0, renderMs = 0.0;
  std::int64_t drawCalls = 0, triangles = 0, frames = 0;
  gAllocations = 0;
  gCounting = true;
  for (auto _ : state) {
    world.Step(1.0 / 60.0);
    const auto& s = renderer.stats();
    updateMs += s.updateMs;
    renderMs += s.renderMs;
    drawCalls += s.drawCalls;
    triangles += s.triangles;
    ++frames;
  }
  gCounting = false;
  const double n = frames ? static_cast<double>(frames) : 1.0;
  state.counters["update_ms"] = updateMs / n;
  state.counters["render_ms"] = renderMs / n;
  state.counters["draw_calls"] = static_cast<double>(drawCalls) / n;
  state.counters["triangles"] = static_cast<double>(triangles) / n;
  state.counters["allocs_per_frame"] = static_cast<double>(gAllocations.load()) / n;
}
BENCHMARK(BM_RenderCheckFrame)
    ->Args({1280, 720})
    ->Args({640, 360})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
