/*
 * Keeps a non-negative radius, set from code or settings, and builds a Bullet sphere from it.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = std::max(radius, 0.f);
  MarkShapeDirty();
}

void SphereCollider::BuildShape(physics_detail::ShapeBuild& out, const glm::vec3& scale) const {
  float s = std::max(scale.x, std::max(scale.y, scale.z));
  // Radius 0.5 at scale (1, 3, 2) gives 1.5; a radius of 0 still builds a sphere of 0.005.
  out.shape = std::make_unique<btSphereShape>(std::max(radius_ * s, 0.005f));
}

void SphereCollider::ConfigureShape(const nlohmann::json& settings, LoadContext& ctx) {
  if (ctx.Read(settings, "radius", radius_)) radius_ = std::max(radius_, 0.f);
}

}  // namespace engine
