/*
 * Puts a component's interface over a Bullet rigid body held in a BodySlot. OnEnable registers
 * with the physics through AddBody, and OnDisable or the destructor calls RemoveBody while slot_
 * is set. Velocity reads and writes go to the Bullet body while it is in the world and to the
 * pending fields otherwise; pose reads fall back to the Transform. Changes to mass, kinematic
 * state or centre of mass leave Bullet alone and mark the slot dirty, while continuous forces add
 * up in the slot's force and torque.
 */
#include "engine/physics/Rigidbody.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToGlm;

namespace {

// Null means no live body: either there is no slot or its body is not in the world. Callers test
// the result and take their fallback path.
btRigidBody* BodyOf(physics_detail::BodySlot* slot) {
  return slot && slot->inWorld ? slot->body.get() : nullptr;
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  // The slot points back at its Rigidbody, so one still held must be removed before the component
  // goes.
  if (slot_)
    if (Physics* p = Physics::Of(world())) p->impl_->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
  // The floor keeps mass above zero because AddForce divides by it when it turns an impulse into
  // pending velocity.
  mass_ = std::max(mass, 1e-4f);
  if (slot_) {
    slot_->dirty = true;
    if (Physics* p = Physics::Of(world())) p->impl_->MarkStructure();
  }
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  // With the flag set, Bullet's world-wide gravity changes skip this body, so its own gravity
  // vector has to be set here too, whichever way the switch goes.
  if (btRigidBody* b = BodyOf(slot_)) {
    if (use) {
      b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      if (Physics* p = Physics::Of(world())) b->setGravity(ToBt(p->gravity()));
    } else {
      b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      b->setGravity(btVector3(0, 0, 0));
    }
    // A sleeping body would not react to the new gravity, so it is woken.
    b->activate(true);
  }
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  if (slot_) {
    slot_->dirty = true;
    if (Physics* p = Physics::Of(world())) p->impl_->MarkStructure();
  }
}

glm::vec3 Rigidbody::centerOfMass() const {
  // A centre set by hand wins; else the slot's value is used, and with no slot the object's
  // origin.
  if (centerOfMass_) return *centerOfMass_;
  return slot_ ? slot_->com : glm::vec3(0.f);
}

void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
  centerOfMass_ = local;
  if (slot_) {
    slot_->dirty = true;
    if (Physics* p = Physics::Of(world())) p->impl_->MarkStructure();
  }
}

void Rigidbody::ResetCenterOfMass() {
  centerOfMass_.reset();
  if (slot_) {
    slot_->dirty = true;
    if (Physics* p = Physics::Of(world())) p->impl_->MarkStructure();
  }
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  // Bullet places a body's origin at its centre of mass, so no offset is needed.
  if (btRigidBody* b = BodyOf(slot_)) return ToGlm(b->getCenterOfMassPosition());
  return transform().TransformPoint(centerOfMass());
}

void Rigidbody::SetSleepThresholds(float linear, float angular) {
  sleepLinear_ = std::max(linear, 0.f);
  sleepAngular_ = std::max(angular, 0.f);
  if (btRigidBody* b = BodyOf(slot_)) b->setSleepingThresholds(sleepLinear_, sleepAngular_);
}

glm::vec3 Rigidbody::velocity() const {
  if (btRigidBody* b = BodyOf(slot_)) return ToGlm(b->getLinearVelocity());
  return pendingVelocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (btRigidBody* b = BodyOf(slot_)) {
    // In the world a kinematic body ignores the call; out of it the value is stored whatever the
    // mode.
    if (isKinematic_) return;
    b->setLinearVelocity(ToBt(v));
    // Setting zero does not wake a sleeping body.
    if (v != glm::vec3(0.f)) b->activate(true);
  } else {
    pendingVelocity_ = v;
  }
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (btRigidBody* b = BodyOf(slot_)) return ToGlm(b->getAngularVelocity());
  return pendingAngular_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  if (btRigidBody* b = BodyOf(slot_)) {
    if (isKinematic_) return;
    b->setAngularVelocity(ToBt(w));
    if (w != glm::vec3(0.f)) b->activate(true);
  } else {
    pendingAngular_ = w;
  }
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
  // Bullet wants the offset from the centre of mass in world axes, not a body-local point. Both
  // paths compute v + w × r: spin (0, 2, 0) at offset (1, 0, 0) adds (0, 0, -2).
  if (btRigidBody* b = BodyOf(slot_))
    return ToGlm(b->getVelocityInLocalPoint(ToBt(worldPoint) - b->getCenterOfMassPosition()));
  return pendingVelocity_ + glm::cross(pendingAngular_, worldPoint - worldCenterOfMass());
}

glm::vec3 Rigidbody::GetRelativePointVelocity(const glm::vec3& localPoint) const {
  return GetPointVelocity(transform().TransformPoint(localPoint));
}

glm::vec3 Rigidbody::position() const {
  if (btRigidBody* b = BodyOf(slot_)) {
    const btTransform& t = b->getWorldTransform();
    // Undoes the centre-of-mass shift to get the object's origin: a Bullet origin of (0, 5, 0), no
    // rotation and com (0, 1, 0) give (0, 4, 0).
    return ToGlm(t.getOrigin()) - ToGlm(t.getRotation()) * slot_->com;
  }
  return transform().position();
}

glm::quat Rigidbody::rotation() const {
  if (btRigidBody* b = BodyOf(slot_))
    return glm::normalize(ToGlm(b->getWorldTransform().getRotation()));
  return transform().rotation();
}

void Rigidbody::MovePosition(const glm::vec3& p) {
  transform().SetPosition(p);
}
void Rigidbody::MoveRotation(const glm::quat& q) {
  transform().SetRotation(q);
}

// Force and Acceleration collect in the slot, even when its body is out of the world, and are
// dropped with no slot. The other two modes change the velocity now, or the pending one when there
// is no live body.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody* b = BodyOf(slot_);
  switch (mode) {
    case ForceMode::Force:
      if (slot_) slot_->force += force;
      break;
    case ForceMode::Acceleration:
      // 3 m/s² on a 2 kg body is stored as 6 N.
      if (slot_) slot_->force += force * mass_;
      break;
    case ForceMode::Impulse:
      if (b) {
        b->activate(true);
        b->applyCentralImpulse(ToBt(force));
      } else {
        pendingVelocity_ += force / mass_;
      }
      break;
    case ForceMode::VelocityChange:
      if (b) {
        b->activate(true);
        b->setLinearVelocity(b->getLinearVelocity() + ToBt(force));
      } else {
        pendingVelocity_ += force;
      }
      break;
  }
}

void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
  AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                                   ForceMode mode) {
  if (isKinematic_) return;
  glm::vec3 arm = worldPoint - worldCenterOfMass();
  btRigidBody* b = BodyOf(slot_);
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: {
      glm::vec3 f = mode == ForceMode::Force ? force : force * mass_;
      if (slot_) {
        slot_->force += f;
        // A push of (0, 0, 4) at arm (1, 0, 0) gives torque (0, -4, 0).
        slot_->torque += glm::cross(arm, f);
      }
      break;
    }
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      glm::vec3 j = mode == ForceMode::Impulse ? force : force * mass_;
      if (b) {
        b->activate(true);
        b->applyImpulse(ToBt(j), ToBt(arm));
      } else {
        pendingVelocity_ += j / mass_;
      }
      break;
    }
  }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody* b = BodyOf(slot_);
  switch (mode) {
    case ForceMode::Force:
      if (slot_) slot_->torque += torque;
      break;
    case ForceMode::Acceleration:
      // Bullet keeps the inverse inertia along the body's own axes, so the torque is turned into
      // that frame, divided per axis and turned back. An inverse of 0.5 and 3 rad/s² give a torque
      // of 6; an inverse of 0 gives no torque instead of a division by zero.
      if (slot_ && b) {
        btVector3 inv = b->getInvInertiaDiagLocal();
        btVector3 local = b->getWorldTransform().getBasis().transpose() * ToBt(torque);
        btVector3 scaled(inv.x() > 0 ? local.x() / inv.x() : 0,
                         inv.y() > 0 ? local.y() / inv.y() : 0,
                         inv.z() > 0 ? local.z() / inv.z() : 0);
        slot_->torque += ToGlm(b->getWorldTransform().getBasis() * scaled);
      }
      break;
    case ForceMode::Impulse:
      if (b) {
        b->activate(true);
        b->applyTorqueImpulse(ToBt(torque));
      }
      break;
    case ForceMode::VelocityChange:
      if (b) {
        b->activate(true);
        b->setAngularVelocity(b->getAngularVelocity() + ToBt(torque));
      } else {
        pendingAngular_ += torque;
      }
      break;
  }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode) {
  AddTorque(rotation() * localTorque, mode);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius,
                                  float upwardsModifier, ForceMode mode) {
  glm::vec3 com = worldCenterOfMass();
  glm::vec3 centre = position - glm::vec3(0.f, upwardsModifier, 0.f);
  glm::vec3 d = com - centre;
  // Range and falloff use the true blast position; only the direction uses the lowered centre.
  // With radius 10 and distance 4 the falloff is 0.6, so a force of 500 becomes 300. A radius of 0
  // or less means no limit and no falloff.
  float dist = glm::length(com - position);
  if (radius > 0.f && dist > radius) return;
  float falloff = radius > 0.f ? 1.f - dist / radius : 1.f;
  float len = glm::length(d);
  // A body right on the centre has no direction to be pushed in, so it goes straight up.
  glm::vec3 dir = len > 1e-5f ? d / len : glm::vec3(0.f, 1.f, 0.f);
  // Acting at the centre of mass makes the arm zero, so the blast adds no spin.
  AddForceAtPosition(dir * (force * falloff), com, mode);
}

bool Rigidbody::IsSleeping() const {
  if (btRigidBody* b = BodyOf(slot_)) return !isKinematic_ && !b->isActive();
  return false;
}

void Rigidbody::Sleep() {
  // Velocities are cleared first so that the body does not resume its old motion when woken.
  if (btRigidBody* b = BodyOf(slot_); b && !isKinematic_) {
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = BodyOf(slot_)) b->activate(true);
}

void Rigidbody::Configure(const nlohmann::json& settings, LoadContext& ctx) {
  // Read into a copy, so mass_ changes only when the read succeeds and then gets the same floor as
  // in SetMass.
  float m = mass_;
  if (ctx.Read(settings, "mass", m)) mass_ = std::max(m, 1e-4f);
  ctx.Read(settings, "drag", drag_);
  ctx.Read(settings, "angularDrag", angularDrag_);
  ctx.Read(settings, "useGravity", useGravity_);
  ctx.Read(settings, "isKinematic", isKinematic_);
  ctx.Read(settings, "interpolate", interpolate_);
  ctx.Read(settings, "maxAngularVelocity", maxAngularVelocity_);
  glm::vec3 com(0.f);
  // Without the key the optional stays as it was, so an unset centre still comes from the slot.
  if (settings.contains("centerOfMass") && ctx.Read(settings, "centerOfMass", com))
    centerOfMass_ = com;
  // The reads above bypass the setters, so negative drag is clamped here.
  drag_ = std::max(drag_, 0.f);
  angularDrag_ = std::max(angularDrag_, 0.f);
}

void Rigidbody::OnEnable() {
  if (Physics* p = Physics::Of(world())) p->impl_->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (!slot_) return;
  if (Physics* p = Physics::Of(world())) p->impl_->RemoveBody(*this);
}

}  // namespace engine
