/*
 * Spins an object at a steady rate read from its settings.
 */
#include "game/garage/TestRotation.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void TestRotation::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  Component::Configure(settings, ctx);
  ctx.Read(settings, "Angle", Angle);
}

void TestRotation::Update() {
  // Scaled by frame time: Angle 2 turns 1 degree over half a second.
  transform().Rotate(glm::vec3(0.f, 0.f, float(Angle) * world().time().deltaTime()));
}

}  // namespace game
