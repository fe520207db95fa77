#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace vehicle {

class VPC_CarControllerV3;

// Sets up the Proving scene: the player's car (car N of the car sheet, ProvingOptions) on the
// oval's long straight with keyboard and controller driving, the chase camera and the
// read-out overlay. Tests place their own cars with SpawnCar.
class ProvingSetup : public engine::Component {
 public:
  // Where the player's car starts: on the long straight, heading north (+Z).
  glm::vec3 start{0.f, 0.05f, 30.f};
  float startYaw = 0.f;

  // A ProvingCar with the sheet's stats for `carIndex` (template values if the sheet cannot
  // be read; the load error says why). Null if the template is missing.
  engine::SceneObject* SpawnCar(int carIndex, const glm::vec3& position, float yawDegrees);
  engine::Ref<VPC_CarControllerV3> playerCar;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Start() override;
};

}  // namespace vehicle
