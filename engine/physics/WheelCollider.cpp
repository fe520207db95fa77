#include "engine/physics/WheelCollider.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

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

// The spin after the brake's torque over the sub-step, stopping at zero.
float ApplyBrake(float omega, float brake, float h, float inertia) {
  float dec = brake * h / inertia;
  if (std::fabs(omega) <= dec) return 0.f;
  return omega - std::copysign(dec, omega);
}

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

glm::vec3 WheelCollider::PoseCentre(const glm::quat& mount) const {
  glm::vec3 up = mount * glm::vec3(0.f, 1.f, 0.f);
  float travel = std::clamp(travel_, 0.f, std::max(suspensionDistance, 0.f));
  return transform().position() + mount * center - up * travel;
}

glm::vec3 WheelCollider::worldCentre() const {
  return PoseCentre(transform().rotation());
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
  glm::quat mount = transform().rotation();
  position = PoseCentre(mount);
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

namespace {

// The tyre model's pieces, shared by the one-wheel and the four-wheel spin solves; the four-wheel
// one does the very same float operations lane by lane, so both give the same bits.
float SlipAt(float omega, float r, float vx) {
  float wr = omega * r;
  return (wr - vx) / std::max(std::max(std::fabs(vx), std::fabs(wr)), kLowSpeed);
}

// Forward force of the combined slip: each direction's slip against its own peak, one curve
// read at the total.
float TyreX(const WheelSpin& s, float sx, float sy) {
  float nx = sx / s.ex, ny = sy / s.ey;
  float nn = std::sqrt(nx * nx + ny * ny);
  if (nn < 1e-6f) return 0.f;
  return s.load * s.forward->Evaluate(nn * s.ex) * nx / nn;
}

void Tyre(const WheelSpin& s, const WheelFrictionCurve& side, float sx, float sy, float& fx,
          float& fy) {
  float nx = sx / s.ex, ny = sy / s.ey;
  float nn = std::sqrt(nx * nx + ny * ny);
  fx = fy = 0.f;
  if (nn < 1e-6f) return;
  fx = TyreX(s, sx, sy);
  fy = -s.load * side.Evaluate(nn * s.ey) * ny / nn;
}

// The road's torque on the wheel taken at the new spin: zero at the spin the sub-step ends with.
float SpinResidual(const WheelSpin& s, float omega) {
  float gx = TyreX(s, SlipAt(omega, s.r, s.vx), s.sy);
  return s.inertia * (omega - s.omega0) / s.h - s.motor + s.damping * omega + gx * s.r;
}

constexpr int kSpinIterations = 16;

void SolveSpin(WheelSpin& s) {
  float lo = s.lo, hi = s.hi;
  for (int it = 0; it < kSpinIterations; ++it) {
    float mid = 0.5f * (lo + hi);
    if (SpinResidual(s, mid) > 0.f)
      hi = mid;
    else
      lo = mid;
  }
  s.omega = 0.5f * (lo + hi);
}

#if defined(__SSE2__)
// Four wheels' solve in SSE lanes. std::max(a, b) is (a < b ? b : a), which is _mm_max_ps(b, a).
struct SpinLanes {
  __m128 r, vx, sy, ex, load, inertia, omega0, h, motor, damping;
  __m128 extValue, asySlip, asyValue;
  __m128 absVx, ny2, ext, span, rise, stiff;  // the loop's invariants, as the one-wheel code has
  __m128 lo, hi;

  explicit SpinLanes(WheelSpin* const* w) {
    auto lanes = [&](auto field) {
      return _mm_setr_ps(field(*w[0]), field(*w[1]), field(*w[2]), field(*w[3]));
    };
    const __m128 absMask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    r = lanes([](const WheelSpin& s) { return s.r; });
    vx = lanes([](const WheelSpin& s) { return s.vx; });
    sy = lanes([](const WheelSpin& s) { return s.sy; });
    ex = lanes([](const WheelSpin& s) { return s.ex; });
    const __m128 ey = lanes([](const WheelSpin& s) { return s.ey; });
    load = lanes([](const WheelSpin& s) { return s.load; });
    inertia = lanes([](const WheelSpin& s) { return s.inertia; });
    omega0 = lanes([](const WheelSpin& s) { return s.omega0; });
    h = lanes([](const WheelSpin& s) { return s.h; });
    motor = lanes([](const WheelSpin& s) { return s.motor; });
    damping = lanes([](const WheelSpin& s) { return s.damping; });
    const __m128 extSlip = lanes([](const WheelSpin& s) { return s.forward->extremumSlip; });
    extValue = lanes([](const WheelSpin& s) { return s.forward->extremumValue; });
    asySlip = lanes([](const WheelSpin& s) { return s.forward->asymptoteSlip; });
    asyValue = lanes([](const WheelSpin& s) { return s.forward->asymptoteValue; });
    const __m128 stiffness = lanes([](const WheelSpin& s) { return s.forward->stiffness; });
    absVx = _mm_and_ps(vx, absMask);
    const __m128 ny = _mm_div_ps(sy, ey);
    ny2 = _mm_mul_ps(ny, ny);
    ext = _mm_max_ps(_mm_set1_ps(1e-4f), extSlip);
    span = _mm_sub_ps(asySlip, ext);
    rise = _mm_sub_ps(asyValue, extValue);
    stiff = _mm_max_ps(_mm_setzero_ps(), stiffness);
    lo = lanes([](const WheelSpin& s) { return s.lo; });
    hi = lanes([](const WheelSpin& s) { return s.hi; });
  }

  // One bisection step: SpinResidual at the middle of each lane's bracket.
  void Step() {
    const __m128 absMask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 zero = _mm_setzero_ps();
    const __m128 two = _mm_set1_ps(2.f), three = _mm_set1_ps(3.f);
    const __m128 omega = _mm_mul_ps(_mm_set1_ps(0.5f), _mm_add_ps(lo, hi));
    // SlipAt
    const __m128 wr = _mm_mul_ps(omega, r);
    const __m128 den =
        _mm_max_ps(_mm_set1_ps(kLowSpeed), _mm_max_ps(_mm_and_ps(wr, absMask), absVx));
    const __m128 sx = _mm_div_ps(_mm_sub_ps(wr, vx), den);
    // TyreX
    const __m128 nx = _mm_div_ps(sx, ex);
    const __m128 nn = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(nx, nx), ny2));
    const __m128 slip = _mm_and_ps(_mm_mul_ps(nn, ex), absMask);
    const __m128 t1 = _mm_div_ps(slip, ext);
    const __m128 v1 = _mm_mul_ps(_mm_mul_ps(extValue, t1), _mm_sub_ps(two, t1));
    const __m128 t2 = _mm_div_ps(_mm_sub_ps(slip, ext), span);
    const __m128 smooth = _mm_mul_ps(_mm_mul_ps(t2, t2), _mm_sub_ps(three, _mm_mul_ps(two, t2)));
    const __m128 v2 = _mm_add_ps(extValue, _mm_mul_ps(rise, smooth));
    const __m128 atPeak = _mm_cmple_ps(slip, ext);
    const __m128 falling = _mm_cmplt_ps(slip, asySlip);
    __m128 value = _mm_or_ps(_mm_and_ps(falling, v2), _mm_andnot_ps(falling, asyValue));
    value = _mm_or_ps(_mm_and_ps(atPeak, v1), _mm_andnot_ps(atPeak, value));
    const __m128 mu = _mm_mul_ps(_mm_max_ps(zero, value), stiff);
    __m128 gx = _mm_div_ps(_mm_mul_ps(_mm_mul_ps(load, mu), nx), nn);
    gx = _mm_andnot_ps(_mm_cmplt_ps(nn, _mm_set1_ps(1e-6f)), gx);
    // SpinResidual
    const __m128 res = _mm_add_ps(
        _mm_add_ps(_mm_sub_ps(_mm_div_ps(_mm_mul_ps(inertia, _mm_sub_ps(omega, omega0)), h), motor),
                   _mm_mul_ps(damping, omega)),
        _mm_mul_ps(gx, r));
    const __m128 up = _mm_cmpgt_ps(res, zero);
    hi = _mm_or_ps(_mm_and_ps(up, omega), _mm_andnot_ps(up, hi));
    lo = _mm_or_ps(_mm_andnot_ps(up, omega), _mm_and_ps(up, lo));
  }

  void Store(WheelSpin* const* w) const {
    alignas(16) float out[4];
    _mm_store_ps(out, _mm_mul_ps(_mm_set1_ps(0.5f), _mm_add_ps(lo, hi)));
    for (int k = 0; k < 4; ++k) w[k]->omega = out[k];
  }
};

// Eight wheels: two sets of lanes stepped together, so one set's divisions run while the
// other's wait.
void SolveSpins8(WheelSpin* const* w) {
  SpinLanes a(w), b(w + 4);
  for (int it = 0; it < kSpinIterations; ++it) {
    a.Step();
    b.Step();
  }
  a.Store(w);
  b.Store(w + 4);
}
#endif

}  // namespace

// The wheels' tyre forces for one sub-step, in three passes: each wheel's state before its spin
// solve, the solves (four at a time), then the forces in the wheels' order. A wheel's solve reads
// only its own wheel and body, which the forces of the wheels before it leave as they were.
void WheelCollider::ApplyAllForces(Physics::Impl& impl, float h) {
  std::vector<WheelSpin>& spins = impl.spins;
  spins.clear();
  for (auto& w : impl.wheels) {
    WheelSpin s;
    s.slot = w.get();
    s.seen = w->body && w->body->inWorld && w->body->body->isActive();
    s.prepared = s.seen && PrepareForces(impl, *w, h, s);
    spins.push_back(s);
  }
#if defined(__SSE2__)
  // Eight at a time; a last short batch repeats its first wheel in the free lanes.
  WheelSpin* batch[8];
  int n = 0;
  for (WheelSpin& s : spins) {
    if (!s.prepared || s.held) continue;
    batch[n++] = &s;
    if (n == 8) {
      SolveSpins8(batch);
      n = 0;
    }
  }
  if (n > 0) {
    for (int k = n; k < 8; ++k) batch[k] = batch[0];
    SolveSpins8(batch);
  }
#else
  for (WheelSpin& s : spins)
    if (s.prepared && !s.held) SolveSpin(s);
#endif
  for (WheelSpin& s : spins) {
    WheelSlot& slot = *s.slot;
    if (!slot.body || !slot.body->inWorld || !slot.body->body->isActive()) continue;
    if (!s.seen) {
      // Woken by a wheel before it (standing on this body): worked out on its own.
      s.seen = true;
      s.prepared = PrepareForces(impl, slot, h, s);
      if (s.prepared && !s.held) SolveSpin(s);
    }
    if (!s.prepared) continue;
    FinishForces(impl, slot, h, s);
  }
}

bool WheelCollider::PrepareForces(Physics::Impl& impl, WheelSlot& slot, float h, WheelSpin& s) {
  WheelCollider& w = *slot.wheel;
  BodySlot& body = *slot.body;
  btRigidBody& rb = *body.body;
  float inertia = std::max(0.5f * w.mass * w.radius * w.radius, 0.05f);
  float brake = std::max(w.brakeTorque, 0.f);
  float omegaFree = w.omega_ + (w.motorTorque - w.wheelDampingRate * w.omega_) * h / inertia;
  if (!w.grounded_ || rb.isStaticOrKinematicObject()) {
    w.omega_ = ApplyBrake(omegaFree, brake, h, inertia);
    w.spinAngle_ = std::remainder(w.spinAngle_ + w.omega_ * h, 2.f * 3.14159265f);
    w.lastLoad_ = 0.f;
    return false;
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

  s.up = up;
  s.n = n;
  s.pc = pc;
  s.comW = comW;
  s.fwd = fwd;
  s.side = side;
  s.fs = fs;
  s.load = load;
  s.vx = vx;
  s.vy = vy;
  s.r = r;
  s.ms = ms;
  s.h = h;
  s.inertia = inertia;
  s.brake = brake;
  s.omega0 = w.omega_;
  s.motor = w.motorTorque;
  s.damping = w.wheelDampingRate;
  s.forward = &w.forwardFriction;
  s.ex = std::max(w.forwardFriction.extremumSlip, 1e-3f);
  s.ey = std::max(w.sidewaysFriction.extremumSlip, 1e-3f);
  s.sy = std::atan2(vy, std::max(std::fabs(vx), kLowSpeed));
  s.held = false;
  s.fx = s.fy = s.sx = 0.f;
  // A braked wheel that the brake can stop this sub-step holds like a locked one.
  if (brake > 0.f && std::fabs(omegaFree) <= brake * h / inertia) {
    float sx0 = -vx / std::max(std::fabs(vx), kLowSpeed);
    float fx0, fy0;
    Tyre(s, w.sidewaysFriction, sx0, s.sy, fx0, fy0);
    float cap = std::fabs(vx) * ms / h * kStopShare;
    fx0 = std::clamp(fx0, -cap, cap);
    if (std::fabs(fx0) * r <= brake) {
      s.held = true;
      s.fx = fx0;
      s.fy = fy0;
      s.sx = sx0;
    }
  }
  if (!s.held) {
    // The wheel's spin at the end of the sub-step, solved implicitly (SpinResidual): a light
    // wheel under a big torque settles at the slip where the tyre carries that torque instead
    // of overshooting it. The answer lies within the spins it starts with, runs free to and
    // rolls at.
    float roll = vx / r;
    s.lo = std::min(std::min(w.omega_, omegaFree), roll) - 0.5f;
    s.hi = std::max(std::max(w.omega_, omegaFree), roll) + 0.5f;
  }
  return true;
}

void WheelCollider::FinishForces(Physics::Impl&, WheelSlot& slot, float h, WheelSpin& s) {
  WheelCollider& w = *slot.wheel;
  btRigidBody& rb = *slot.body->body;
  float fx = s.fx, fy = s.fy, sx = s.sx;
  if (s.held) {
    w.omega_ = 0.f;
  } else {
    sx = SlipAt(s.omega, s.r, s.vx);
    Tyre(s, w.sidewaysFriction, sx, s.sy, fx, fy);
    w.omega_ = ApplyBrake(s.omega, s.brake, h, s.inertia);
  }
  float capY = std::fabs(s.vy) * s.ms / h * kStopShare;
  fy = std::clamp(fy, -capY, capY);

  glm::vec3 fSusp = s.n * s.fs;
  glm::vec3 fTyre = s.fwd * fx + s.side * fy;
  glm::vec3 tyrePoint = s.pc + s.up * w.forceAppPointDistance;
  rb.applyForce(ToBt(fSusp), ToBt(s.pc - s.comW));
  rb.applyForce(ToBt(fTyre), ToBt(tyrePoint - s.comW));
  if (w.hit_.collider) {
    if (ColliderSlot* gs = w.hit_.collider->slot_;
        gs && gs->body && gs->body->inWorld && !gs->body->rb->isKinematic()) {
      btRigidBody& ground = *gs->body->body;
      ground.activate(true);
      ground.applyForce(ToBt(-(fSusp + fTyre)), ToBt(s.pc) - ground.getCenterOfMassPosition());
    }
  }
  w.spinAngle_ = std::remainder(w.spinAngle_ + w.omega_ * h, 2.f * 3.14159265f);
  w.lastLoad_ = s.load;
  w.hit_.force = s.fs;
  w.hit_.forwardSlip = sx;
  w.hit_.sidewaysSlip = s.sy;
  w.hit_.forwardDir = s.fwd;
  w.hit_.sidewaysDir = s.side;
}

}  // namespace engine
