#include "engine/physics/BoxCollider.h"

#include <iterator>

#include "engine/core/LoadContext.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = glm::abs(size);
  MarkShapeDirty();
}

void BoxCollider::BuildShape(physics_detail::ShapeBuild& out, const glm::vec3& scale) const {
  glm::vec3 half = glm::max(size_ * scale * 0.5f, glm::vec3(0.005f));
  if (!attachedRigidbody() && !isTrigger()) {
    // Static boxes become twelve triangles: ray casts against large convex boxes (a ground
    // slab kilometres wide) are unreliable in Bullet, triangles are exact.
    for (int i = 0; i < 8; ++i)
      out.vertices.insert(
          out.vertices.end(),
          {(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z});
    static const int kFaces[36] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                   2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    out.indices.assign(std::begin(kFaces), std::end(kFaces));
    out.MakeTriangleMesh();
    out.triangles = false;
    return;
  }
  out.shape = std::make_unique<btBoxShape>(physics_detail::ToBt(half));
  // Bullet pads convex shapes with a margin; keep it inside thin boxes.
  out.shape->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
}

void BoxCollider::ConfigureShape(const nlohmann::json& settings, LoadContext& ctx) {
  if (ctx.Read(settings, "size", size_)) size_ = glm::abs(size_);
}

}  // namespace engine
