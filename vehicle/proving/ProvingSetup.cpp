/*
 * Spawns a car with stats from the car sheet and, unless the options say otherwise, builds the
 * player's whole setup around it. Start picks the car and calls SpawnCar, then adds the driver to
 * that car and creates separate objects for the camera and the read-out, both pointed at the same
 * controller. SpawnCar does not depend on Start, so it can also place cars on an empty ground.
 */
#include "vehicle/proving/ProvingSetup.h"

#include <filesystem>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ServiceOr.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "vehicle/camera/VPC_Camera.h"
#include "vehicle/car/CarStatsSource.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/proving/ProvingDriver.h"
#include "vehicle/proving/ProvingOptions.h"
#include "vehicle/proving/ProvingOverlay.h"

namespace vehicle {

void ProvingSetup::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "start", start);
  ctx.Read(settings, "startYaw", startYaw);
}

namespace {

// The proving car wears the sheet car's factory paint (the emission colour of its body
// material), so each car of the sheet looks like itself.
void PaintBody(engine::SceneObject& car, const std::string& carName) {
  auto* assets = car.world().Service<engine::RenderAssets>();
  engine::SceneObject* body = car.FindChild("Body");
  auto* renderer = body ? body->GetComponent<engine::MeshRenderer>() : nullptr;
  // Painting is optional: without the asset service, a Body child with a renderer, or a car name,
  // the template's colour stays.
  if (!assets || !renderer || carName.empty()) return;
  auto paint = assets->LoadMaterial(carName + "_Body");
  if (!paint || !paint->HasProperty("_EmissionColor")) return;
  if (engine::Material* own = renderer->material())
    own->SetColor("_DiffuseColor", paint->GetColor("_EmissionColor"));
}

}  // namespace

engine::SceneObject* ProvingSetup::SpawnCar(int carIndex, const glm::vec3& position,
                                            float yawDegrees) {
  CarStats stats;
  std::string name, error;
  auto& source = engine::ServiceOr<CarStatsSource, NullCarStatsSource>(world());
  const bool haveStats = source.Stats(carIndex, 0, stats, name, error);
  // The sheet car's own template (its model on the proving car's chassis) when there is one.
  engine::SceneObject* car = nullptr;
  // The file is checked first so that a car without its own template goes straight to the shared
  // ProvingCar.
  if (haveStats && !name.empty() && std::filesystem::exists(world().templates().FileFor(name))) {
    car = world().Instantiate(name);
    // A template without a controller cannot be driven, so its instance is removed and the null
    // sends it to the fallback below.
    if (car && !car->GetComponent<VPC_CarControllerV3>()) {
      world().DestroyImmediate(*car);
      car = nullptr;
    }
  }
  // Recorded before car is reassigned, since only the shared chassis gets the sheet car's paint
  // further down.
  const bool chassis = !car;
  if (chassis) car = world().Instantiate("ProvingCar");
  if (!car) return nullptr;
  // Yaw turns about the vertical axis: 0 faces +Z and 90 faces +X.
  car->transform().SetPositionAndRotation(
      position, glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.f, 1.f, 0.f)));
  auto* controller = car->GetComponent<VPC_CarControllerV3>();
  if (!controller) {
    world().AddLoadError("templates/ProvingCar.json: no VPC_CarControllerV3");
  } else if (haveStats) {
    controller->ApplyStats(stats);
    if (chassis) PaintBody(*car, name);
  } else {
    // Failing to read the stats is not fatal: the car is still returned, and the reason goes to
    // both the log and the load errors.
    engine::Log::Error("proving: {} (car {} keeps the template's stats)", error, carIndex);
    world().AddLoadError(error);
  }
  return car;
}

void ProvingSetup::Start() {
  ProvingOptions defaults;
  const ProvingOptions* options = world().Service<ProvingOptions>();
  // The local defaults must outlive this pointer, which is why they are declared at function
  // scope.
  if (!options) options = &defaults;
  if (!options->spawnPlayer) return;
  engine::SceneObject* car = SpawnCar(options->car, start, startYaw);
  if (!car) return;
  car->SetTag("Player");
  playerCar = car->GetComponent<VPC_CarControllerV3>();
  car->AddComponent<ProvingDriver>();

  engine::SceneObject& rig = world().CreateObject("PlayerCamera");
  rig.SetTag("MainCamera");
  auto& camera = rig.AddComponent<engine::Camera>();
  camera.SetClipPlanes(0.3f, 3000.f);
  auto& follow = rig.AddComponent<VPC_Camera>();
  follow.playerCar = playerCar;
  follow.GetPlayerCar();

  engine::SceneObject& hud = world().CreateObject("ProvingHud");
  // The car can be assigned after the component is added because the overlay looks it up afresh in
  // each LateUpdate.
  hud.AddComponent<ProvingOverlay>().car = playerCar;
}

}  // namespace vehicle
