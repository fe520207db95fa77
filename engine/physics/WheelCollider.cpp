#include "engine/physics/WheelCollider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/LoadContext.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {

// Below this speed (m/s) slips are measured against it, so they stay finite at rest.
constexpr float kLowSpeed = 1.f;
// Share of the sliding velocity at a contact that friction may remove in one sub-step.
constexpr float kStopShare = 0.5f;

struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
  const btCollisionObject* self;
  const BodySlot* owner;
  unsigned mask;
  ColliderSlot* slot = nullptr;
  WheelRay(const btVector3& a, const btVector3& b, const btCollisionObject* s, const BodySlot* o,
           unsigned m)
      : ClosestRayResultCallback(a, b), self(s), owner(o), mask(m) {
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (obj == self) return false;
    if (obj->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
    // A collider of its own on a layer the car does not meet is never ground.
    if (obj->getUserIndex() == kColliderObject) {
      auto* s = static_cast<const ColliderSlot*>(obj->getUserPointer());
      return s->collider && ((mask >> (s->collider->sceneObject().layer() & 31)) & 1u) != 0;
    }
    return true;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    ColliderSlot* s = nullptr;
    const btCollisionObject* obj = r.m_collisionObject;
    if (obj->getUserIndex() == kColliderObject) {
      s = static_cast<ColliderSlot*>(obj->getUserPointer());
    } else if (obj->getUserIndex() == kBodyObject) {
      auto* b = static_cast<BodySlot*>(obj->getUserPointer());
      int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
      if (b->compound && child >= 0 && child < b->compound->getNumChildShapes())
        s = static_cast<ColliderSlot*>(b->compound->getChildShape(child)->getUserPointer());
    }
    if (!s || !s->collider || s->collider->isTrigger() || (s->body && s->body == owner))
      return m_closestHitFraction;
    if (((mask >> (s->collider->sceneObject().layer() & 31)) & 1u) == 0)
      return m_closestHitFraction;
    slot = s;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
};

void ReadCurve(const nlohmann::json& settings, const char* key, WheelFrictionCurve& c,
               LoadContext& ctx) {
  auto it = settings.find(key);
  if (it == settings.end()) return;
  if (!it->is_object()) {
    ctx.Error(std::string(key) + " must be an object");
    return;
  }
  ctx.Read(*it, "extremumSlip", c.extremumSlip);
  ctx.Read(*it, "extremumValue", c.extremumValue);
  ctx.Read(*it, "asymptoteSlip", c.asymptoteSlip);
  ctx.Read(*it, "asymptoteValue", c.asymptoteValue);
  ctx.Read(*it, "stiffness", c.stiffness);
}

}  // namespace

WheelCollider::WheelCollider() = default;

WheelCollider::~WheelCollider() {
  if (slot_)
    if (Physics* p = Physics::Of(world())) p->impl_->RemoveWheel(*this);
}

float WheelCollider::rpm() const {
  return omega_ * 60.f / (2.f * 3.14159265f);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
  const Transform& t = transform();
  glm::quat mount = t.rotation();
  glm::vec3 up = mount * glm::vec3(0.f, 1.f, 0.f);
  float travel = std::clamp(travel_, 0.f, std::max(suspensionDistance, 0.f));
  position = t.position() + mount * center - up * travel;
  rotation = mount * glm::angleAxis(glm::radians(steerAngle), glm::vec3(0.f, 1.f, 0.f)) *
             glm::angleAxis(spinAngle_, glm::vec3(1.f, 0.f, 0.f));
}

Rigidbody* WheelCollider::attachedRigidbody() const {
  if (slot_ && slot_->body) return slot_->body->rb;
  return sceneObject().GetComponentInParent<Rigidbody>();
}

void WheelCollider::Configure(const nlohmann::json& settings, LoadContext& ctx) {
  ctx.Read(settings, "radius", radius);
  ctx.Read(settings, "mass", mass);
  ctx.Read(settings, "suspensionDistance", suspensionDistance);
  ctx.Read(settings, "forceAppPointDistance", forceAppPointDistance);
  ctx.Read(settings, "wheelDampingRate", wheelDampingRate);
  ctx.Read(settings, "center", center);
  if (auto it = settings.find("suspensionSpring"); it != settings.end()) {
    if (!it->is_object()) {
      ctx.Error("suspensionSpring must be an object");
    } else {
      ctx.Read(*it, "spring", suspensionSpring.spring);
      ctx.Read(*it, "damper", suspensionSpring.damper);
      ctx.Read(*it, "targetPosition", suspensionSpring.targetPosition);
    }
  }
  ReadCurve(settings, "forwardFriction", forwardFriction, ctx);
  ReadCurve(settings, "sidewaysFriction", sidewaysFriction, ctx);
  radius = std::max(radius, 0.01f);
  mass = std::max(mass, 0.1f);
  suspensionDistance = std::max(suspensionDistance, 0.f);
}

void WheelCollider::OnEnable() {
  if (Physics* p = Physics::Of(world())) p->impl_->AddWheel(*this);
}

void WheelCollider::OnDisable() {
  if (!slot_) return;
  if (Physics* p = Physics::Of(world())) p->impl_->RemoveWheel(*this);
  grounded_ = false;
}

// Static weight shares: the smallest set of wheel loads that carries the body's weight with
// no pitch or roll moment about the centre of mass.
void WheelCollider::ShareLoad(BodySlot& body) {
  std::size_t n = body.wheels.size();
  if (n == 0 || !body.body) return;
  float mass = body.rb->isKinematic() ? 0.f : body.rb->mass();
  btTransform t = body.body->getWorldTransform();
  btTransform inv = t.inverse();
  double a[3][3] = {};
  // A wheel's place in the body's frame (worked out twice rather than kept: no allocation).
  auto local = [&](std::size_t k) {
    glm::vec3 l = ToGlm(inv * ToBt(body.wheels[k]->wheel->transform().position()));
    return glm::vec2(l.x, l.z);
  };
  for (std::size_t k = 0; k < n; ++k) {
    glm::vec2 l = local(k);
    double row[3] = {1.0, l.x, l.y};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) a[i][j] += row[i] * row[j];
  }
  // Solve (A Aᵀ) y = (M, 0, 0) by Cramer's rule; loads are Aᵀ y.
  auto det3 = [](double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  double d = det3(a);
  double even = mass / double(n);
  for (std::size_t k = 0; k < n; ++k) {
    double share = even;
    if (std::fabs(d) > 1e-9) {
      double y[3];
      for (int c = 0; c < 3; ++c) {
        double m[3][3];
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) m[i][j] = (j == c) ? (i == 0 ? mass : 0.0) : a[i][j];
        y[c] = det3(m) / d;
      }
      glm::vec2 l = local(k);
      share = y[0] + y[1] * l.x + y[2] * l.y;
    }
    body.wheels[k]->wheel->sprungMass_ = float(std::max(share, 0.1 * even));
  }
}

void WheelCollider::Probe(Physics::Impl& impl, WheelSlot& slot, float) {
  WheelCollider& w = *slot.wheel;
  BodySlot& body = *slot.body;
  btTransform mount = body.body->getWorldTransform() * slot.mount;
  btVector3 up = mount.getBasis().getColumn(1);
  btVector3 from = mount.getOrigin();
  float reach = std::max(w.suspensionDistance, 0.f) + w.radius;
  btVector3 to = from - up * reach;
  unsigned mask = impl.matrix[body.rb->sceneObject().layer() & 31];
  WheelRay ray(from, to, body.body.get(), &body, mask);
  ++impl.raycasts;
  impl.WheelRayTest(body, mask, from, to, ray);
  if (ray.hasHit() && ray.slot) {
    float dist = ray.m_closestHitFraction * reach;
    w.travel_ = dist - w.radius;
    w.grounded_ = true;
    w.hit_.point = ToGlm(ray.m_hitPointWorld);
    w.hit_.normal = glm::normalize(ToGlm(ray.m_hitNormalWorld));
    w.hit_.collider = ray.slot->collider;
    const btRigidBody* ground = btRigidBody::upcast(ray.m_collisionObject);
    slot.contactVel = glm::vec3(0.f);
    if (ground && !ground->isStaticObject())
      slot.contactVel = ToGlm(
          ground->getVelocityInLocalPoint(ray.m_hitPointWorld - ground->getCenterOfMassPosition()));
  } else {
    w.travel_ = w.suspensionDistance;
    w.grounded_ = false;
    w.hit_.collider.reset();
    w.hit_.force = 0.f;
    w.hit_.forwardSlip = w.hit_.sidewaysSlip = 0.f;
  }
  float susp = std::max(w.suspensionDistance, 1e-4f);
  w.compression_ = std::clamp((w.suspensionDistance - w.travel_) / susp, 0.f, 1.f);
}

void WheelCollider::ApplyForces(Physics::Impl& impl, WheelSlot& slot, float h) {
  WheelCollider& w = *slot.wheel;
  BodySlot& body = *slot.body;
  btRigidBody& rb = *body.body;
  float inertia = std::max(0.5f * w.mass * w.radius * w.radius, 0.05f);
  float brake = std::max(w.brakeTorque, 0.f);
  float omegaFree = w.omega_ + (w.motorTorque - w.wheelDampingRate * w.omega_) * h / inertia;
  auto applyBrake = [&](float omega) {
    float dec = brake * h / inertia;
    if (std::fabs(omega) <= dec) return 0.f;
    return omega - std::copysign(dec, omega);
  };
  if (!w.grounded_ || rb.isStaticOrKinematicObject()) {
    w.omega_ = applyBrake(omegaFree);
    w.spinAngle_ = std::remainder(w.spinAngle_ + w.omega_ * h, 2.f * 3.14159265f);
    w.lastLoad_ = 0.f;
    return;
  }
  btTransform mount = rb.getWorldTransform() * slot.mount;
  glm::vec3 up = ToGlm(mount.getBasis().getColumn(1));
  glm::vec3 fwd0 = ToGlm(mount.getBasis().getColumn(2));
  glm::vec3 n = w.hit_.normal;
  glm::vec3 pc = w.hit_.point;
  glm::vec3 comW = ToGlm(rb.getCenterOfMassPosition());
  glm::vec3 vel = ToGlm(rb.getVelocityInLocalPoint(ToBt(pc - comW))) - slot.contactVel;

  // Suspension: spring about the rest point, the sprung weight carried there, damper.
  float susp = std::max(w.suspensionDistance, 0.f);
  float x = susp - w.travel_;
  float xdot = -glm::dot(vel, up);
  float ms = std::max(w.sprungMass_, 0.1f);
  float g = glm::length(impl.gravity);
  float upright = std::max(0.f, -glm::dot(up, impl.gravity) / std::max(g, 1e-4f));
  const JointSpring& sp = w.suspensionSpring;
  float fs = sp.spring * (x - sp.targetPosition * susp) + ms * g * upright + sp.damper * xdot;
  if (x > susp) fs += 10.f * sp.spring * (x - susp);  // bump stop
  fs = std::clamp(fs, 0.f, 60.f * ms * std::max(g, 1.f));
  float load = fs * std::max(glm::dot(n, up), 0.f);

  // Tyre frame on the ground.
  glm::vec3 fwd = glm::angleAxis(glm::radians(w.steerAngle), up) * fwd0;
  fwd -= n * glm::dot(fwd, n);
  float fl = glm::length(fwd);
  fwd = fl > 1e-5f ? fwd / fl : glm::vec3(0.f, 0.f, 1.f);
  glm::vec3 side = glm::cross(n, fwd);
  float vx = glm::dot(vel, fwd);
  float vy = glm::dot(vel, side);
  float r = w.radius;

  // Combined slip: each direction's slip against its own peak, one curve read at the total.
  const float ex = std::max(w.forwardFriction.extremumSlip, 1e-3f);
  const float ey = std::max(w.sidewaysFriction.extremumSlip, 1e-3f);
  auto tyreX = [&](float sx, float sy) {
    float nx = sx / ex, ny = sy / ey;
    float nn = std::sqrt(nx * nx + ny * ny);
    if (nn < 1e-6f) return 0.f;
    return load * w.forwardFriction.Evaluate(nn * ex) * nx / nn;
  };
  auto tyre = [&](float sx, float sy, float& fx, float& fy) {
    float nx = sx / ex, ny = sy / ey;
    float nn = std::sqrt(nx * nx + ny * ny);
    fx = fy = 0.f;
    if (nn < 1e-6f) return;
    fx = tyreX(sx, sy);
    fy = -load * w.sidewaysFriction.Evaluate(nn * ey) * ny / nn;
  };
  float sy = std::atan2(vy, std::max(std::fabs(vx), kLowSpeed));
  float fx = 0.f, fy = 0.f, sx = 0.f;
  bool held = false;
  // A braked wheel that the brake can stop this sub-step holds like a locked one.
  if (brake > 0.f && std::fabs(omegaFree) <= brake * h / inertia) {
    float sx0 = -vx / std::max(std::fabs(vx), kLowSpeed);
    float fx0, fy0;
    tyre(sx0, sy, fx0, fy0);
    float cap = std::fabs(vx) * ms / h * kStopShare;
    fx0 = std::clamp(fx0, -cap, cap);
    if (std::fabs(fx0) * r <= brake) {
      held = true;
      w.omega_ = 0.f;
      fx = fx0;
      fy = fy0;
      sx = sx0;
    }
  }
  if (!held) {
    // The wheel's spin at the end of the sub-step, solved implicitly: the road's torque on
    // the wheel is taken at the new spin, so a light wheel under a big torque settles at the
    // slip where the tyre carries that torque instead of overshooting it.
    auto slipAt = [&](float omega) {
      float wr = omega * r;
      return (wr - vx) / std::max(std::max(std::fabs(vx), std::fabs(wr)), kLowSpeed);
    };
    auto residual = [&](float omega) {  // only the forward force counts here
      float gx = tyreX(slipAt(omega), sy);
      return inertia * (omega - w.omega_) / h - w.motorTorque + w.wheelDampingRate * omega + gx * r;
    };
    float roll = vx / r;
    float lo = std::min(std::min(w.omega_, omegaFree), roll) - 0.5f;
    float hi = std::max(std::max(w.omega_, omegaFree), roll) + 0.5f;
    for (int it = 0; it < 16; ++it) {
      float mid = 0.5f * (lo + hi);
      if (residual(mid) > 0.f)
        hi = mid;
      else
        lo = mid;
    }
    float omega = 0.5f * (lo + hi);
    sx = slipAt(omega);
    tyre(sx, sy, fx, fy);
    w.omega_ = applyBrake(omega);
  }
  float capY = std::fabs(vy) * ms / h * kStopShare;
  fy = std::clamp(fy, -capY, capY);

  glm::vec3 fSusp = n * fs;
  glm::vec3 fTyre = fwd * fx + side * fy;
  glm::vec3 tyrePoint = pc + up * w.forceAppPointDistance;
  rb.applyForce(ToBt(fSusp), ToBt(pc - comW));
  rb.applyForce(ToBt(fTyre), ToBt(tyrePoint - comW));
  if (w.hit_.collider) {
    if (ColliderSlot* gs = w.hit_.collider->slot_;
        gs && gs->body && gs->body->inWorld && !gs->body->rb->isKinematic()) {
      btRigidBody& ground = *gs->body->body;
      ground.activate(true);
      ground.applyForce(ToBt(-(fSusp + fTyre)), ToBt(pc) - ground.getCenterOfMassPosition());
    }
  }
  w.spinAngle_ = std::remainder(w.spinAngle_ + w.omega_ * h, 2.f * 3.14159265f);
  w.lastLoad_ = load;
  w.hit_.force = fs;
  w.hit_.forwardSlip = sx;
  w.hit_.sidewaysSlip = sy;
  w.hit_.forwardDir = fwd;
  w.hit_.sidewaysDir = side;
}

}  // namespace engine
