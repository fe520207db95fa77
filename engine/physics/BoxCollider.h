#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An oriented box of `size` around `center` (object space, scaled by the object's scale).
class BoxCollider : public Collider {
 public:
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);

 protected:
  void BuildShape(physics_detail::ShapeBuild& out, const glm::vec3& scale) const override;
  void ConfigureShape(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  glm::vec3 size_{1.f};
};

}  // namespace engine
