// Draws scenes offscreen (SDL offscreen driver, Mesa) and prints CPU time per frame (update
// and render), draw calls (the shadow casters' among them), triangles and heap allocations
// per steady frame:
//   RenderCheckFrame  the renderer's check scene;
//   ShowroomFrame     the garage showroom with a car on its stand;
//   ProvingEightCars  eight cars sliding round each other on the proving ground at dusk,
//                     with shadows, tyre smoke, skid marks and four nitro flames burning,
//                     on high and on low quality;
//   ProvingTraffic    the street traffic's six cars (two of each kind) and the police car
//                     with its light bar, parked in two rows before the camera.
// With NS_BENCH_SHOTS=DIR each frame is also written to DIR/<name>.png once measured.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "bench/CountingAllocator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "game/data/SheetCarStats.h"
#include "game/race/PlayShare.h"
#include "game/race/ai/VPC_AICarController.h"
#include "game/race/traffic/AI_Traffic.h"
#include "game/race/traffic/PoliceLights.h"
#include "vehicle/camera/CameraComponents.h"
#include "vehicle/car/CarEffects.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VehicleComponents.h"
#include "vehicle/proving/ProvingComponents.h"
#include "vehicle/proving/ProvingOptions.h"
#include "vehicle/proving/ProvingSetup.h"

namespace {

std::string AssetsDir() {
  const char* env = std::getenv("NS_ASSETS_DIR");
  return env && *env ? env : std::string(NS_SOURCE_DIR) + "/assets";
}

// A world with a window, the renderer, physics and the car components.
struct Rig {
  std::unique_ptr<engine::World> world;
  engine::Renderer* renderer = nullptr;
  std::unique_ptr<engine::Resources> resources;
  std::unique_ptr<game::SheetCarStats> carStats;
  vehicle::ProvingOptions options{0, false};

  bool Open(benchmark::State& state, engine::RenderQuality quality = engine::RenderQuality::High) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::WindowOptions wo;
    wo.width = static_cast<int>(state.range(0));
    wo.height = static_cast<int>(state.range(1));
    wo.vsync = false;
    auto window = engine::Window::Create(wo);
    if (!window) {
      state.SkipWithError("no GL context (SDL offscreen driver)");
      return false;
    }
    world = std::make_unique<engine::World>(engine::WorldOptions{AssetsDir(), 1, false});
    engine::World& w = *world;
    engine::RegisterRenderComponents(w.registry());
    engine::RendererOptions ro;
    ro.quality = quality;
    renderer = &w.AddSystem(std::make_unique<engine::Renderer>(w, std::move(window), ro));
    w.AddSystem(std::make_unique<engine::Physics>(w));
    w.AddSystem(std::make_unique<engine::Navigation>(w));
    engine::RegisterPhysicsComponents(w.registry());
    engine::RegisterNavComponents(w.registry());
    w.registry().Register<engine::AudioSource>("AudioSource");
    vehicle::RegisterCarComponents(w.registry());
    vehicle::RegisterCameraComponents(w.registry());
    vehicle::RegisterProvingComponents(w.registry());
    // The car templates' own component (reflection map, wheel settling).
    w.registry().Register<game::PlayShare>("PlayShare");
    resources = std::make_unique<engine::Resources>(w.options().assetsDir);
    carStats = std::make_unique<game::SheetCarStats>(*resources);
    w.Provide(&options);
    w.Provide<vehicle::CarStatsSource>(carStats.get());
    return true;
  }

  // Steps a frame per iteration (after `each`), counting what the renderer and the allocator
  // saw.
  void Measure(benchmark::State& state, const char* shotName,
               const std::function<void()>& each = {}) {
    double updateMs = 0.0, renderMs = 0.0;
    std::int64_t drawCalls = 0, shadowCalls = 0, triangles = 0, frames = 0;
    gAllocations = 0;
    gCounting = true;
    for (auto _ : state) {
      if (each) each();
      world->Step(1.0 / 60.0);
      const auto& s = renderer->stats();
      updateMs += s.updateMs;
      renderMs += s.renderMs;
      drawCalls += s.drawCalls;
      shadowCalls += s.shadowDrawCalls;
      triangles += s.triangles;
      ++frames;
    }
    gCounting = false;
    const double n = frames ? static_cast<double>(frames) : 1.0;
    state.counters["update_ms"] = updateMs / n;
    state.counters["render_ms"] = renderMs / n;
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / n;
    state.counters["shadow_calls"] = static_cast<double>(shadowCalls) / n;
    state.counters["triangles"] = static_cast<double>(triangles) / n;
    state.counters["allocs_per_frame"] = static_cast<double>(gAllocations.load()) / n;
    if (const char* dir = std::getenv("NS_BENCH_SHOTS"); dir && *dir) {
      renderer->RequestScreenshot(std::string(dir) + "/" + shotName + ".png");
      world->Step(1.0 / 60.0);
    }
  }
};

void BM_RenderCheckFrame(benchmark::State& state) {
  Rig rig;
  if (!rig.Open(state)) return;
  if (!rig.world->LoadScene("RenderCheck")) {
    state.SkipWithError("no RenderCheck scene");
    return;
  }
  for (int i = 0; i < 10; ++i) rig.world->Step(1.0 / 60.0);  // load, batch, compile, warm
  rig.Measure(state, "render-check");
}
BENCHMARK(BM_RenderCheckFrame)
    ->Args({1280, 720})
    ->Args({640, 360})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// The showroom: the Garage scene's room, light and camera with a car on the stand (the front
// end's panels are not part of it).
void BM_ShowroomFrame(benchmark::State& state) {
  Rig rig;
  if (!rig.Open(state)) return;
  engine::World& w = *rig.world;
  if (!w.LoadScene("Garage")) {
    state.SkipWithError("no Garage scene");
    return;
  }
  w.Step(1.0 / 60.0);
  // The garage's own components (turntable camera, camera tour, panels) are not part of this
  // frame: the tour camera, which they would switch off, is switched off here.
  if (engine::SceneObject* tour = w.Find("CameraTour")) tour->SetActive(false);
  engine::SceneObject* stand = w.Find("CarContainer/CarPos");
  engine::SceneObject* car = w.Instantiate("Vortex", stand);
  if (!car) {
    state.SkipWithError("no car template Vortex");
    return;
  }
  for (int i = 0; i < 30; ++i) w.Step(1.0 / 60.0);
  rig.Measure(state, "showroom");
}
BENCHMARK(BM_ShowroomFrame)->Args({1280, 720})->Iterations(120)->Unit(benchmark::kMillisecond);

// Eight cars on the open ground of the proving ground, driven in tight circles with their
// tails out, seen from a chase position behind the first.
void BM_ProvingEightCars(benchmark::State& state) {
  Rig rig;
  const bool high = state.range(2) != 0;
  if (!rig.Open(state, high ? engine::RenderQuality::High : engine::RenderQuality::Low)) return;
  engine::World& w = *rig.world;
  if (!w.LoadScene("Proving")) {
    state.SkipWithError("no Proving scene");
    return;
  }
  w.Step(1.0 / 60.0);
  auto* setup = w.FindObjectOfType<vehicle::ProvingSetup>();
  if (!setup) {
    state.SkipWithError("no ProvingSetup in the Proving scene");
    return;
  }
  const glm::vec3 centre{400.f, 0.05f, 300.f};  // the skid pad
  std::vector<vehicle::VPC_CarControllerV3*> cars;
  for (int i = 0; i < 8; ++i) {
    const float x = (static_cast<float>(i % 4) - 1.5f) * 6.f;
    const float z = static_cast<float>(i / 4) * 9.f;
    engine::SceneObject* o = setup->SpawnCar(i, centre + glm::vec3(x, 0.f, z), 0.f);
    if (auto* c = o ? o->GetComponent<vehicle::VPC_CarControllerV3>() : nullptr) cars.push_back(c);
  }
  if (cars.size() != 8) {
    state.SkipWithError("cars did not spawn");
    return;
  }
  engine::SceneObject& camObj = w.CreateObject("BenchCamera");
  auto& cam = camObj.AddComponent<engine::Camera>();
  cam.SetFieldOfView(60.f);
  for (int i = 0; i < 60; ++i) w.Step(1.0 / 60.0);  // settle on the wheels
  for (std::size_t i = 0; i < cars.size(); ++i) {
    cars[i]->gasInput = 1.f;
    cars[i]->steerInput = i % 2 ? -1.f : 1.f;
    cars[i]->SetDrift();
    cars[i]->highspeedsteerAngle = 60.f;
    if (auto* fx = cars[i]->GetComponent<vehicle::CarEffects>(); fx && i % 2 == 0)
      fx->SetNitroFlame(i % 4 == 0 ? 2 : 1, true);
  }
  // Two and a half seconds: smoke and marks build up, then the camera follows car 0.
  auto follow = [&] {
    engine::Transform& t = cars[0]->transform();
    const glm::vec3 fwd = t.forward();
    const glm::vec3 eye = t.position() - glm::normalize(glm::vec3(fwd.x, 0.f, fwd.z)) * 7.f +
                          glm::vec3(0.f, 2.6f, 0.f);
    camObj.transform().SetPosition(eye);
    camObj.transform().LookAt(t.position() + glm::vec3(0.f, 0.8f, 0.f));
  };
  for (int i = 0; i < 150; ++i) {
    follow();
    w.Step(1.0 / 60.0);
  }
  const std::function<void()> each = follow;
  rig.Measure(state, high ? "proving-eight-cars" : "proving-eight-cars-low", each);
}
// Third argument: quality (1 high, 0 low).
BENCHMARK(BM_ProvingEightCars)
    ->Args({1280, 720, 1})
    ->Args({1280, 720, 0})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

// The street traffic as the race draws it: two of each traffic car and the police car with
// its flashing light bar, parked in two rows across the proving ground's lane.
void BM_ProvingTraffic(benchmark::State& state) {
  Rig rig;
  if (!rig.Open(state)) return;
  engine::World& w = *rig.world;
  w.registry().Register<game::AI_Traffic>("AI_Traffic");
  w.registry().Register<game::PoliceLights>("PoliceLights");
  w.registry().Register<game::VPC_AICarController>("VPC_AICarController");
  if (!w.LoadScene("Proving")) {
    state.SkipWithError("no Proving scene");
    return;
  }
  w.Step(1.0 / 60.0);
  const glm::vec3 centre{400.f, 0.05f, 300.f};
  const char* names[7] = {"TrafficVan",   "TrafficTaxi", "TrafficSmall", "PoliceCar",
                          "TrafficSmall", "TrafficTaxi", "TrafficVan"};
  for (int i = 0; i < 7; ++i) {
    engine::SceneObject* o = w.Instantiate(names[i]);
    if (!o) {
      state.SkipWithError("a traffic template is missing");
      return;
    }
    const float x = (static_cast<float>(i % 4) - 1.5f) * 3.2f;
    const float z = static_cast<float>(i / 4) * 8.f;
    o->transform().SetPosition(centre + glm::vec3(x, 0.f, z));
    // Parked: no lane to drive, no racer's driving.
    if (auto* t = o->GetComponent<game::AI_Traffic>()) t->SetEnabled(false);
    if (auto* r = o->GetComponent<game::VPC_AICarController>()) r->SetEnabled(false);
  }
  engine::SceneObject& camObj = w.CreateObject("BenchCamera");
  auto& cam = camObj.AddComponent<engine::Camera>();
  cam.SetFieldOfView(60.f);
  camObj.transform().SetPosition(centre + glm::vec3(-4.f, 3.5f, -11.f));
  camObj.transform().LookAt(centre + glm::vec3(0.f, 0.6f, 4.f));
  for (int i = 0; i < 60; ++i) w.Step(1.0 / 60.0);  // settle on the wheels, batch, compile
  rig.Measure(state, "proving-traffic");
}
BENCHMARK(BM_ProvingTraffic)->Args({1280, 720})->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
