#include "engine/physics/BoxCollider.h"

#include "engine/core/LoadContext.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = glm::abs(size);
  MarkShapeDirty();
}

void BoxCollider::BuildShape(physics_detail::ShapeBuild& out, const glm::vec3& scale) const {
  glm::vec3 half = glm::max(size_ * scale * 0.5f, glm::vec3(0.005f));
  out.shape = std::make_unique<btBoxShape>(physics_detail::ToBt(half));
  // Bullet pads convex shapes with a margin; keep it inside thin boxes.
  out.shape->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
}

void BoxCollider::ConfigureShape(const nlohmann::json& settings, LoadContext& ctx) {
  if (ctx.Read(settings, "size", size_)) size_ = glm::abs(size_);
}

}  // namespace engine
