#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// A turntable a finger spins: one moving touch drives the turn (its sideways movement capped
// at 2 pixels a frame), otherwise it eases back to a slow idle spin.
// Authored settings: "vehicleRoot" (path of the pivot; default this object),
// "cameraRotateSpeed".
class CarContainerRotate : public engine::Component {
 public:
  engine::Ref<engine::Transform> vehicleRoot;
  float cameraRotateSpeed = 5.f;
  float x = 0.f;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Start() override;
  void Update() override;

 private:
  std::string rootPath_;
};

}  // namespace game
