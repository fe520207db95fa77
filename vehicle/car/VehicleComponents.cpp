/*
 * Enters the car controller, wheel, brake zone, lights and effects classes in the given registry,
 * each under a text name equal to its class name, so renaming a class leaves its key unchanged.
 */
#include "vehicle/car/VehicleComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "vehicle/car/CarEffects.h"
#include "vehicle/car/CarLights.h"
#include "vehicle/car/VPC_AIBrakeZone.h"
#include "vehicle/car/VPC_CarControllerV3.h"
#include "vehicle/car/VPC_WheelCollider.h"

namespace vehicle {

void RegisterCarComponents(engine::ComponentRegistry& registry) {
  registry.Register<VPC_CarControllerV3>("VPC_CarControllerV3");
  registry.Register<VPC_WheelCollider>("VPC_WheelCollider");
  registry.Register<VPC_AIBrakeZone>("VPC_AIBrakeZone");
  registry.Register<CarLights>("CarLights");
  registry.Register<CarEffects>("CarEffects");
}

}  // namespace vehicle
