/*
 * Reads a directional light's authored settings and keeps it registered with the Renderer while it
 * is enabled.
 */
#include "engine/render/Light.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

Light::~Light() {
  // Light never assigns renderer_ itself; while it is null there is nothing to leave.
  if (renderer_) renderer_->Unregister(*this);
}

glm::vec3 Light::direction() const {
  return transform().forward();
}

void Light::OnEnable() {
  if (Renderer* r = world().GetSystem<Renderer>()) r->Register(*this);
}

void Light::OnDisable() {
  if (renderer_) renderer_->Unregister(*this);
}

void Light::Configure(const nlohmann::json& s, LoadContext& ctx) {
  ctx.Read(s, "color", color_);
  ctx.Read(s, "intensity", intensity_);
  std::string type;
  // Colour and intensity are already stored by now, so an unsupported type is reported without
  // losing them.
  if (ctx.Read(s, "lightType", type) && type != "Directional")
    ctx.Error(fmt::format("light type '{}': only Directional lights are drawn", type));
}

}  // namespace engine
