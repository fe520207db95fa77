#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// A breakable obstacle: the first car ("AI" or "Player") that enters knocks it over once; it
// becomes solid, is blown from 2 m below the midpoint of car and obstacle, and goes 3 s later.
// Needs on its object a kinematic Rigidbody and a trigger collider.
// Authored settings: "debrisForce", "debrisForceRadius".
class TriggerZhangAi : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> rig;
  engine::Ref<engine::Collider> ccollider;
  float debrisForce = 3000.f;
  float debrisForceRadius = 5.f;
  bool hit = false;

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
