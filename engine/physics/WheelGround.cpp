// The wheel rays' ground, gathered once a fixed step per body (see WheelGround).
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

using namespace physics_detail;

namespace {

// The box stays this far inside what was gathered, so a ray the broadphase would only just
// reach by rounding is still covered.
constexpr btScalar kInset = 0.01f;

struct RestingCollector : btDbvt::ICollide {
  const btCollisionObject* self;
  btCollisionWorld::RayResultCallback& filter;
  std::vector<WheelGround::Object>& out;
  RestingCollector(const btCollisionObject* s, btCollisionWorld::RayResultCallback& f,
                   std::vector<WheelGround::Object>& o)
      : self(s), filter(f), out(o) {}
  void Process(const btDbvtNode* leaf) override {
    auto* proxy = static_cast<btDbvtProxy*>(leaf->data);
    auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (obj == self || !filter.needsCollision(proxy)) return;
    WheelGround::Object o;
    o.object = obj;
    out.push_back(o);
  }
};

// The triangles of `mesh` whose leaves in its tree meet the box `lo`..`hi` (mesh frame), in
// the tree's order, with their leaf boxes; false when the mesh is not one this reads.
bool GatherTris(btBvhTriangleMeshShape& mesh, const btVector3& lo, const btVector3& hi,
                std::vector<WheelGround::Tri>& out) {
  btOptimizedBvh* bvh = mesh.getOptimizedBvh();
  if (!bvh || !bvh->isQuantized()) return false;
  const btStridingMeshInterface* meshData = mesh.getMeshInterface();
  const btVector3& scale = meshData->getScaling();
  const auto& nodes = bvh->getQuantizedNodeArray();
  if (nodes.size() == 0) return true;
  const int end = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
  unsigned short qlo[3], qhi[3];
  bvh->quantizeWithClamp(qlo, lo, 0);
  bvh->quantizeWithClamp(qhi, hi, 1);
  for (int i = 0; i < end;) {
    const btQuantizedBvhNode& n = nodes[i];
    const bool overlap =
        testQuantizedAabbAgainstQuantizedAabb(qlo, qhi, n.m_quantizedAabbMin, n.m_quantizedAabbMax);
    const bool leaf = n.isLeafNode();
    if (leaf && overlap) {
      const unsigned char* vbase;
      const unsigned char* ibase;
      int nv, vstride, istride, nf;
      PHY_ScalarType vtype, itype;
      meshData->getLockedReadOnlyVertexIndexBase(&vbase, nv, vtype, vstride, &ibase, istride, nf,
                                                 itype, n.getPartId());
      if (vtype != PHY_FLOAT || itype != PHY_INTEGER) {
        meshData->unLockReadOnlyVertexBase(n.getPartId());
        return false;
      }
      const auto* idx =
          reinterpret_cast<const unsigned int*>(ibase + n.getTriangleIndex() * istride);
      WheelGround::Tri t;
      for (int j = 2; j >= 0; --j) {
        const auto* v = reinterpret_cast<const float*>(vbase + int(idx[j]) * vstride);
        t.v[j * 3 + 0] = float(v[0] * scale.getX());
        t.v[j * 3 + 1] = float(v[1] * scale.getY());
        t.v[j * 3 + 2] = float(v[2] * scale.getZ());
      }
      meshData->unLockReadOnlyVertexBase(n.getPartId());
      for (int a = 0; a < 3; ++a) {
        t.qmin[a] = n.m_quantizedAabbMin[a];
        t.qmax[a] = n.m_quantizedAabbMax[a];
      }
      t.part = n.getPartId();
      t.index = n.getTriangleIndex();
      out.push_back(t);
    }
    i += (overlap || leaf) ? 1 : n.getEscapeIndex();
  }
  return true;
}

// A hit on a triangle mesh handed on as Bullet's own mesh ray cast hands it on.
struct MeshRay : btTriangleRaycastCallback {
  btCollisionWorld::RayResultCallback& result;
  const btCollisionObject* object;
  const btTransform& frame;
  MeshRay(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& r,
          const btCollisionObject* o, const btTransform& f)
      : btTriangleRaycastCallback(from, to, r.m_flags), result(r), object(o), frame(f) {}
  btScalar reportHit(const btVector3& normal, btScalar fraction, int part, int index) override {
    btCollisionWorld::LocalShapeInfo info;
    info.m_shapePart = part;
    info.m_triangleIndex = index;
    btCollisionWorld::LocalRayResult hit(object, &info, frame.getBasis() * normal, fraction);
    return result.addSingleResult(hit, true);
  }
};

// Casts against one object as Bullet's world ray cast does once the broadphase found it.
struct SetRay : btBroadphaseRayCallback {
  btTransform fromT, toT;
  btCollisionWorld::RayResultCallback& result;
  SetRay(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& r)
      : result(r) {
    fromT.setIdentity();
    fromT.setOrigin(from);
    toT.setIdentity();
    toT.setOrigin(to);
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (result.m_closestHitFraction == btScalar(0.f)) return false;
    auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (result.needsCollision(obj->getBroadphaseHandle()))
      btCollisionWorld::rayTestSingle(fromT, toT, obj, obj->getCollisionShape(),
                                      obj->getWorldTransform(), result);
    return true;
  }
};

struct LeafTester : btDbvt::ICollide {
  btBroadphaseRayCallback& ray;
  explicit LeafTester(btBroadphaseRayCallback& r) : ray(r) {}
  void Process(const btDbvtNode* leaf) override {
    ray.process(static_cast<btDbvtProxy*>(leaf->data));
  }
};

bool Inside(const btVector3& p, const btVector3& lo, const btVector3& hi) {
  for (int i = 0; i < 3; ++i)
    if (!(p[i] >= lo[i] + kInset && p[i] <= hi[i] - kInset)) return false;
  return true;
}

}  // namespace

void Physics::Impl::GatherNear(WheelGround& g, const btCollisionObject* self, const btVector3& lo,
                               const btVector3& hi, btCollisionWorld::RayResultCallback& filter,
                               bool tris) {
  g.valid = false;
  g.objects.clear();
  g.tris.clear();
  btDbvtBroadphase* bp = broadphase.get();
  if (!bp) return;
  g.lo = lo;
  g.hi = hi;
  // The resting set only: the moving one is walked for each ray as Bullet walks it.
  RestingCollector collect(self, filter, g.objects);
  bp->m_sets[btDbvtBroadphase::FIXED_SET].collideTV(bp->m_sets[btDbvtBroadphase::FIXED_SET].m_root,
                                                    btDbvtVolume::FromMM(lo, hi), collect);
  for (WheelGround::Object& o : g.objects) {
    btCollisionShape* shape = o.object->getCollisionShape();
    if (!tris || shape->getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) continue;
    // The box in the mesh's own frame.
    const btTransform inv = o.object->getWorldTransform().inverse();
    btVector3 llo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), lhi = -llo;
    for (int c = 0; c < 8; ++c) {
      btVector3 p = inv * btVector3(c & 1 ? hi.x() : lo.x(), c & 2 ? hi.y() : lo.y(),
                                    c & 4 ? hi.z() : lo.z());
      llo.setMin(p);
      lhi.setMax(p);
    }
    const int first = int(g.tris.size());
    if (!GatherTris(*static_cast<btBvhTriangleMeshShape*>(shape), llo, lhi, g.tris)) {
      g.tris.resize(std::size_t(first));  // cast against as a whole
      continue;
    }
    o.mesh = true;
    o.toLocal = inv;
    o.firstTri = first;
    o.endTri = int(g.tris.size());
  }
  g.edits = edits;
  g.restingHead = bp->m_stageRoots[btDbvtBroadphase::STAGECOUNT];
  g.valid = true;
}

void Physics::Impl::WheelRayTest(BodySlot& body, unsigned mask, const btVector3& from,
                                 const btVector3& to, btCollisionWorld::RayResultCallback& ray) {
  WheelGround& g = body.ground;
  if ((g.step != steps || g.mask != mask || g.edits != edits) && body.body &&
      !body.wheels.empty()) {
    g.step = steps;
    g.mask = mask;
    // The wheels' rays now, grown by how far the body may carry them within the step.
    const btRigidBody& rb = *body.body;
    const btTransform& pose = rb.getWorldTransform();
    const btVector3 com = rb.getCenterOfMassPosition();
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    btScalar arm = 0;
    for (const WheelSlot* w : body.wheels) {
      btTransform mount = pose * w->mount;
      btVector3 a = mount.getOrigin();
      btVector3 b = a - mount.getBasis().getColumn(1) *
                            (std::max(w->wheel->suspensionDistance, 0.f) + w->wheel->radius);
      lo.setMin(a);
      lo.setMin(b);
      hi.setMax(a);
      hi.setMax(b);
      arm = std::max(arm, std::max((a - com).length(), (b - com).length()));
    }
    const btScalar reach =
        0.25f +
        1.5f * stepDt * (rb.getLinearVelocity().length() + rb.getAngularVelocity().length() * arm);
    GatherNear(g, body.body.get(), lo - btVector3(reach, reach, reach),
               hi + btVector3(reach, reach, reach), ray, true);
  }
  if (!CastNear(g, from, to, ray)) {
    ++wheelRayWalks;
    dynamics->rayTest(from, to, ray);
  }
}

void Physics::Impl::QueryRayTest(BodySlot& ignore, unsigned mask, int triggers,
                                 const btVector3& from, const btVector3& to,
                                 btCollisionWorld::RayResultCallback& ray) {
  WheelGround& g = ignore.near;
  if ((g.step != steps || g.mask != mask || g.triggers != triggers || g.edits != edits) &&
      ignore.body) {
    // Rays from a car (its driver's look ahead): what lies within this ray's reach of its
    // start, for the rays after it from about there.
    g.step = steps;
    g.mask = mask;
    g.triggers = triggers;
    const btScalar reach = (to - from).length() + 0.5f;
    // Meshes are cast against whole: these rays run along the road, seldom into it, and
    // gathering a wide box's triangles costs more than they save.
    GatherNear(g, ignore.body.get(), from - btVector3(reach, reach, reach),
               from + btVector3(reach, reach, reach), ray, false);
  }
  if (!CastNear(g, from, to, ray)) {
    ++queryRayWalks;
    dynamics->rayTest(from, to, ray);
  }
}

bool Physics::Impl::CastNear(const WheelGround& g, const btVector3& from, const btVector3& to,
                             btCollisionWorld::RayResultCallback& ray) {
  btDbvtBroadphase* bp = broadphase.get();
  // Anything added, removed or come to rest since, or a ray outside the box: not covered.
  if (!g.valid || !bp || g.edits != edits ||
      g.restingHead != bp->m_stageRoots[btDbvtBroadphase::STAGECOUNT] ||
      !Inside(from, g.lo, g.hi) || !Inside(to, g.lo, g.hi))
    return false;
  // The moving set first, then the resting one, as the broadphase's ray walk goes.
  SetRay cast(from, to, ray);
  LeafTester leaf(cast);
  const btVector3 none(0, 0, 0);
  const btDbvt& moving = bp->m_sets[btDbvtBroadphase::DYNAMIC_SET];
  moving.rayTestInternal(moving.m_root, from, to, cast.m_rayDirectionInverse, cast.m_signs,
                         cast.m_lambda_max, none, none, rayStack, leaf);
  for (const WheelGround::Object& o : g.objects) {
    if (ray.m_closestHitFraction == btScalar(0.f)) break;
    auto* proxy = static_cast<btDbvtProxy*>(o.object->getBroadphaseHandle());
    if (proxy->stage != btDbvtBroadphase::STAGECOUNT) continue;  // moving now: walked above
    btVector3 bounds[2] = {proxy->leaf->volume.Mins(), proxy->leaf->volume.Maxs()};
    btScalar tmin = 1.f;
    if (!btRayAabb2(from, cast.m_rayDirectionInverse, cast.m_signs, bounds, tmin, 0.f,
                    cast.m_lambda_max))
      continue;
    if (!ray.needsCollision(proxy)) continue;
    if (!o.mesh) {
      btCollisionWorld::rayTestSingle(cast.fromT, cast.toT, o.object, o.object->getCollisionShape(),
                                      o.object->getWorldTransform(), ray);
      continue;
    }
    // The mesh's tree walk for this ray (btQuantizedBvh's), over the gathered leaves.
    const btTransform& frame = o.object->getWorldTransform();
    const btVector3 lf = o.toLocal * from, lt = o.toLocal * to;
    btOptimizedBvh* bvh =
        static_cast<btBvhTriangleMeshShape*>(o.object->getCollisionShape())->getOptimizedBvh();
    btVector3 dir = lt - lf;
    dir.normalize();
    const btScalar lambda = dir.dot(lt - lf);
    for (int i = 0; i < 3; ++i)
      dir[i] = dir[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
    unsigned sign[3] = {dir[0] < 0.0, dir[1] < 0.0, dir[2] < 0.0};
    btVector3 rlo = lf, rhi = lf;
    rlo.setMin(lt);
    rhi.setMax(lt);
    unsigned short qlo[3], qhi[3];
    bvh->quantizeWithClamp(qlo, rlo, 0);
    bvh->quantizeWithClamp(qhi, rhi, 1);
    MeshRay mesh(lf, lt, ray, o.object, frame);
    mesh.m_hitFraction = ray.m_closestHitFraction;
    for (int t = o.firstTri; t < o.endTri; ++t) {
      const WheelGround::Tri& tri = g.tris[std::size_t(t)];
      if (!testQuantizedAabbAgainstQuantizedAabb(qlo, qhi, tri.qmin, tri.qmax)) continue;
      btVector3 box[2] = {bvh->unQuantize(tri.qmin), bvh->unQuantize(tri.qmax)};
      btScalar param = 1.0;
      if (!btRayAabb2(lf, dir, sign, box, param, 0.0f, lambda)) continue;
      btVector3 v[3] = {btVector3(tri.v[0], tri.v[1], tri.v[2]),
                        btVector3(tri.v[3], tri.v[4], tri.v[5]),
                        btVector3(tri.v[6], tri.v[7], tri.v[8])};
      mesh.processTriangle(v, tri.part, tri.index);
    }
  }
  return true;
}

}  // namespace engine
