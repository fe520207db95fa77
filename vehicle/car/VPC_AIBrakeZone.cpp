/*
 * Reads a brake zone's target speed, reporting a value of zero or less and falling back to 60.
 */
#include "vehicle/car/VPC_AIBrakeZone.h"

#include "engine/core/LoadContext.h"

namespace vehicle {

void VPC_AIBrakeZone::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "targetSpeed", targetSpeed);
  if (targetSpeed <= 0.f) {
    ctx.Error("targetSpeed must be above 0");
    targetSpeed = 60.f;
  }
}

}  // namespace vehicle
