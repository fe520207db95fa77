#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center`; the radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShape(physics_detail::ShapeBuild& out, const glm::vec3& scale) const override;
  void ConfigureShape(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
