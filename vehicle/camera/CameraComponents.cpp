/*
 * Binds the name "VPC_Camera" to the camera class in the given component registry.
 */
#include "vehicle/camera/CameraComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "vehicle/camera/VPC_Camera.h"

namespace vehicle {

void RegisterCameraComponents(engine::ComponentRegistry& registry) {
  registry.Register<VPC_Camera>("VPC_Camera");
}

}  // namespace vehicle
