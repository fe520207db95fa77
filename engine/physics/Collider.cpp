/*
 * Carries what the collider shapes share and keeps the physics module informed of it. OnEnable
 * registers the collider and OnDisable removes it; in between, a change to trigger, centre or
 * shape goes through MarkShapeDirty, which flags the slot and the structure.
 */
#include "engine/physics/Collider.h"

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// The position in kNames is the enum value, so the order must match Combine: "Multiply" gives 2.
// An unknown name leaves `out` alone.
bool ParseCombine(const std::string& name, PhysicMaterial::Combine& out) {
  static const char* kNames[] = {"Average", "Minimum", "Multiply", "Maximum"};
  for (int i = 0; i < 4; ++i)
    if (name == kNames[i]) {
      out = PhysicMaterial::Combine(i);
      return true;
    }
  return false;
}

}  // namespace

Collider::~Collider() {
  if (slot_)
    if (Physics* p = Physics::Of(world())) p->impl_->RemoveCollider(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  // The shape itself can depend on this: a box without a rigidbody becomes triangles only when it
  // is no trigger.
  MarkShapeDirty();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  material_ = material;
}

void Collider::SetCenter(const glm::vec3& center) {
  center_ = center;
  MarkShapeDirty();
}

Rigidbody* Collider::attachedRigidbody() const {
  if (slot_ && slot_->body) return slot_->body->rb;
  // The nearest Rigidbody up the tree decides: if it is inactive the answer is null, and bodies
  // further up are not tried.
  for (const SceneObject* o = &sceneObject(); o; o = o->parent())
    if (auto* rb = o->GetComponent<Rigidbody>()) return rb->isActiveAndEnabled() ? rb : nullptr;
  return nullptr;
}

void Collider::MarkShapeDirty() {
  if (!slot_) return;
  if (Physics* p = Physics::Of(world())) {
    slot_->shapeDirty = true;
    p->impl_->MarkStructure();
  }
}

void Collider::OnEnable() {
  if (Physics* p = Physics::Of(world())) p->impl_->AddCollider(*this);
}

void Collider::OnDisable() {
  if (!slot_) return;
  if (Physics* p = Physics::Of(world())) p->impl_->RemoveCollider(*this);
}

void Collider::Configure(const nlohmann::json& settings, LoadContext& ctx) {
  ctx.Read(settings, "isTrigger", isTrigger_);
  ctx.Read(settings, "center", center_);
  if (auto it = settings.find("material"); it != settings.end()) {
    if (!it->is_object()) {
      ctx.Error("material must be an object");
    } else {
      ctx.Read(*it, "dynamicFriction", material_.dynamicFriction);
      ctx.Read(*it, "staticFriction", material_.staticFriction);
      ctx.Read(*it, "bounciness", material_.bounciness);
      std::string combine;
      if (ctx.Read(*it, "frictionCombine", combine) && !combine.empty() &&
          !ParseCombine(combine, material_.frictionCombine))
        ctx.Error("unknown frictionCombine '" + combine + "'");
      combine.clear();
      if (ctx.Read(*it, "bounceCombine", combine) && !combine.empty() &&
          !ParseCombine(combine, material_.bounceCombine))
        ctx.Error("unknown bounceCombine '" + combine + "'");
    }
  }
  // The fields above were written directly and ConfigureShape may do the same, so one mark after
  // it covers them all.
  ConfigureShape(settings, ctx);
  MarkShapeDirty();
}

void Collider::ConfigureShape(const nlohmann::json&, LoadContext&) {}

}  // namespace engine
