// Text shaping per language (uncached and cached), and one UI frame of the UiCheck scene
// (layout, drawing into a recording batch, a pointer press and release) with the heap
// allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "bench/CountingAllocator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Batch2D.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextShaper.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

namespace {

// Entries pair by index with kNames, and DenseRange(0, 9) below walks both arrays, so a new
// language needs a line here, a name there and a wider range.
const char* kLines[] = {
    "Ready? The race starts now!",
    "准备好了吗？比赛现在开始！",
    "Prêt ? La course commence maintenant !",
    "¿Listo? ¡La carrera empieza ahora!",
    "Pronto? A corrida começa agora!",
    "Bereit? Das Rennen beginnt jetzt!",
    "Готовы? Гонка начинается!",
    "هل أنت مستعد؟ السباق يبدأ الآن!",
    "準備はいい？レースが今始まる！",
    "준비됐나요? 지금 경주가 시작됩니다!",
};
const char* kNames[] = {"English", "Chinese", "French", "Spanish",  "Portuguese",
                        "German",  "Russian", "Arabic", "Japanese", "Korean"};

// The cache is emptied before each Shape call inside the timed loop, so the figure includes the
// cost of clearing it.
void BM_ShapeUncached(benchmark::State& state) {
  engine::TextRequest r;
  r.text = kLines[state.range(0)];
  r.pixelSize = 22;
  auto& shaper = engine::TextShaper::Get();
  for (auto _ : state) {
    shaper.ClearCache();
    benchmark::DoNotOptimize(shaper.Shape(r));
  }
  state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_ShapeUncached)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

void BM_ShapeCached(benchmark::State& state) {
  engine::TextRequest r;
  // Index 7 is the Arabic line; this benchmark measures that one text only.
  r.text = kLines[7];
  r.pixelSize = 22;
  auto& shaper = engine::TextShaper::Get();
  // Shaped once before timing so that the loop meets a filled cache from its first iteration.
  shaper.Shape(r);
  for (auto _ : state) benchmark::DoNotOptimize(shaper.Shape(r));
}
BENCHMARK(BM_ShapeCached);

void BM_UiCheckFrame(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  const char* env = std::getenv("NS_ASSETS_DIR");
  // NS_SOURCE_DIR has to be a string literal here, since it is joined to "/assets" at compile
  // time.
  engine::World world(engine::WorldOptions{env && *env ? env : NS_SOURCE_DIR "/assets", 1, true});
  auto& reg = world.registry();
  engine::RegisterRenderComponents(reg);
  engine::RegisterUiComponents(reg);
  auto& ui = world.AddSystem(std::make_unique<engine::UiSystem>(world, nullptr));
  auto& events = world.AddSystem(std::make_unique<engine::EventSystem>(ui, nullptr));
  if (!world.LoadScene("UiCheck")) {
    state.SkipWithError("no UiCheck scene");
    return;
  }
  // One step lets the loaded scene activate before anything is drawn.
  world.Step(1.0 / 60.0);
  engine::Batch2D batch;
  // The world is not stepped in here, so the time covers drawing and pointer events only. Press
  // and release share one pointer and one point, so no press is left held for the next frame.
  auto frame = [&] {
    batch.Begin({1280, 720});
    ui.Draw(batch);
    events.PointerDown(0, {120, 600});
    events.PointerUp(0, {120, 600});
  };
  // These frames run before counting starts, which keeps first-use allocations out of
  // allocs/frame.
  for (int i = 0; i < 3; ++i) frame();  // shape and upload once
  std::int64_t frames = 0, allocations = 0;
  for (auto _ : state) {
    // The counter is reset and switched on around frame() alone, so allocations made elsewhere in
    // the loop stay out of the sum.
    gAllocations = 0;
    gCounting = true;
    frame();
    gCounting = false;
    allocations += gAllocations.load();
    ++frames;
  }
  // Read once after the loop, not averaged as the allocations are.
  state.counters["quads"] = double(batch.quadCount());
  state.counters["allocs/frame"] = double(allocations) / double(frames ? frames : 1);
}
BENCHMARK(BM_UiCheckFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
