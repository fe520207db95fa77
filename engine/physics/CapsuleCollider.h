#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center`: total `height` (end caps included) along `direction`
// (0 = X, 1 = Y, 2 = Z) and `radius`.
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int axis);

 protected:
  void BuildShape(physics_detail::ShapeBuild& out, const glm::vec3& scale) const override;
  void ConfigureShape(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace engine
