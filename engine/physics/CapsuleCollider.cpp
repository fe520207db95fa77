/*
 * Keeps a capsule's measures non-negative and its axis within 0 to 2, and builds the matching
 * Bullet shape from them.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = std::max(radius, 0.f);
  MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = std::max(height, 0.f);
  MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = std::clamp(axis, 0, 2);
  MarkShapeDirty();
}

void CapsuleCollider::BuildShape(physics_detail::ShapeBuild& out, const glm::vec3& scale) const {
  int ax = direction_;
  float along = scale[ax];
  float across = std::max(scale[(ax + 1) % 3], scale[(ax + 2) % 3]);
  float r = std::max(radius_ * across, 0.005f);
  // Bullet's capsule height runs between the cap centres, so both caps come off. Radius 0.5,
  // height 2, direction 1 and scale (1, 3, 2) give along 3, across 2, r 1 and cyl 4; too small a
  // height leaves a sphere.
  float cyl = std::max(height_ * along - 2.f * r, 0.f);
  if (ax == 0)
    out.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
  else if (ax == 2)
    out.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
  else
    out.shape = std::make_unique<btCapsuleShape>(r, cyl);
}

void CapsuleCollider::ConfigureShape(const nlohmann::json& settings, LoadContext& ctx) {
  ctx.Read(settings, "radius", radius_);
  ctx.Read(settings, "height", height_);
  int axis = direction_;
  if (ctx.Read(settings, "direction", axis)) {
    // A bad axis is reported and then clamped, so 5 becomes 2.
    if (axis < 0 || axis > 2) ctx.Error("direction must be 0, 1 or 2");
    direction_ = std::clamp(axis, 0, 2);
  }
  radius_ = std::max(radius_, 0.f);
  height_ = std::max(height_, 0.f);
}

}  // namespace engine
