// The race scenes' figures: how long each takes to load and activate (the loading card needs
// it well under a second), how long its navigation mesh takes to build, and the draw calls
// and triangles seen from the player's grid slot of each layout (offscreen, SDL offscreen
// driver with Mesa). Prints one line a scene and layout.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/race/RaceComponents.h"
#include "game/race/track/Level.h"
#include "vehicle/camera/CameraComponents.h"
#include "vehicle/car/VehicleComponents.h"
#include "vehicle/proving/ProvingComponents.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

std::string AssetsDir() {
  const char* env = std::getenv("NS_ASSETS_DIR");
  return env && *env ? env : std::string(NS_SOURCE_DIR) + "/assets";
}

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::Log::SetLevel(engine::LogLevel::Warning);
  engine::WindowOptions wo;
  wo.width = 1280;
  wo.height = 720;
  wo.vsync = false;
  auto window = engine::Window::Create(wo);
  if (!window) {
    std::fprintf(stderr, "bench_track: no GL context (SDL offscreen driver)\n");
    return 1;
  }
  engine::World world(engine::WorldOptions{AssetsDir(), 1, false});
  engine::RegisterRenderComponents(world.registry());
  engine::RegisterPhysicsComponents(world.registry());
  engine::RegisterNavComponents(world.registry());
  world.registry().Register<engine::AudioSource>("AudioSource");
  vehicle::RegisterCarComponents(world.registry());
  vehicle::RegisterCameraComponents(world.registry());
  vehicle::RegisterProvingComponents(world.registry());
  game::RegisterRaceComponents(world.registry());
  auto& renderer = world.AddSystem(std::make_unique<engine::Renderer>(world, std::move(window)));
  world.AddSystem(std::make_unique<engine::Physics>(world));
  world.AddSystem(std::make_unique<engine::Navigation>(world));

  std::printf("%-6s %-7s %10s %10s %8s %11s %10s\n", "scene", "layout", "load_ms", "nav_ms",
              "polys", "draw_calls", "triangles");
  for (const char* scene : {"0", "1", "2", "Guide"}) {
    const auto t0 = Clock::now();
    world.LoadScene(scene);
    world.Step(1.0 / 60.0);  // the scene activates (models, colliders, navigation mesh)
    const auto t1 = Clock::now();
    // The navigation mesh again, on its own.
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
    world.ForEachObject([&](engine::SceneObject& o) {
      if (auto* s = o.GetComponent<engine::NavMeshSurface>())
        s->CollectTriangles(vertices, indices);
    });
    const auto n0 = Clock::now();
    std::string error;
    auto mesh = engine::NavMesh::Build(vertices, indices, engine::NavMeshBuildSettings{}, &error);
    const auto n1 = Clock::now();
    std::vector<game::Level*> levels;
    world.ForEachObject([&](engine::SceneObject& o) {
      if (auto* l = o.GetComponent<game::Level>()) levels.push_back(l);
    });
    engine::SceneObject& rig = world.CreateObject("BenchCamera");
    auto& camera = rig.AddComponent<engine::Camera>();
    camera.SetClipPlanes(0.3f, 3000.f);
    for (std::size_t i = 0; i < levels.size(); ++i) {
      for (std::size_t k = 0; k < levels.size(); ++k) levels[k]->sceneObject().SetActive(k == i);
      engine::Transform* slot = levels[i]->playerSpawnPoint.get();
      if (!slot) continue;
      // The chase camera's place: 6 m behind and 2 m above the player's slot, looking ahead.
      const glm::vec3 f = slot->forward();
      rig.transform().SetPosition(slot->position() - f * 6.f + glm::vec3(0, 2.f, 0));
      rig.transform().LookAt(slot->position() + f * 9.f + glm::vec3(0, 1.2f, 0));
      double calls = 0, tris = 0;
      for (int frame = 0; frame < 12; ++frame) {
        world.Step(1.0 / 60.0);
        if (frame >= 4) {
          calls += renderer.stats().drawCalls;
          tris += static_cast<double>(renderer.stats().triangles);
        }
      }
      std::printf("%-6s %-7zu %10.0f %10.0f %8d %11.0f %10.0f\n", scene, i,
                  i == 0 ? Ms(t0, t1) : 0.0, i == 0 ? Ms(n0, n1) : 0.0,
                  mesh ? mesh->polyCount() : 0, calls / 8, tris / 8);
    }
  }
  return 0;
}
