/*
 * Enters the proving setup, driver and overlay classes in the given registry, each under a text
 * name equal to its class name.
 */
#include "vehicle/proving/ProvingComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "vehicle/proving/ProvingDriver.h"
#include "vehicle/proving/ProvingOverlay.h"
#include "vehicle/proving/ProvingSetup.h"

namespace vehicle {

void RegisterProvingComponents(engine::ComponentRegistry& registry) {
  registry.Register<ProvingSetup>("ProvingSetup");
  registry.Register<ProvingDriver>("ProvingDriver");
  registry.Register<ProvingOverlay>("ProvingOverlay");
}

}  // namespace vehicle
