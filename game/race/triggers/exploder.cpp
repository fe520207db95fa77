/*
 * Breaks a prop into its child pieces when a car enters. Configure reads the settings, then Awake
 * prepares the pieces and stores their bodies and colliders in two lists. explode works from those
 * lists, so Awake must have run first. It can be reached through the trigger or called directly,
 * and `exploded_` makes it take effect once on either route.
 */
#include "game/race/triggers/exploder.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/race/triggers/RacerTag.h"
#include "game/shell/PoolManager.h"

namespace game {

void exploder::Configure(const nlohmann::json& settings, engine::LoadContext& ctx) {
  ctx.Read(settings, "render", renderPath);
  ctx.Read(settings, "debrisForce", debrisForce);
  ctx.Read(settings, "debrisForceRadius", debrisForceRadius);
  ctx.Read(settings, "particleName", particleName);
  ctx.Read(settings, "particleEmitterOffset", particleEmitterOffset);
  if (auto it = settings.find("physicsMat"); it != settings.end()) {
    if (!it->is_object()) {
      ctx.Error("exploder: physicsMat must be an object");
    } else {
      ctx.Read(*it, "dynamicFriction", physicsMat.dynamicFriction);
      ctx.Read(*it, "staticFriction", physicsMat.staticFriction);
      ctx.Read(*it, "bounciness", physicsMat.bounciness);
    }
  }
}

void exploder::Awake() {
  collider = GetComponent<engine::Collider>();
  if (!renderPath.empty())
    if (auto* o = sceneObject().FindPath(renderPath))
      render = o->GetComponent<engine::MeshRenderer>();
  for (std::size_t i = 0; i < sceneObject().childCount(); ++i) {
    engine::SceneObject& piece = sceneObject().child(i);
    auto* c = piece.GetComponent<engine::Collider>();
    if (!c) continue;  // every piece carries a collider; other children are decoration
    auto* body = piece.GetComponent<engine::Rigidbody>();
    if (!body) body = &piece.AddComponent<engine::Rigidbody>();
    body->SetMass(0.00001f);
    // Kinematic until explode, so the pieces hold their place in the prop.
    body->SetKinematic(true);
    debrisList.emplace_back(body);
    c->SetMaterial(physicsMat);
    c->SetEnabled(false);
    // Added in step with debrisList: index k in both lists is the same piece, which explode relies
    // on.
    colliders.emplace_back(c);
  }
}

void exploder::OnTriggerEnter(engine::Collider& other) {
  if (exploded_ || !(HasRacerTag(other, "Player") || HasRacerTag(other, "AI"))) return;
  explode((RacerObject(other).transform().position() + transform().position()) * 0.5f);
}

void exploder::explode(const glm::vec3& position) {
  // Tested here too, since callers other than the trigger handler reach this method directly.
  if (exploded_) return;
  exploded_ = true;
  if (auto* c = collider.get()) c->SetEnabled(false);
  engine::World& w = world();
  for (std::size_t k = debrisList.size(); k-- > 0;) {
    engine::Rigidbody* body = debrisList[k].get();
    if (!body) continue;
    // Detached from the prop, so each piece flies on its own instead of following the parent's
    // transform.
    body->transform().SetParent(nullptr, true);
    body->SetKinematic(false);
    // The authored force is divided by 50, so the default 1 becomes 0.02; a piece's mass is only
    // 0.00001. The body has to be non-kinematic by now for this to act.
    body->AddExplosionForce(debrisForce / 50.f, position, debrisForceRadius);
    if (auto* c = colliders[k].get()) c->SetEnabled(true);
    w.Destroy(body->sceneObject(), 3.f);
  }
  if (!particleName.empty()) {
    if (engine::SceneObject* fx = PoolManager::Instance(w).GetObject(particleName))
      fx->transform().SetPosition(transform().position() + particleEmitterOffset);
  }
  // Hides the intact model at once, as the prop's object itself stays for another 3 seconds.
  if (auto* r = render.get()) r->SetEnabled(false);
  w.Destroy(sceneObject(), 3.f);
}

}  // namespace game
