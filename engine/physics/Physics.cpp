/*
 * Keeps a Bullet world in step with the scene's bodies, colliders and wheels, and answers ray,
 * sweep and overlap queries on it. Adding a component only gives it a slot and marks the structure
 * dirty; Sync makes the Bullet objects later, before a step or a query. Step then runs the
 * sub-steps, gathers contacts, writes poses back to the transforms and sends the events last.
 * BeginFrame plans a frame's fixed steps, so that the last of them can write blended poses.
 * Bullet's user pointers hold slot addresses, so an object must leave the Bullet world before its
 * slot is emptied.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletAllocator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

// Wraps the flat vertex and index lists without copying them: Bullet keeps the raw pointers, so
// both vectors must be neither grown nor freed while the shape lives. The array is kept in mesh
// because the shape refers to it too. Three values make one entry, so 12 indices are 4 triangles
// and 12 floats are 4 vertices.
void physics_detail::ShapeBuild::MakeTriangleMesh() {
  btIndexedMesh part;
  part.m_numTriangles = int(indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = int(vertices.size() / 3);
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
  part.m_vertexStride = 3 * sizeof(btScalar);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  auto array = std::make_unique<btTriangleIndexVertexArray>();
  array->addIndexedMesh(part, PHY_INTEGER);
  shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
  mesh = std::move(array);
}

using namespace physics_detail;

namespace {

// Material of a contact side: the child shape's collider for compounds, else the object's.
ColliderSlot* SlotFromWrapper(const btCollisionObjectWrapper* w) {
  const btCollisionObject* obj = w->getCollisionObject();
  if (obj->getUserIndex() == kColliderObject)
    return static_cast<ColliderSlot*>(obj->getUserPointer());
  // A body's shape is a compound, so the wrapper holds the child that touched, and
  // Impl::BuildShape set that child's user pointer to its slot. For a collider object the wrapper
  // may hold a single mesh triangle without such a pointer, so the object's own pointer is used
  // above.
  if (obj->getUserIndex() == kBodyObject)
    return static_cast<ColliderSlot*>(w->getCollisionShape()->getUserPointer());
  return nullptr;
}

// The enum's numbers are the ranking, so the larger mode decides for both sides. With 0.6 set to
// Average and 0.2 set to Multiply, max picks Multiply and the result is 0.12; two Average sides
// would give 0.4.
float CombineValues(float a, float b, PhysicMaterial::Combine ca, PhysicMaterial::Combine cb) {
  switch (std::max(ca, cb)) {
    case PhysicMaterial::Combine::Maximum:
      return std::max(a, b);
    case PhysicMaterial::Combine::Multiply:
      return a * b;
    case PhysicMaterial::Combine::Minimum:
      return std::min(a, b);
    case PhysicMaterial::Combine::Average:
      break;
  }
  return 0.5f * (a + b);
}

// Bullet calls this when a contact point is added and one of the objects carries
// CF_CUSTOM_MATERIAL_CALLBACK. If a side has no slot or collider it returns early, and the values
// Bullet combined itself stay in the point.
bool MaterialCallback(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int, int) {
  ColliderSlot* a = SlotFromWrapper(w0);
  ColliderSlot* b = SlotFromWrapper(w1);
  if (!a || !b || !a->collider || !b->collider) return false;
  const PhysicMaterial& ma = a->collider->material();
  const PhysicMaterial& mb = b->collider->material();
  cp.m_combinedFriction =
      CombineValues(ma.dynamicFriction, mb.dynamicFriction, ma.frictionCombine, mb.frictionCombine);
  cp.m_combinedRestitution =
      CombineValues(ma.bounciness, mb.bounciness, ma.bounceCombine, mb.bounceCombine);
  return true;
}

// What the pair filter needs to know of one object; owner is the body it belongs to, null for a
// static collider.
struct PairInfo {
  int layer = 0;
  BodySlot* owner = nullptr;
  bool moving = false;
};

// A trigger on a body is a collider object with an owner, so it counts as moving but keeps the
// layer of its own object. Solid colliders on a body are covered by the body object and take that
// body's layer.
PairInfo InfoOf(const btCollisionObject* o) {
  PairInfo info;
  if (o->getUserIndex() == kBodyObject) {
    auto* b = static_cast<BodySlot*>(o->getUserPointer());
    info.layer = b->rb->sceneObject().layer();
    info.owner = b;
    info.moving = true;
  } else if (o->getUserIndex() == kColliderObject) {
    auto* c = static_cast<ColliderSlot*>(o->getUserPointer());
    info.layer = c->collider->sceneObject().layer();
    info.owner = c->body;
    info.moving = c->body != nullptr;
  }
  return info;
}

// Tells Bullet which pairs to test. Parts of one body do not meet, nor do two static objects; for
// the rest the matrix decides, so layers 3 and 8 read bit 8 of matrix[3]. It holds a pointer to
// the matrix, not a copy, so an edit counts from the next pair asked about.
struct LayerFilter : btOverlapFilterCallback {
  const unsigned* matrix;
  explicit LayerFilter(const unsigned* m) : matrix(m) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    PairInfo a = InfoOf(o0), b = InfoOf(o1);
    if (a.owner && a.owner == b.owner) return false;
    if (!a.moving && !b.moving) return false;
    return ((matrix[a.layer & 31] >> (b.layer & 31)) & 1u) != 0;
  }
};

// The collider hit by a ray or sweep, from the object and its shape info.
ColliderSlot* SlotFromHit(const btCollisionObject* obj,
                          const btCollisionWorld::LocalShapeInfo* info, int& triangle) {
  // Bullet puts a compound's child number in m_triangleIndex, so the field means a triangle for a
  // collider object and a child for a body. The number is passed on only for a mesh shape whose
  // build has triangles; otherwise the caller gets -1.
  triangle = -1;
  if (obj->getUserIndex() == kColliderObject) {
    if (info) triangle = info->m_triangleIndex;
    auto* slot = static_cast<ColliderSlot*>(obj->getUserPointer());
    if (!slot->build.triangles ||
        slot->build.shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE)
      triangle = -1;
    return slot;
  }
  if (obj->getUserIndex() == kBodyObject) {
    auto* b = static_cast<BodySlot*>(obj->getUserPointer());
    // Without shape info the first child is taken. A number outside the compound gives null, which
    // the callers treat as no hit.
    int child = info ? info->m_triangleIndex : 0;
    if (!b->compound || child < 0 || child >= b->compound->getNumChildShapes()) return nullptr;
    return static_cast<ColliderSlot*>(b->compound->getChildShape(child)->getUserPointer());
  }
  return nullptr;
}

// The layer here is that of the collider's own object, not the body's as in LayerFilter, so a mask
// can pick out single parts of a body. A collider on layer 3 passes when bit 3 is set, as in mask
// 8.
bool Accept(ColliderSlot* slot, unsigned mask, TriggerQuery triggers) {
  if (!slot || !slot->collider) return false;
  if (triggers == TriggerQuery::Ignore && slot->collider->isTrigger()) return false;
  return ((mask >> (slot->collider->sceneObject().layer() & 31)) & 1u) != 0;
}

struct RayQuery : btCollisionWorld::ClosestRayResultCallback {
  unsigned mask;
  TriggerQuery triggers;
  const Rigidbody* ignore = nullptr;
  ColliderSlot* slot = nullptr;
  int triangle = -1;
  RayQuery(const btVector3& from, const btVector3& to, unsigned m, TriggerQuery t)
      : ClosestRayResultCallback(from, to), mask(m), triggers(t) {
    // The default sub-simplex cast misses large boxes (a ground slab) now and then.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  // Objects whose every hit would be refused are not cast against at all.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A body's children may be on different layers, so a whole body is refused here only when it
    // is the ignored one; the children are checked hit by hit in addSingleResult.
    if (obj->getUserIndex() == kBodyObject)
      return !ignore || static_cast<const BodySlot*>(obj->getUserPointer())->rb != ignore;
    if (obj->getUserIndex() != kColliderObject) return true;
    auto* s = static_cast<ColliderSlot*>(obj->getUserPointer());
    return Accept(s, mask, triggers) && !(ignore && s->body && s->body->rb == ignore);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    int tri = -1;
    ColliderSlot* s = SlotFromHit(r.m_collisionObject, r.m_localShapeInfo, tri);
    // Returning the unchanged fraction keeps the ray at its present length, so a refused hit hides
    // nothing behind it.
    if (!Accept(s, mask, triggers)) return m_closestHitFraction;
    if (ignore && s->body && s->body->rb == ignore) return m_closestHitFraction;
    // Bullet reports a hit only if it is no farther than the closest so far, so the last slot and
    // triangle stored belong to the final hit.
    slot = s;
    triangle = tri;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
};

// The sweep counterpart of RayQuery, without an ignored body: mask and triggers are checked for
// each hit, and a refused one leaves the closest fraction as it was.
struct SweepQuery : btCollisionWorld::ClosestConvexResultCallback {
  unsigned mask;
  TriggerQuery triggers;
  ColliderSlot* slot = nullptr;
  int triangle = -1;
  SweepQuery(const btVector3& from, const btVector3& to, unsigned m, TriggerQuery t)
      : ClosestConvexResultCallback(from, to), mask(m), triggers(t) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    int tri = -1;
    ColliderSlot* s = SlotFromHit(r.m_hitCollisionObject, r.m_localShapeInfo, tri);
    if (!Accept(s, mask, triggers)) return m_closestHitFraction;
    slot = s;
    triangle = tri;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
};

// Gathers what touches a probe object. out may be null when only a yes or no is wanted, as in
// CheckSphere; any is set in both cases.
struct OverlapQuery : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe;
  unsigned mask;
  TriggerQuery triggers;
  std::vector<Ref<Collider>>* out;
  bool any = false;
  OverlapQuery(const btCollisionObject* p, unsigned m, TriggerQuery t,
               std::vector<Ref<Collider>>* o)
      : probe(p), mask(m), triggers(t), out(o) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Bullet also reports points that are merely near, with a positive distance; those are not
    // overlaps.
    if (cp.getDistance() > 0.f) return 0.f;
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == probe ? w1 : w0;
    ColliderSlot* s = SlotFromWrapper(other);
    if (!Accept(s, mask, triggers)) return 0.f;
    any = true;
    if (out) {
      Ref<Collider> ref(s->collider);
      // A collider can touch the probe at several points or triangles, so the search keeps it in
      // the list once.
      if (std::find(out->begin(), out->end(), ref) == out->end()) out->push_back(ref);
    }
    return 0.f;
  }
};

Rigidbody* OwnerBodyOf(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    if (auto* rb = p->GetComponent<Rigidbody>()) return rb;
  return nullptr;
}

// The centre offset is scaled, turned and then moved with the object: centre (1, 0, 0) at scale 2
// on an unturned object at (10, 0, 0) gives (12, 0, 0).
glm::vec3 ColliderWorldCenter(const Collider& c) {
  const Transform& t = c.transform();
  return t.position() + t.rotation() * (c.center() * t.lossyScale());
}

// Compares exactly. This works because the last pose is read back from the transform after each
// write; a tolerance would miss small moves made by other code.
bool SamePose(const glm::vec3& p, const glm::quat& q, const glm::vec3& p2, const glm::quat& q2) {
  return p == p2 && q == q2;
}

void ReserveNear(WheelGround& g) {
  g.objects.reserve(WheelGround::kObjects);
  g.tris.reserve(WheelGround::kTris);
}

void Reset(ColliderSlot& s) {
  s = ColliderSlot{};
}
void Reset(WheelSlot& s) {
  s = WheelSlot{};
}
// Moves the vectors out, resets the rest with a fresh BodySlot and moves the emptied vectors back.
// clear keeps their capacity, so room made by ReserveNear outlives the owner.
void Reset(BodySlot& s) {
  // The lists keep their room for the slot's next owner.
  std::vector<WheelSlot*> wheels = std::move(s.wheels);
  WheelGround ground = std::move(s.ground), near = std::move(s.near);
  s = BodySlot{};
  wheels.clear();
  s.wheels = std::move(wheels);
  for (WheelGround* g : {&ground, &near}) {
    g->objects.clear();
    g->tris.clear();
  }
  s.ground.objects = std::move(ground.objects);
  s.ground.tris = std::move(ground.tris);
  s.near.objects = std::move(near.objects);
  s.near.tris = std::move(near.tris);
}

// Takes a slot out of the world's list into the spares, emptied, for the next owner (a prop
// that breaks mid-race makes no new slot); a slot the world never held is left alone.
template <typename Slot>
void EraseSlot(std::vector<std::unique_ptr<Slot>>& slots, std::vector<std::unique_ptr<Slot>>& spare,
               const Slot* slot) {
  // The slot itself is held by a unique_ptr, so its address stays the same as it moves between the
  // lists. Reset frees its Bullet object and shape, so callers must have taken them out of the
  // dynamics world before this.
  auto it = std::find_if(slots.begin(), slots.end(), [slot](auto& p) { return p.get() == slot; });
  if (it == slots.end()) return;
  std::unique_ptr<Slot> owned = std::move(*it);
  slots.erase(it);
  Reset(*owned);
  spare.push_back(std::move(owned));
}

}  // namespace

// ---------------------------------------------------------------------------------------
Physics::Impl::Impl(World& w) : world(w) {
  // Installed before RecreateWorld makes the first Bullet objects, since a block taken from one
  // allocator must not be given back to another.
  BulletAllocator::Install();
  spareColliders.reserve(64);
  spareBodies.reserve(64);
  spareWheels.reserve(64);
  // All bits set: at the start no layer pair is ignored. The callback set below is a global of
  // Bullet's, shared by the worlds of the whole process.
  std::fill(std::begin(matrix), std::end(matrix), 0xffffffffu);
  gContactAddedCallback = &MaterialCallback;
  RecreateWorld();
}

// Objects are taken out while the Bullet world still exists. Clearing slot_ matters because a
// component may outlive this object and would otherwise keep a pointer to a freed slot.
Physics::Impl::~Impl() {
  for (auto& c : colliders) {
    if (c->inWorld) dynamics->removeCollisionObject(c->object.get());
    if (c->collider) c->collider->slot_ = nullptr;
  }
  for (auto& b : bodies) {
    if (b->inWorld) dynamics->removeRigidBody(b->body.get());
    if (b->rb) b->rb->slot_ = nullptr;
  }
  for (auto& w : wheels)
    if (w->wheel) w->wheel->slot_ = nullptr;
  dynamics.reset();
}

// Replaces the Bullet world but keeps the slots. Shapes and bodies are only marked, and the next
// Sync builds them again; the pair lists are emptied without exit events. Velocities survive,
// because the old btRigidBody stays in its slot until RebuildBody has read them.
void Physics::Impl::RecreateWorld() {
  ++edits;
  if (dynamics) {
    for (auto& c : colliders)
      if (c->inWorld) dynamics->removeCollisionObject(c->object.get()), c->inWorld = false;
    for (auto& b : bodies)
      if (b->inWorld) dynamics->removeRigidBody(b->body.get()), b->inWorld = false, b->dirty = true;
  }
  // Freed in the reverse order of their making: the world refers to the other four, and the
  // dispatcher to the configuration.
  dynamics.reset();
  solver.reset();
  broadphase.reset();
  dispatcher.reset();
  config.reset();
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                       solver.get(), config.get());
  dynamics->setGravity(ToBt(gravity));
  // With this off Bullet refreshes bounds only for active objects, so code that moves a static or
  // resting one must call updateSingleAabb, as the Pull methods do.
  dynamics->setForceUpdateAllAabbs(false);
  // Push penetrations apart without adding velocity: a landing does not bounce.
  dynamics->getSolverInfo().m_splitImpulse = 1;
  // Bullet's default of -0.04 leaves shallow overlaps to the velocity solver; with 0 the split
  // impulse handles those as well.
  dynamics->getSolverInfo().m_splitImpulsePenetrationThreshold = 0.f;
  filter = std::make_unique<LayerFilter>(matrix);
  dynamics->getPairCache()->setOverlapFilterCallback(filter.get());
  triggersNow.clear();
  triggersBefore.clear();
  contactsNow.clear();
  contactsBefore.clear();
  // Room for a busy race from the start, so the steps of a race do not grow the lists.
  for (auto* pairs : {&triggersNow, &triggersBefore, &contactsBefore}) pairs->reserve(512);
  contactsNow.reserve(512);
  events.reserve(512);
  targets.reserve(64);
  purgeOthers.reserve(64);
  rebuildChildren.reserve(32);
  spins.reserve(64);
  // Bullet's blocks for the pairs, contacts and bodies a race makes and frees as it goes.
  BulletAllocator::Reserve(std::size_t(128) * 1024);
  // A dirty shape is built anew in SyncOwnersAndShapes, which also marks its body dirty, so the
  // new world is filled from here.
  for (auto& c : colliders) c->shapeDirty = true;
  structureDirty = true;
}

ColliderSlot* Physics::Impl::SlotOf(Collider* c) {
  return c ? c->slot_ : nullptr;
}

// Shared by colliders, bodies and wheels: takes a slot from the back of the spares or makes one,
// then links slot and owner both ways through the member pointer back. An owner that has a slot
// already is left alone, so a second call changes nothing. No Bullet object is made here;
// structureDirty leaves that to Sync.
template <typename Slot, typename Owner>
void Physics::Impl::Attach(std::vector<std::unique_ptr<Slot>>& slots,
                           std::vector<std::unique_ptr<Slot>>& spare, Owner& owner,
                           Owner* Slot::*back) {
  if (owner.slot_) return;
  std::unique_ptr<Slot> slot;
  if (!spare.empty()) {
    slot = std::move(spare.back());
    spare.pop_back();
  } else {
    slot = std::make_unique<Slot>();
  }
  slot.get()->*back = &owner;
  owner.slot_ = slot.get();
  slots.push_back(std::move(slot));
  structureDirty = true;
}

void Physics::Impl::AddCollider(Collider& c) {
  Attach(colliders, spareColliders, c, &ColliderSlot::collider);
}

// PurgePairs goes first because its exit events need the collider and its slot still linked. The
// slot is emptied last, once neither the dynamics world nor a compound can reach its shape.
void Physics::Impl::RemoveCollider(Collider& c) {
  ColliderSlot* slot = c.slot_;
  if (!slot) return;
  ++edits;
  PurgePairs(slot, true);
  if (slot->inWorld) dynamics->removeCollisionObject(slot->object.get());
  if (slot->body) slot->body->dirty = true;
  c.slot_ = nullptr;
  slot->collider = nullptr;
  // The owning body's compound may still point at this shape: rebuild it before freeing.
  if (slot->body && slot->body->inWorld) {
    dynamics->removeRigidBody(slot->body->body.get());
    slot->body->inWorld = false;
    slot->body->compound.reset();
    slot->body->dirty = true;
  }
  EraseSlot(colliders, spareColliders, slot);
  structureDirty = true;
}

void Physics::Impl::AddBody(Rigidbody& rb) {
  Attach(bodies, spareBodies, rb, &BodySlot::rb);
}

// Saves the current velocities in the component, so that RebuildBody can start from them if the
// body is added again. Its colliders keep their slots but lose their owner; the next Sync gives
// them another body higher up or makes them static.
void Physics::Impl::RemoveBody(Rigidbody& rb) {
  BodySlot* slot = rb.slot_;
  if (!slot) return;
  ++edits;
  if (slot->body) {
    rb.pendingVelocity_ = ToGlm(slot->body->getLinearVelocity());
    rb.pendingAngular_ = ToGlm(slot->body->getAngularVelocity());
  }
  if (slot->inWorld) dynamics->removeRigidBody(slot->body.get());
  for (auto& c : colliders)
    if (c->body == slot) {
      if (c->inWorld) dynamics->removeCollisionObject(c->object.get()), c->inWorld = false;
      PurgePairs(c.get(), true);
      c->body = nullptr;
      // SyncOwnersAndShapes marks a shape itself only when the owner differs, and null to null
      // does not. Without this mark a mesh collider left static would keep its hull instead of
      // going back to its triangles.
      c->shapeDirty = true;
    }
  for (auto& w : wheels)
    if (w->body == slot) w->body = nullptr;
  rb.slot_ = nullptr;
  slot->rb = nullptr;
  EraseSlot(bodies, spareBodies, slot);
  structureDirty = true;
}

// Fills the spare lists ahead of time: for 2 cars with 4 wheels each there are at least 2 spare
// bodies and 8 spare wheels afterwards. Negative counts are taken as 0. The live lists get room
// too, so attaching the cars does not grow them.
void Physics::Impl::ReserveCars(int count, int wheelsEach) {
  const auto n = std::size_t(std::max(count, 0));
  const auto perBody = std::size_t(std::max(wheelsEach, 0));
  bodies.reserve(bodies.size() + n);
  wheels.reserve(wheels.size() + n * perBody);
  spareBodies.reserve(n);
  spareWheels.reserve(n * perBody);
  while (spareBodies.size() < n) spareBodies.push_back(std::make_unique<BodySlot>());
  // The spares taken first are those at the back: give them room for their wheels.
  for (std::size_t i = spareBodies.size() - n; i < spareBodies.size(); ++i) {
    spareBodies[i]->wheels.reserve(perBody);
    for (WheelGround* g : {&spareBodies[i]->ground, &spareBodies[i]->near}) ReserveNear(*g);
  }
  while (spareWheels.size() < n * perBody) spareWheels.push_back(std::make_unique<WheelSlot>());
}

void Physics::Impl::AddWheel(WheelCollider& w) {
  Attach(wheels, spareWheels, w, &WheelSlot::wheel);
}

// The body's wheels list still names this slot for now; structureDirty makes SyncWheels refill the
// list before the next step.
void Physics::Impl::RemoveWheel(WheelCollider& w) {
  auto* slot = static_cast<WheelSlot*>(w.slot_);
  if (!slot) return;
  w.slot_ = nullptr;
  EraseSlot(wheels, spareWheels, slot);
  structureDirty = true;
}

// Starts from an empty build, so a collider that gives no shape ends with built false and is
// skipped when bodies and objects are made. The user pointer set here is how contacts and hits on
// a compound's child find their slot. The scale is made positive: a mirrored object at -2 gets its
// shape at 2.
void Physics::Impl::BuildShape(ColliderSlot& slot) {
  Collider& c = *slot.collider;
  slot.build = ShapeBuild{};
  glm::vec3 scale = glm::abs(c.transform().lossyScale());
  c.BuildShape(slot.build, scale);
  if (slot.build.shape) slot.build.shape->setUserPointer(&slot);
  slot.lastScale = scale;
  slot.built = slot.build.shape != nullptr;
  slot.shapeDirty = false;
}

namespace {

// The build's offset comes last and so applies in the collider's own frame, turning with the
// object.
btTransform ColliderWorldFrame(const ColliderSlot& slot) {
  const Collider& c = *slot.collider;
  btTransform t(ToBt(c.transform().rotation()), ToBt(ColliderWorldCenter(c)));
  return t * slot.build.offset;
}

}  // namespace

// The passes run in the order of their needs: shapes first, then the bodies made of them, then the
// trigger and static objects, which read a body's transform, and the wheels last. Queries pass
// false, so they see added and removed parts but do not pull in transforms that have moved; Step
// does that.
void Physics::Impl::Sync(bool pullTransforms) {
  if (structureDirty) {
    // Cleared before the work, so a mark set while it runs is kept for the next Sync.
    structureDirty = false;
    ++edits;
    SyncOwnersAndShapes();
    for (auto& b : bodies)
      if (b->dirty) RebuildBody(*b);
    SyncOwnObjects();
    SyncWheels();
  }
  if (!pullTransforms) return;
  PullBodyTransforms();
  PullColliderTransforms();
}

// A collider that changes owner marks both bodies dirty, as both compounds change, and its shape
// too, because the shape can depend on having a body (a mesh becomes a hull).
void Physics::Impl::SyncOwnersAndShapes() {
  for (auto& up : colliders) {
    ColliderSlot& s = *up;
    Rigidbody* ownerRb = OwnerBodyOf(s.collider->sceneObject());
    // A Rigidbody without a slot counts as no body, which leaves the collider static.
    BodySlot* owner = ownerRb ? ownerRb->slot_ : nullptr;
    if (owner != s.body) {
      if (s.body) s.body->dirty = true;
      if (owner) owner->dirty = true;
      s.body = owner;
      s.shapeDirty = true;
    }
    if (s.shapeDirty) {
      // BuildShape frees the old shape, so what points at it has to go first: the collider's own
      // object, then the body in the world, then the compound listing it as a child.
      if (s.inWorld) dynamics->removeCollisionObject(s.object.get()), s.inWorld = false;
      if (s.body) {
        s.body->dirty = true;
        if (s.body->inWorld) {
          dynamics->removeRigidBody(s.body->body.get());
          s.body->inWorld = false;
        }
        s.body->compound.reset();
      }
      BuildShape(s);
    }
  }
}

// Makes a new btRigidBody around a compound of the body's solid colliders. Velocities come from
// the old Bullet body if there is one, else from the pending values. Bullet puts a body's origin
// at its centre of mass, so the children are shifted by -com and the body is placed at op + oq *
// com; Step turns this back when it writes the pose.
void Physics::Impl::RebuildBody(BodySlot& slot) {
  Rigidbody& rb = *slot.rb;
  glm::vec3 lin = rb.pendingVelocity_, ang = rb.pendingAngular_;
  if (slot.body) {
    lin = ToGlm(slot.body->getLinearVelocity());
    ang = ToGlm(slot.body->getAngularVelocity());
  }
  if (slot.inWorld) dynamics->removeRigidBody(slot.body.get()), slot.inWorld = false;
  const Transform& t = rb.transform();
  glm::vec3 op = t.position();
  glm::quat oq = t.rotation();
  glm::quat inv = glm::conjugate(oq);
  // Colliders in the object's frame.
  std::vector<RebuildChild>& children = rebuildChildren;
  children.clear();
  // Inverted bounds stand for none yet: lo.x stays above hi.x until a solid collider is added.
  btVector3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
  for (auto& cu : colliders) {
    ColliderSlot& cs = *cu;
    if (cs.body != &slot || !cs.built) continue;
    const Collider& c = *cs.collider;
    glm::vec3 lp = inv * (ColliderWorldCenter(c) - op);
    glm::quat lq = inv * c.transform().rotation();
    btTransform local = btTransform(ToBt(lq), ToBt(lp)) * cs.build.offset;
    children.push_back({&cs, local});
    // Triggers get a local pose but stay out of the bounds and the compound, so they change
    // neither the centre of mass nor the inertia.
    if (!c.isTrigger()) {
      btVector3 mn, mx;
      cs.build.shape->getAabb(local, mn, mx);
      lo.setMin(mn);
      hi.setMax(mx);
    }
  }
  // A centre set on the component wins. Otherwise it is the middle of the bounds, not weighted by
  // volume: bounds from (-1, 0, -2) to (1, 1, 2) give (0, 0.5, 0). Without a solid collider it is
  // the object's origin.
  glm::vec3 com = rb.centerOfMass_   ? *rb.centerOfMass_
                  : lo.x() <= hi.x() ? ToGlm((lo + hi) * 0.5f)
                                     : glm::vec3(0.f);
  slot.com = com;
  slot.compound = std::make_unique<btCompoundShape>(false);
  for (RebuildChild& ch : children) {
    ch.local.setOrigin(ch.local.getOrigin() - ToBt(com));
    ch.s->local = ch.local;
    if (!ch.s->collider->isTrigger())
      slot.compound->addChildShape(ch.local, ch.s->build.shape.get());
  }
  // Bullet takes mass 0 as immovable, so a kinematic body gets 0 and a dynamic one at least
  // 0.0001.
  float mass = rb.isKinematic_ ? 0.f : std::max(rb.mass_, 1e-4f);
  btVector3 inertia(0, 0, 0);
  if (mass > 0.f) {
    // An empty compound has no volume to work the inertia from, and Bullet takes zero inertia as
    // unable to turn. A tenth of the mass per axis stands in, so a mass of 10 gives 1.
    if (slot.compound->getNumChildShapes() > 0)
      slot.compound->calculateLocalInertia(mass, inertia);
    else
      inertia = btVector3(1, 1, 1) * (0.1f * mass);
  }
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, slot.compound.get(), inertia);
  info.m_linearSleepingThreshold = rb.sleepLinear_;
  info.m_angularSleepingThreshold = rb.sleepAngular_;
  info.m_startWorldTransform = btTransform(ToBt(oq), ToBt(op + oq * com));
  slot.body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *slot.body;
  body.setUserPointer(&slot);
  body.setUserIndex(kBodyObject);
  int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (rb.isKinematic_) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setActivationState(DISABLE_DEACTIVATION);
  }
  body.setCollisionFlags(flags);
  // The flag must be set before addRigidBody, which otherwise gives the body the world's gravity.
  if (!rb.useGravity_) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  dynamics->addRigidBody(&body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  if (!rb.useGravity_) body.setGravity(btVector3(0, 0, 0));
  if (!rb.isKinematic_) {
    body.setLinearVelocity(ToBt(lin));
    body.setAngularVelocity(ToBt(ang));
  }
  slot.inWorld = true;
  slot.dirty = false;
  // All the stored poses start equal, so the next pull does not take the rebuild for a move by
  // other code, and blending does not sweep in from an old place.
  slot.lastPos = slot.prevPos = slot.curPos = op;
  slot.lastRot = slot.prevRot = slot.curRot = oq;
}

// Gives a Bullet object of its own to a built collider that is static or a trigger. Solid
// colliders on a body live in its compound instead, so an object left from before is taken out.
// One already in the world is not touched.
void Physics::Impl::SyncOwnObjects() {
  for (auto& up : colliders) {
    ColliderSlot& s = *up;
    bool own = s.built && (!s.body || s.collider->isTrigger());
    if (!own) {
      if (s.inWorld) dynamics->removeCollisionObject(s.object.get()), s.inWorld = false;
      continue;
    }
    if (s.inWorld) continue;
    if (!s.object) s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.build.shape.get());
    o.setUserPointer(&s);
    o.setUserIndex(kColliderObject);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (s.collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (s.body) {
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      // A trigger on a body follows it as a kinematic object: it is placed from the body's
      // transform and the local pose found in RebuildBody, and Step places it again in each
      // sub-step.
      o.setWorldTransform(s.body->body->getWorldTransform() * s.local);
      o.setCollisionFlags(flags);
      o.setActivationState(DISABLE_DEACTIVATION);
    } else {
      flags |= btCollisionObject::CF_STATIC_OBJECT;
      o.setWorldTransform(ColliderWorldFrame(s));
      o.setCollisionFlags(flags);
      // Asleep from the start, so Bullet neither refreshes its bounds nor tests it against other
      // sleeping objects.
      o.forceActivationState(ISLAND_SLEEPING);
      s.lastPos = s.collider->transform().position();
      s.lastRot = s.collider->transform().rotation();
    }
    dynamics->addCollisionObject(&o, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    s.inWorld = true;
  }
}

void Physics::Impl::SyncWheels() {
  // The lists are filled from nothing, so a wheel that was removed or moved to another parent
  // leaves no pointer behind.
  for (auto& b : bodies) b->wheels.clear();
  for (auto& w : wheels) {
    Rigidbody* ownerRb = OwnerBodyOf(w->wheel->sceneObject());
    w->body = ownerRb ? ownerRb->slot_ : nullptr;
    if (w->body) w->body->wheels.push_back(w.get());
  }
  // A car's rays gather what is near it from its first step on without allocating.
  for (auto& b : bodies)
    if (!b->wheels.empty())
      for (WheelGround* g : {&b->ground, &b->near}) ReserveNear(*g);
  for (auto& b : bodies) WheelCollider::ShareLoad(*b);
}

// For a kinematic body the transform is a target that Step moves it to. For a dynamic one, a pose
// other than the last one written means that other code moved the object: the body is placed there
// and woken, its velocity is kept, and the previous and current poses are set alike so that
// blending does not draw the jump.
void Physics::Impl::PullBodyTransforms() {
  for (auto& b : bodies) {
    if (!b->inWorld) continue;
    Rigidbody& rb = *b->rb;
    const Transform& t = rb.transform();
    glm::vec3 p = t.position();
    glm::quat q = t.rotation();
    btRigidBody& body = *b->body;
    if (rb.isKinematic_) {
      b->kinematicPos = p;
      b->kinematicRot = q;
      b->kinematicTargetSet = true;
    } else if (!SamePose(p, q, b->lastPos, b->lastRot)) {
      btTransform tr(ToBt(q), ToBt(p + q * b->com));
      body.setWorldTransform(tr);
      body.setInterpolationWorldTransform(tr);
      body.activate(true);
      dynamics->updateSingleAabb(&body);
      b->lastPos = b->prevPos = b->curPos = p;
      b->lastRot = b->prevRot = b->curRot = q;
    }
    for (WheelSlot* w : b->wheels) {
      const Transform& wt = w->wheel->transform();
      glm::quat inv = glm::conjugate(q);
      // The mount is kept relative to the centre of mass, as the Bullet body is. On an unturned
      // body at the origin with com (0, 0.5, 0), a wheel at (1, 0, 2) with no centre offset mounts
      // at (1, -0.5, 2).
      glm::vec3 mp = inv * (wt.position() + wt.rotation() * w->wheel->center - p) - b->com;
      w->mount = btTransform(ToBt(inv * wt.rotation()), ToBt(mp));
    }
  }
}

// Handles static colliders only; triggers on bodies are moved in Step. Objects flagged isStatic
// are skipped without reading their transform, so moving one has no effect here.
void Physics::Impl::PullColliderTransforms() {
  for (auto& up : colliders) {
    ColliderSlot& s = *up;
    if (!s.inWorld || s.body || s.collider->sceneObject().isStatic()) continue;
    const Transform& t = s.collider->transform();
    glm::vec3 p = t.position();
    glm::quat q = t.rotation();
    if (SamePose(p, q, s.lastPos, s.lastRot)) continue;
    s.lastPos = p;
    s.lastRot = q;
    s.object->setWorldTransform(ColliderWorldFrame(s));
    dynamics->updateSingleAabb(s.object.get());
  }
}

// Counts the steps in which a kinematic body stayed where it was and puts it to sleep at
// kStillStepsToRest. A move sets the count to 0 and wakes it in the same step, before Step asks
// isActive.
void Physics::Impl::RestStillKinematics() {
  for (auto& b : bodies) {
    if (!b->inWorld || !b->rb->isKinematic_) continue;
    btRigidBody& body = *b->body;
    // Only a body of triggers alone (a cone, a prop's pieces before it breaks): a solid one
    // awake wakes what rests on it, and a car on show keeps its wheels turning.
    if (!b->wheels.empty() || !b->compound || b->compound->getNumChildShapes() > 0) continue;
    const bool moved = b->kinematicTargetSet &&
                       !SamePose(b->kinematicPos, b->kinematicRot, b->lastPos, b->lastRot);
    if (b->kinematicTargetSet) {
      b->lastPos = b->kinematicPos;
      b->lastRot = b->kinematicRot;
    }
    b->stillSteps = moved ? 0 : std::min(b->stillSteps + 1, kStillStepsToRest);
    // The state is forced below because Bullet's setActivationState does not leave
    // DISABLE_DEACTIVATION.
    const int want = b->stillSteps < kStillStepsToRest ? DISABLE_DEACTIVATION : ISLAND_SLEEPING;
    if (body.getActivationState() == want) continue;
    // At rest its pairs with what rests too (the road under a cone) are not tested again:
    // they keep what the last test found, as neither side has moved since.
    body.forceActivationState(want);
    // Step no longer updates these while the body sleeps, so a last speed left here would be added
    // to later impacts.
    b->preLin = b->preAng = glm::vec3(0.f);
    for (auto& c : colliders)
      if (c->body == b.get() && c->inWorld) c->object->forceActivationState(want);
  }
}

void Physics::Impl::Step(float dt) {
  Sync(true);
  ++steps;
  stepDt = dt;
  RestStillKinematics();
  int n = std::clamp(subSteps, 1, 16);
  float h = dt / float(n);
  for (int i = 0; i < n; ++i) {
    for (auto& b : bodies) {
      if (!b->inWorld) continue;
      btRigidBody& body = *b->body;
      Rigidbody& rb = *b->rb;
      if (rb.isKinematic_) {
        if (b->kinematicTargetSet && body.isActive()) {
          btTransform from = body.getWorldTransform();
          btTransform to(ToBt(b->kinematicRot), ToBt(b->kinematicPos + b->kinematicRot * b->com));
          // The share of the way still to go, so that the parts come out equal: with 4 sub-steps
          // it is 1/4, 1/3, 1/2 and 1, each a quarter of the whole, and the last one lands on the
          // target.
          float f = 1.f / float(n - i);
          btTransform step;
          step.setOrigin(from.getOrigin().lerp(to.getOrigin(), f));
          step.setRotation(from.getRotation().slerp(to.getRotation(), f));
          body.setWorldTransform(step);
          // Its speed this sub-step, for the impact speeds of what it hits.
          b->preLin = ToGlm((step.getOrigin() - from.getOrigin()) / h);
          b->preAng = glm::vec3(0.f);
        }
        continue;
      }
      // Bullet clears applied forces at the end of stepSimulation, so the stored sums are applied
      // again in each sub-step and zeroed only after the last. A sleeping body must be woken or
      // the force would do nothing.
      if (b->force != glm::vec3(0.f) || b->torque != glm::vec3(0.f)) {
        body.activate(true);
        body.applyCentralForce(ToBt(b->force));
        body.applyTorque(ToBt(b->torque));
      }
      // Taken before the solver runs, as afterwards the speed of an impact is already gone;
      // CollectContacts works out relative velocities from these.
      b->preLin = ToGlm(body.getLinearVelocity());
      b->preAng = ToGlm(body.getAngularVelocity());
      if (body.isActive()) {
        // A drag of 2 at an h of 0.005 keeps 0.99 of the speed. The clamp at 0 stops a large drag
        // from turning the motion round.
        float lin = std::max(0.f, 1.f - rb.drag_ * h);
        float ang = std::max(0.f, 1.f - rb.angularDrag_ * h);
        if (lin != 1.f) body.setLinearVelocity(body.getLinearVelocity() * lin);
        if (ang != 1.f) body.setAngularVelocity(body.getAngularVelocity() * ang);
      }
    }
    // Wheels of a sleeping body rest with it until it is driven or woken.
    for (auto& w : wheels) {
      if (!w->body || !w->body->inWorld) continue;
      btRigidBody& body = *w->body->body;
      if (!body.isActive()) {
        if (w->wheel->motorTorque == 0.f) continue;
        body.activate(true);
      }
      WheelCollider::Probe(*this, *w, h);
    }
    // Callbacks come after the wheels are probed and before their forces are applied. Those of a
    // disabled owner are skipped but stay registered.
    for (std::size_t k = 0; k < substeps.size(); ++k) {
      Component* owner = substeps[k].owner.get();
      if (owner && owner->isActiveAndEnabled()) substeps[k].fn(h);
    }
    WheelCollider::ApplyAllForces(*this, h);
    // Triggers on bodies are separate objects that Bullet does not carry along, so they are moved
    // before the step tests overlaps.
    for (auto& c : colliders)
      if (c->inWorld && c->body && c->body->inWorld) {
        c->object->setWorldTransform(c->body->body->getWorldTransform() * c->local);
      }
    // With 0 as its sub-step limit Bullet takes exactly one step of length h and carries no time
    // over; the splitting is done by this loop alone.
    dynamics->stepSimulation(h, 0, h);
    for (auto& b : bodies) {
      if (!b->inWorld || b->rb->isKinematic_) continue;
      btVector3 w = b->body->getAngularVelocity();
      float len = w.length();
      // Scales the spin down to the limit and keeps its axis: a length of 14 with a limit of 7 is
      // halved.
      if (len > b->rb->maxAngularVelocity_)
        b->body->setAngularVelocity(w * (b->rb->maxAngularVelocity_ / len));
    }
    // Gathered in each sub-step, because a short touch may be gone from the manifolds by the end
    // of the last one.
    CollectContacts();
  }
  for (auto& b : bodies) {
    b->force = glm::vec3(0.f);
    b->torque = glm::vec3(0.f);
    b->kinematicTargetSet = false;
    if (!b->inWorld || b->rb->isKinematic_) continue;
    const btTransform& tr = b->body->getWorldTransform();
    glm::quat q = glm::normalize(ToGlm(tr.getRotation()));
    // Back from the centre of mass to the object's origin, the reverse of the placing in
    // RebuildBody.
    glm::vec3 p = ToGlm(tr.getOrigin()) - q * b->com;
    b->prevPos = b->curPos;
    b->prevRot = b->curRot;
    b->curPos = p;
    b->curRot = q;
    if (p == b->lastPos && q == b->lastRot) continue;
    Transform& t = b->rb->transform();
    t.SetPositionAndRotation(p, q);
    // Read back rather than copied from p and q: a parent's transform can round the values, and
    // the exact test in PullBodyTransforms would then take the difference for a move by other
    // code.
    b->lastPos = t.position();
    b->lastRot = t.rotation();
  }
  // Events go out last, so handlers see the final poses and can add or remove parts while no
  // Bullet step is running.
  Dispatch();
}

// Turns each manifold that has points into one pair with one contact, taken from its deepest
// point. Pairs are stored in a fixed order so that the same two colliders compare equal from step
// to step.
void Physics::Impl::CollectContacts() {
  int count = dispatcher->getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    int np = m->getNumContacts();
    if (np == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    const btManifoldPoint* deepest = nullptr;
    // Distance is negative inside an overlap, so the smallest value is the deepest point.
    for (int k = 0; k < np; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      if (!deepest || pt.getDistance() < deepest->getDistance()) deepest = &pt;
    }
    bool trigger = (o0->getCollisionFlags() | o1->getCollisionFlags()) &
                   btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (trigger && deepest->getDistance() > 0.f) continue;
    btCollisionWorld::LocalShapeInfo i0{deepest->m_partId0, deepest->m_index0};
    btCollisionWorld::LocalShapeInfo i1{deepest->m_partId1, deepest->m_index1};
    int tri;
    ColliderSlot* a = SlotFromHit(o0, &i0, tri);
    ColliderSlot* b = SlotFromHit(o1, &i1, tri);
    if (!a || !b || !a->collider || !b->collider || a == b) continue;
    // A touch begins within 1 cm and lasts while the manifold keeps any point, so a body
    // resting with a little jitter does not "hit" again.
    if (!trigger && deepest->getDistance() > 0.01f) {
      // A gap of 1.5 cm starts no new touch, but a pair already touching in the last step keeps
      // going. contactsBefore is sorted, as binary_search needs.
      Pair key = a < b ? Pair{a, b} : Pair{b, a};
      if (!std::binary_search(contactsBefore.begin(), contactsBefore.end(), key)) continue;
    }
    if (trigger) {
      // The trigger goes first in the pair; when both are triggers the lower slot address does.
      if (!a->collider->isTrigger()) std::swap(a, b);
      if (b->collider->isTrigger() && b < a) std::swap(a, b);
      triggersNow.push_back({a, b});
      continue;
    }
    // Velocities before the solver acted, for the speed of the impact.
    auto velAt = [](const btCollisionObject* o, const btVector3& p) {
      if (o->getUserIndex() != kBodyObject) return btVector3(0, 0, 0);
      auto* b = static_cast<const BodySlot*>(o->getUserPointer());
      const btRigidBody& rb = *b->body;
      // A point on a turning body moves at v + w x r, with r from the centre of mass. With v (3,
      // 0, 0), w (0, 0, 2) and r (1, 0, 0) that is (3, 2, 0).
      return ToBt(b->preLin) + ToBt(b->preAng).cross(p - rb.getCenterOfMassPosition());
    };
    btVector3 p = (deepest->getPositionWorldOnA() + deepest->getPositionWorldOnB()) * 0.5f;
    glm::vec3 rel = ToGlm(velAt(o1, p) - velAt(o0, p));
    glm::vec3 nrm = ToGlm(deepest->m_normalWorldOnB);  // from b towards a
    // The normal points from b to a and rel is b's velocity minus a's, so both change sign when
    // the sides are swapped.
    if (b < a) {
      std::swap(a, b);
      rel = -rel;
      nrm = -nrm;
    }
    // The running number records which contact came first, since Dispatch sorts the list and keeps
    // the earliest of each pair.
    contactsNow.push_back({{a, b}, ToGlm(p), nrm, rel, int(contactsNow.size())});
  }
}

// Compares this step's pairs with the last step's: a new trigger pair sends an enter, a missing
// one an exit, and a new contact pair a collision. All events are listed before the first is sent,
// because handlers can change the pair lists through PurgePairs.
void Physics::Impl::Dispatch() {
  events.clear();
  std::sort(triggersNow.begin(), triggersNow.end());
  triggersNow.erase(std::unique(triggersNow.begin(), triggersNow.end()), triggersNow.end());
  for (const Pair& p : triggersNow)
    if (!std::binary_search(triggersBefore.begin(), triggersBefore.end(), p))
      events.push_back({0, Ref<Collider>(p.a->collider), Ref<Collider>(p.b->collider), {}, {}, {}});
  for (const Pair& p : triggersBefore)
    if (!std::binary_search(triggersNow.begin(), triggersNow.end(), p))
      events.push_back({1, Ref<Collider>(p.a->collider), Ref<Collider>(p.b->collider), {}, {}, {}});
  std::swap(triggersBefore, triggersNow);
  triggersNow.clear();

  // The first contact of each pair (the impact) wins; std::sort, as stable_sort allocates.
  std::sort(contactsNow.begin(), contactsNow.end(), [](const Contact& x, const Contact& y) {
    return x.pair < y.pair || (x.pair == y.pair && x.order < y.order);
  });
  // Kept as a count, not an iterator, because push_back below may move the list. The old pairs
  // stay in front for the search while the new ones are added behind them in sorted order.
  std::size_t before = contactsBefore.size();
  for (std::size_t i = 0; i < contactsNow.size(); ++i) {
    const Contact& c = contactsNow[i];
    if (i > 0 && contactsNow[i - 1].pair == c.pair) continue;
    contactsBefore.push_back(c.pair);
    if (!std::binary_search(contactsBefore.begin(), contactsBefore.begin() + long(before), c.pair))
      events.push_back({2, Ref<Collider>(c.pair.a->collider), Ref<Collider>(c.pair.b->collider),
                        c.point, c.normal, c.relVel});
  }
  // Drops the old front part, which leaves this step's pairs, sorted and without repeats, for the
  // next step.
  contactsBefore.erase(contactsBefore.begin(), contactsBefore.begin() + long(before));
  contactsNow.clear();

  for (std::size_t i = 0; i < events.size(); ++i) {
    Event e = events[i];
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    // A handler run earlier in this loop may have destroyed or disabled either collider; such a
    // pair gets no further events.
    if (!a || !b || !a->slot_ || !b->slot_) continue;
    DispatchTo(*a, *b, e, true);
    // Fetched again, as the handlers of the first side may have destroyed either of the two.
    a = e.a.get();
    b = e.b.get();
    if (!a || !b) continue;
    DispatchTo(*b, *a, e, false);
  }
}

// Sends one event to the components on self's object, or to none if that object is inactive. The
// receivers are listed as Refs first, so one destroyed by an earlier handler is found null and
// passed over.
void Physics::Impl::DispatchTo(Collider& self, Collider& other, const Event& e, bool selfIsA) {
  targets.clear();
  SceneObject& own = self.sceneObject();
  if (!own.activeInHierarchy()) return;
  for (auto& c : own.components()) targets.emplace_back(c.get());
  // A collider on a child object also reports to the components beside its body; when both are on
  // one object they are not listed twice.
  if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->sceneObject() != &own)
    for (auto& c : rb->sceneObject().components()) targets.emplace_back(c.get());
  Ref<Collider> otherRef(other);
  Collision col;
  if (e.kind == 2) {
    col.collider = otherRef;
    col.rigidbody = other.attachedRigidbody();
    col.point = e.point;
    // The event is stored as seen from a, so for b the normal and the velocity are turned round.
    // The length is the same for both.
    col.normal = selfIsA ? e.normal : -e.normal;
    col.relativeVelocity = selfIsA ? e.relVel : -e.relVel;
    col.relativeSpeed = glm::length(e.relVel);
  }
  for (std::size_t i = 0; i < targets.size(); ++i) {
    Component* c = targets[i].get();
    Collider* o = otherRef.get();
    if (!c || !o) continue;
    if (e.kind == 0)
      c->OnTriggerEnter(*o);
    else if (e.kind == 1)
      c->OnTriggerExit(*o);
    else
      c->OnCollisionEnter(col);
  }
}

// Forgets the pairs that name this slot, so no list keeps a pointer to it once it is reused. If
// asked, the colliders that shared a trigger overlap with it get their exit now, since Dispatch
// can no longer find the pair. Contacts are dropped without an event.
void Physics::Impl::PurgePairs(ColliderSlot* slot, bool notify) {
  auto involves = [slot](const Pair& p) { return p.a == slot || p.b == slot; };
  std::vector<Ref<Collider>> others;
  // Taken by swap, so a handler that removes another collider and comes back here works on a list
  // of its own.
  others.swap(purgeOthers);  // the kept buffer: removing a collider mid-race allocates nothing
  others.clear();
  for (const Pair& p : triggersBefore)
    if (involves(p)) others.emplace_back((p.a == slot ? p.b : p.a)->collider);
  std::erase_if(triggersBefore, involves);
  std::erase_if(triggersNow, involves);
  std::erase_if(contactsBefore, involves);
  std::erase_if(contactsNow, [&](const Contact& c) { return involves(c.pair); });
  if (notify && !unloading && !others.empty() && slot->collider) {
    Ref<Collider> self(slot->collider);
    for (Ref<Collider>& o : others) {
      Collider* other = o.get();
      Collider* me = self.get();
      if (!other || !me || !other->slot_) continue;
      Event e{1, self, o, {}, {}, {}};
      DispatchTo(*other, *me, e, false);
    }
  }
  others.clear();
  // A nested call may have left its own buffer in purgeOthers; the roomier of the two is kept.
  if (purgeOthers.capacity() < others.capacity()) purgeOthers.swap(others);
}

// ---------------------------------------------------------------------------------------
Physics::Physics(World& world) : impl_(std::make_unique<Impl>(world)) {}
Physics::~Physics() = default;

Physics* Physics::Of(World& world) {
  return world.GetSystem<Physics>();
}

glm::vec3 Physics::gravity() const {
  return impl_->gravity;
}
void Physics::SetGravity(const glm::vec3& g) {
  impl_->gravity = g;
  impl_->dynamics->setGravity(ToBt(g));
  // Bullet's setGravity passes the new value only to active bodies, so sleeping ones are set here.
  // They are not woken by it.
  for (auto& b : impl_->bodies)
    if (b->inWorld && b->rb->useGravity_) b->body->setGravity(ToBt(g));
}
void Physics::ReserveCars(int count, int wheelsEach) {
  impl_->ReserveCars(count, wheelsEach);
}

int Physics::subSteps() const {
  return impl_->subSteps;
}
void Physics::SetSubSteps(int n) {
  impl_->subSteps = std::clamp(n, 1, 16);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Warn("physics: layer pair {} {} out of range", a, b);
    return;
  }
  // Both rows are changed, which keeps the matrix symmetric: ignoring 3 and 5 clears bit 5 of
  // matrix[3] and bit 3 of matrix[5]. LayerFilter reads only one of them, in whichever order
  // Bullet hands it the pair.
  auto set = [&](int x, int y) {
    if (ignore)
      impl_->matrix[x] &= ~(1u << y);
    else
      impl_->matrix[x] |= (1u << y);
  };
  set(a, b);
  set(b, a);
  // Pairs already found keep their state; drop them so the broadphase asks again.
  for (auto& b2 : impl_->bodies)
    if (b2->inWorld)
      impl_->dynamics->getPairCache()->cleanProxyFromPairs(b2->body->getBroadphaseHandle(),
                                                           impl_->dispatcher.get());
}

bool Physics::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return ((impl_->matrix[a] >> b) & 1u) == 0;
}

unsigned Physics::CollisionMask(int layer) const {
  return impl_->matrix[layer & 31];
}

// Finds the closest accepted hit. A zero direction, or a maxDistance that is zero, negative or not
// a number, returns false, and hit is written only on success.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance, unsigned layerMask, TriggerQuery triggers,
                      const Rigidbody* ignore) {
  impl_->Sync(false);
  float len = glm::length(direction);
  if (len <= 0.f || !(maxDistance > 0.f)) return false;
  // An infinite length would spoil the end point, so such a ray is cut at 100000 units.
  float dist = std::isfinite(maxDistance) ? maxDistance : 1e5f;
  glm::vec3 to = origin + direction / len * dist;
  RayQuery q(ToBt(origin), ToBt(to), layerMask, triggers);
  q.ignore = ignore;
  ++impl_->raycasts;
  if (ignore && ignore->slot_ && ignore->slot_->inWorld)
    impl_->QueryRayTest(*ignore->slot_, layerMask, int(triggers), q.m_rayFromWorld, q.m_rayToWorld,
                        q);
  else
    impl_->dynamics->rayTest(q.m_rayFromWorld, q.m_rayToWorld, q);
  if (!q.hasHit() || !q.slot) return false;
  hit.point = ToGlm(q.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(q.m_hitNormalWorld));
  // The fraction runs along the normalised ray, so the length of direction does not matter: with a
  // maxDistance of 10 and a fraction of 0.25 the distance is 2.5.
  hit.distance = q.m_closestHitFraction * dist;
  hit.collider = q.slot->collider;
  hit.rigidbody = q.slot->body ? q.slot->body->rb : nullptr;
  hit.triangleIndex = q.triangle;
  return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      unsigned layerMask, TriggerQuery triggers) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

// Casts exactly from start to end, so hit.distance is measured from start; two equal points give
// no hit.
bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                       unsigned layerMask, TriggerQuery triggers) {
  glm::vec3 d = end - start;
  float len = glm::length(d);
  if (len <= 0.f) return false;
  return Raycast(start, d, hit, len, layerMask, triggers);
}

// Sweeps a sphere along the ray with the same limits and results as Raycast. hit.distance is how
// far the sphere's centre travels until it touches, not the distance from origin to the point.
bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                         RaycastHit& hit, float maxDistance, unsigned layerMask,
                         TriggerQuery triggers) {
  impl_->Sync(false);
  float len = glm::length(direction);
  if (len <= 0.f || radius <= 0.f || !(maxDistance > 0.f)) return false;
  float dist = std::isfinite(maxDistance) ? maxDistance : 1e5f;
  glm::vec3 to = origin + direction / len * dist;
  btSphereShape sphere(radius);
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  btTransform dest(btQuaternion::getIdentity(), ToBt(to));
  SweepQuery q(from.getOrigin(), dest.getOrigin(), layerMask, triggers);
  ++impl_->raycasts;
  impl_->dynamics->convexSweepTest(&sphere, from, dest, q);
  if (!q.hasHit() || !q.slot) return false;
  hit.point = ToGlm(q.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(q.m_hitNormalWorld));
  hit.distance = q.m_closestHitFraction * dist;
  hit.collider = q.slot->collider;
  hit.rigidbody = q.slot->body ? q.slot->body->rb : nullptr;
  hit.triangleIndex = q.triangle;
  return true;
}

// Tests a temporary object that is never added to the world, so it causes no contacts or events.
bool Physics::CheckSphere(const glm::vec3& position, float radius, unsigned layerMask,
                          TriggerQuery triggers) {
  impl_->Sync(false);
  if (radius <= 0.f) return false;
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  OverlapQuery q(&probe, layerMask, triggers, nullptr);
  impl_->dynamics->contactTest(&probe, q);
  return q.any;
}

// Empties out before anything else, so a radius of zero or less gives an empty list rather than an
// old one. Each collider is listed once.
int Physics::OverlapSphere(const glm::vec3& position, float radius, std::vector<Ref<Collider>>& out,
                           unsigned layerMask, TriggerQuery triggers) {
  out.clear();
  impl_->Sync(false);
  if (radius <= 0.f) return 0;
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  OverlapQuery q(&probe, layerMask, triggers, &out);
  impl_->dynamics->contactTest(&probe, q);
  return int(out.size());
}

// Entries whose owner has been destroyed are cleared out here, when a new one is added; Step only
// skips them.
void Physics::AddSubstepCallback(Component& owner, SubstepFn fn) {
  std::erase_if(impl_->substeps, [](const Impl::Substep& s) { return !s.owner; });
  impl_->substeps.push_back({Ref<Component>(owner), std::move(fn)});
}

void Physics::Simulate(float dt) {
  if (dt <= 0.f) return;
  impl_->Step(dt);
}

// Writes poses between the last two steps to the transforms and leaves the Bullet bodies where
// they are. With x going from 1 to 2, an alpha of 0.25 shows 1.25. Kinematic bodies are left out,
// as their transform is the input.
void Physics::WriteInterpolatedPoses(float alpha) {
  alpha = std::clamp(alpha, 0.f, 1.f);
  for (auto& b : impl_->bodies) {
    if (!b->inWorld || !b->rb->interpolate_ || b->rb->isKinematic_) continue;
    glm::vec3 p = glm::mix(b->prevPos, b->curPos, alpha);
    glm::quat q = glm::slerp(b->prevRot, b->curRot, alpha);
    Transform& t = b->rb->transform();
    t.SetPositionAndRotation(p, q);
    // Remembering the blended pose as the last one written keeps PullBodyTransforms from placing
    // the body at it in the next step.
    b->lastPos = t.position();
    b->lastRot = t.rotation();
  }
}

Physics::Stats Physics::stats() const {
  Stats s;
  s.bodies = int(impl_->bodies.size());
  s.colliders = int(impl_->colliders.size());
  s.wheels = int(impl_->wheels.size());
  s.raycasts = impl_->raycasts;
  s.wheelRayWalks = impl_->wheelRayWalks;
  s.queryRayWalks = impl_->queryRayWalks;
  return s;
}

// The world runs as many fixed steps as its accumulator holds (at most kMaxFixedStepsPerFrame);
// the same count is worked out here so that the drawn poses are blended right after the
// frame's last step, before any Update sees them.
void Physics::BeginFrame(World& world) {
  Impl& m = *impl_;
  double acc = m.accumulator + world.time().deltaTime();
  int steps = 0;
  // The small margin counts a sum that rounding left just short of a whole step; the tiny negative
  // rest this can leave is set to 0 below. With 2.5 steps of time in hand, 2 are planned and alpha
  // is 0.5.
  while (acc + 1e-9 >= Time::kFixedDeltaTime && steps < Time::kMaxFixedStepsPerFrame) {
    acc -= Time::kFixedDeltaTime;
    ++steps;
  }
  // Only after the step limit was reached can a whole step be left over; those are dropped and
  // just the fraction is carried on.
  if (acc >= Time::kFixedDeltaTime) acc = std::fmod(acc, double(Time::kFixedDeltaTime));
  if (acc < 0.0) acc = 0.0;
  m.accumulator = acc;
  m.plannedSteps = steps;
  m.stepsDone = 0;
  m.alpha = float(acc / Time::kFixedDeltaTime);
  // Without a step in this frame FixedStep is not there to blend, so it is done here.
  if (steps == 0) WriteInterpolatedPoses(m.alpha);
}

void Physics::FixedStep(World&, float dt) {
  Simulate(dt);
  Impl& m = *impl_;
  // Blends once, after the last planned step, so the steps before it work from poses that Step
  // wrote itself.
  if (++m.stepsDone == m.plannedSteps) WriteInterpolatedPoses(m.alpha);
}

// Nothing is left to do here, as the poses were blended in BeginFrame or FixedStep.
void Physics::AfterLateUpdate(World&) {}

// From now until the next scene is active, PurgePairs sends no exit events for the colliders being
// torn down.
void Physics::SceneUnloading(World&) {
  impl_->unloading = true;
}

// The new scene starts in a fresh Bullet world, with no pairs or contacts from the one before.
void Physics::SceneActivated(World&) {
  impl_->unloading = false;
  impl_->RecreateWorld();
}

}  // namespace engine
