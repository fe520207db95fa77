// Physics::DrawDebug: the physics world as lines, for the debug drawing.
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToGlm;

namespace {

// Bullet's colour argument; the kind of line sets the colour instead.
const btVector3 kNoColor(0, 0, 0);

// Passes Bullet's wire drawing on as lines of one kind.
class LineDrawer : public btIDebugDraw {
 public:
  LineDrawer(const Physics::DebugLineFn& line) : line_(line) {}
  Physics::DebugKind kind = Physics::DebugKind::StaticCollider;

  void drawLine(const btVector3& from, const btVector3& to, const btVector3&) override {
    line_(ToGlm(from), ToGlm(to), kind);
  }
  void drawContactPoint(const btVector3&, const btVector3&, btScalar, int,
                        const btVector3&) override {}
  void reportErrorWarning(const char*) override {}
  void draw3dText(const btVector3&, const char*) override {}
  void setDebugMode(int) override {}
  int getDebugMode() const override { return DBG_DrawWireframe; }

 private:
  const Physics::DebugLineFn& line_;
};

// The edges of a triangle mesh's triangles inside an area (a track mesh is large: only the
// part around the focus is drawn).
class TriangleEdges : public btTriangleCallback {
 public:
  TriangleEdges(LineDrawer& drawer, const btTransform& t) : drawer_(drawer), t_(t) {}
  void processTriangle(btVector3* v, int, int) override {
    const btVector3 a = t_ * v[0], b = t_ * v[1], c = t_ * v[2];
    drawer_.drawLine(a, b, kNoColor);
    drawer_.drawLine(b, c, kNoColor);
    drawer_.drawLine(c, a, kNoColor);
  }

 private:
  LineDrawer& drawer_;
  const btTransform& t_;
};

void DrawShape(btCollisionWorld& world, LineDrawer& drawer, const btTransform& t,
               const btCollisionShape* shape, const btVector3& focus, btScalar radius) {
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      DrawShape(world, drawer, t * compound->getChildTransform(i), compound->getChildShape(i),
                focus, radius);
    return;
  }
  if (shape->isConcave()) {
    // The focus area in the shape's own frame (an axis box around the turned sphere).
    const btVector3 local = t.invXform(focus);
    const btVector3 r(radius, radius, radius);
    const btVector3 lo = local - r, hi = local + r;
    TriangleEdges edges(drawer, t);
    static_cast<const btConcaveShape*>(shape)->processAllTriangles(&edges, lo, hi);
    return;
  }
  world.debugDrawObject(t, shape, btVector3(0, 0, 0));
}

}  // namespace

void Physics::DrawDebug(const DebugLineFn& line, const glm::vec3& focus, float radius) const {
  Impl& m = *impl_;
  if (!m.dynamics) return;
  LineDrawer drawer(line);
  btIDebugDraw* before = m.dynamics->getDebugDrawer();
  m.dynamics->setDebugDrawer(&drawer);
  const btVector3 f = ToBt(focus);
  const btScalar r = radius;
  const btCollisionObjectArray& objects = m.dynamics->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    const btCollisionObject* o = objects[i];
    btVector3 lo, hi;
    o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
    // Nearest point of the box to the focus: skip what lies beyond the radius.
    const btVector3 nearest(std::clamp(f.x(), lo.x(), hi.x()), std::clamp(f.y(), lo.y(), hi.y()),
                            std::clamp(f.z(), lo.z(), hi.z()));
    if ((nearest - f).length2() > r * r) continue;
    const bool trigger = (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    drawer.kind = trigger                          ? DebugKind::Trigger
                  : o->isStaticOrKinematicObject() ? DebugKind::StaticCollider
                                                   : DebugKind::BodyCollider;
    DrawShape(*m.dynamics, drawer, o->getWorldTransform(), o->getCollisionShape(), f, r);
  }
  m.dynamics->setDebugDrawer(before);

  // Each wheel: its ray from the mounting point down the suspension and tyre, and where it
  // meets the ground with the ground's normal.
  for (const auto& slot : m.wheels) {
    if (!slot->wheel || !slot->body || !slot->body->body) continue;
    const WheelCollider& w = *slot->wheel;
    const btTransform mount = slot->body->body->getWorldTransform() * slot->mount;
    const glm::vec3 from = ToGlm(mount.getOrigin());
    const glm::vec3 up = ToGlm(mount.getBasis().getColumn(1));
    line(from, from - up * (std::max(w.suspensionDistance, 0.f) + w.radius), DebugKind::WheelRay);
    WheelHit hit;
    if (w.GetGroundHit(hit))
      line(hit.point, hit.point + hit.normal * 0.5f, DebugKind::WheelContact);
  }
  // Contact points of the last step, with the normal.
  for (const Impl::Contact& c : m.contactsNow)
    line(c.point, c.point + c.normal * 0.6f, DebugKind::Contact);
}

}  // namespace engine
