#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;
class Physics;
class WheelCollider;
namespace physics_detail {
struct ColliderSlot;
struct ShapeBuild;
}  // namespace physics_detail

// Base of every collider. A collider belongs to the nearest Rigidbody on its object or an
// ancestor (its colliders move together as one compound body); without one it is static.
// A trigger reports overlaps (OnTriggerEnter/Exit) instead of colliding.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  const PhysicMaterial& material() const { return material_; }
  void SetMaterial(const PhysicMaterial& material);
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;

  void Configure(const nlohmann::json& settings, LoadContext& ctx) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Builds the collision shape at this world scale (lossy scale of the object).
  virtual void BuildShape(physics_detail::ShapeBuild& out, const glm::vec3& scale) const = 0;
  // Geometry changed: the shape is rebuilt before the next step or query.
  void MarkShapeDirty();
  virtual void ConfigureShape(const nlohmann::json& settings, LoadContext& ctx);

 private:
  friend class Physics;
  friend class WheelCollider;
  physics_detail::ColliderSlot* slot_ = nullptr;  // owned by the physics world while enabled
  bool isTrigger_ = false;
  PhysicMaterial material_;
  glm::vec3 center_{0.f};
};

}  // namespace engine
