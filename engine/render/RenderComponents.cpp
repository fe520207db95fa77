/*
 * Ties nine component types to string names in a ComponentRegistry, through one function that
 * keeps no state of its own.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/PartBatch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RadialBlurEffect2.h"
#include "engine/render/SkidMarks.h"

namespace engine {

// The string is the registered name, independent of the C++ type: renaming a class leaves it as it
// is, and changing the string changes it.
void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<MeshFilter>("MeshFilter");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<ModelInstance>("ModelInstance");
  registry.Register<Camera>("Camera");
  registry.Register<Light>("Light");
  registry.Register<RadialBlurEffect2>("RadialBlurEffect2");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<SkidMarks>("SkidMarks");
  registry.Register<PartBatch>("PartBatch");
}

}  // namespace engine
