/*
 * Turns a standing obstacle into a loose physics body at the first car's entry. Awake looks up the
 * body and collider, and OnTriggerEnter uses them once, with `hit` shutting out later entries.
 */
#include "game/race/triggers/TriggerZhangAi.h"

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/race/triggers/RacerTag.h"

namespace game {

void TriggerZhangAi::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "debrisForce", debrisForce);
  ctx.Read(settings, "debrisForceRadius", debrisForceRadius);
}

void TriggerZhangAi::Awake() {
  rig = GetComponent<engine::Rigidbody>();
  ccollider = GetComponent<engine::Collider>();
}

void TriggerZhangAi::OnTriggerEnter(engine::Collider& other) {
  if (hit || !(HasRacerTag(other, "AI") || HasRacerTag(other, "Player"))) return;
  hit = true;
  glm::vec3 point = (RacerObject(other).transform().position() + transform().position()) * 0.5f;
  // Puts the blast low so that it lifts as well as pushes: car at y 1 and obstacle at y 3 give a
  // midpoint of 2 and a blast at 0.
  point.y -= 2.f;
  if (auto* c = ccollider.get()) c->SetTrigger(false);
  if (auto* r = rig.get()) {
    // Forces do not move a kinematic body, so this comes before the explosion.
    r->SetKinematic(false);
    r->AddExplosionForce(debrisForce, point, debrisForceRadius);
  }
  world().Destroy(sceneObject(), 3.f);
}

}  // namespace game
