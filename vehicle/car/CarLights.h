#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace vehicle {

class VPC_CarControllerV3;

// The tail lamps ("BrakeLight", CarParts.h) glow brighter while the car brakes. On the car's
// root beside its VPC_CarControllerV3; works on its own copy of the lamp material, so each
// car's lamps follow its own brake. Authored settings: "idleGlow", "brakeGlow" (the lamp
// material's _Glow when not braking and when braking).
class CarLights : public engine::Component {
 public:
  float idleGlow = 0.9f;
  float brakeGlow = 3.f;

  float glow() const { return glow_; }

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<VPC_CarControllerV3> car_;
  engine::Ref<engine::MeshRenderer> lamps_;
  float glow_ = -1.f;
};

}  // namespace vehicle
