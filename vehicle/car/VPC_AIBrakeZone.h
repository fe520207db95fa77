#pragma once

#include "engine/core/Component.h"

namespace vehicle {

// Marks a trigger volume where AI drivers slow down to `targetSpeed` (km/h).
class VPC_AIBrakeZone : public engine::Component {
 public:
  float targetSpeed = 60.f;
  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
};

}  // namespace vehicle
