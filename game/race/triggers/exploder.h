#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

// A prop that shatters when a car drives into it. Built of child pieces, each with a collider;
// at creation every piece gets a light kinematic body and its collider is switched off, so the
// prop is whole until a car ("Player" or "AI") enters its trigger. Then the pieces fly, the
// pooled effect `particleName` plays, and prop and pieces go 3 s later.
// Authored settings: "render" (path of the intact prop's renderer object, optional),
// "physicsMat" (friction and bounciness of the pieces), "debrisForce", "debrisForceRadius",
// "particleName", "particleEmitterOffset".
class exploder : public engine::Component {
 public:
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::MeshRenderer> render;
  engine::PhysicMaterial physicsMat;
  float debrisForce = 1.f;
  float debrisForceRadius = 3.f;
  std::string particleName;
  glm::vec3 particleEmitterOffset{0.f, 1.f, 0.f};
  std::vector<engine::Ref<engine::Rigidbody>> debrisList;
  std::vector<engine::Ref<engine::Collider>> colliders;
  std::string renderPath;

  void explode(const glm::vec3& position);
  bool exploded() const { return exploded_; }

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool exploded_ = false;
};

}  // namespace game
