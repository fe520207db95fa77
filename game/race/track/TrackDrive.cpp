/*
 * Turns an opened race scene into a test drive, in one pass at start. It picks one layout and
 * destroys the rest, spawns a car on that layout's player slot, then builds a camera and an
 * overlay around the car. The later steps need the car, so a missing slot or a failed spawn ends
 * the set-up early, with the other layouts already gone.
 */
#include "game/race/track/TrackDrive.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/race/track/Level.h"
#include "game/race/track/TrackOptions.h"
#include "vehicle/camera/VPC_Camera.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/proving/ProvingDriver.h"
#include "vehicle/proving/ProvingOptions.h"
#include "vehicle/proving/ProvingOverlay.h"
#include "vehicle/proving/ProvingSetup.h"

namespace game {

void TrackDrive::Start() {
  const TrackOptions* options = world().Service<TrackOptions>();
  if (!options || !options->direct) return;
  std::vector<Level*> levels;
  // The position in this list is the layout number that options->level selects.
  world().ForEachObject([&](engine::SceneObject& o) {
    if (auto* l = o.GetComponent<Level>()) levels.push_back(l);
  });
  if (levels.empty()) {
    engine::Log::Error("track: scene \"{}\" has no layout to drive", world().activeSceneName());
    return;
  }
  level = options->level;
  if (level < 0 || level >= static_cast<int>(levels.size())) {
    engine::Log::Warn("track: --level {}: scene \"{}\" has layouts 0 to {}; driving layout 0",
                      options->level, world().activeSceneName(), levels.size() - 1);
    level = 0;
  }
  // Destroys after the search has finished, so the world's objects are not changed while they are
  // being visited.
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (static_cast<int>(i) != level) world().Destroy(levels[i]->sceneObject());
  Level& kept = *levels[static_cast<std::size_t>(level)];
  engine::Transform* slot = kept.playerSpawnPoint.get();
  if (!slot) return;  // the layout's load error says why

  const vehicle::ProvingOptions* proving = world().Service<vehicle::ProvingOptions>();
  // The proving ground's car builder, disabled so that it places no car of its own.
  auto& setup = sceneObject().AddComponent<vehicle::ProvingSetup>();
  setup.SetEnabled(false);
  const glm::vec3 fwd = slot->forward();
  // Heading about the vertical axis, with 0 along +z: a forward of (1, 0, 0) gives 90 degrees.
  const float yaw = glm::degrees(std::atan2(fwd.x, fwd.z));
  // Starts the car 5 cm above the slot. Without proving options, car 0 is used.
  engine::SceneObject* car =
      setup.SpawnCar(proving ? proving->car : 0, slot->position() + glm::vec3(0, 0.05f, 0), yaw);
  if (!car) return;
  // AI_Traffic compares this tag on impact to decide whether to sound a horn.
  car->SetTag("Player");
  playerCar = car->GetComponent<vehicle::VPC_CarControllerV3>();
  car->AddComponent<vehicle::ProvingDriver>();
  engine::SceneObject& rig = world().CreateObject("PlayerCamera");
  rig.SetTag("MainCamera");
  auto& camera = rig.AddComponent<engine::Camera>();
  camera.SetClipPlanes(0.3f, 3000.f);
  auto& follow = rig.AddComponent<vehicle::VPC_Camera>();
  // Set before GetPlayerCar is called, so the camera already has its car by then.
  follow.playerCar = playerCar;
  follow.GetPlayerCar();
  world().CreateObject("ProvingHud").AddComponent<vehicle::ProvingOverlay>().car = playerCar;
  engine::Log::Info("track: driving layout {} of scene {}", level, world().activeSceneName());
}

}  // namespace game
