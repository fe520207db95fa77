#pragma once
// Private to engine/physics: the Bullet side of the physics world.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace engine {
class Collider;
class Rigidbody;
class WheelCollider;
class Component;
class World;
}  // namespace engine

namespace engine::physics_detail {

inline btVector3 ToBt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
  return glm::vec3(float(v.x()), float(v.y()), float(v.z()));
}
inline btQuaternion ToBt(const glm::quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat ToGlm(const btQuaternion& q) {
  return glm::quat(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
}

// What a collider builds: the shape plus whatever the shape refers to.
struct ShapeBuild {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btStridingMeshInterface> mesh;
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  btTransform offset = btTransform::getIdentity();  // shape frame inside the collider frame
  bool triangles = true;  // hits report triangle indices (a mesh the author gave)

  // Makes `shape` a static triangle mesh over `vertices` (x, y, z each) and `indices` (three
  // a triangle). The shape reads both in place: neither may change afterwards.
  void MakeTriangleMesh();
};

struct BodySlot;

// userIndex of collision objects.
enum ObjectKind { kColliderObject = 1, kBodyObject = 2 };

struct ColliderSlot {
  Collider* collider = nullptr;
  ShapeBuild build;
  bool built = false;
  bool shapeDirty = true;
  // Own collision object: static colliders and triggers (triggers on bodies follow them).
  std::unique_ptr<btCollisionObject> object;
  bool inWorld = false;
  BodySlot* body = nullptr;  // owner body (also for triggers attached to bodies)
  btTransform local =
      btTransform::getIdentity();  // collider frame in the body's centre-of-mass frame
  glm::vec3 lastPos{0.f};          // world pose the static object was placed at
  glm::quat lastRot{1.f, 0.f, 0.f, 0.f};
  glm::vec3 lastScale{1.f};
};

struct WheelSlot {
  WheelCollider* wheel = nullptr;
  BodySlot* body = nullptr;
  btTransform mount =
      btTransform::getIdentity();  // wheel frame (mounting point), body's c.o.m. frame
  glm::vec3 contactVel{0.f};
};

// One wheel's tyre forces between its state before the spin solve and the forces it applies.
struct WheelSpin {
  WheelSlot* slot = nullptr;
  bool seen = false;      // its body was awake: its spin was stepped or prepared
  bool prepared = false;  // on the ground of an awake body, with all below worked out
  bool held = false;      // braked to a stop: no spin to solve
  glm::vec3 up{0.f}, n{0.f}, pc{0.f}, comW{0.f}, fwd{0.f}, side{0.f};
  float fs = 0, load = 0, vx = 0, vy = 0, sy = 0, r = 1, ms = 1, h = 1;
  float inertia = 1, brake = 0, omega0 = 0, motor = 0, damping = 0, ex = 1, ey = 1;
  const WheelFrictionCurve* forward = nullptr;
  float fx = 0, fy = 0, sx = 0;  // a held wheel's forces and slip
  float lo = 0, hi = 0;          // the spin solve's bracket
  float omega = 0;               // and its answer
};

// What a body's wheel rays may meet during one fixed step: the objects of Bullet's resting set
// whose boxes reach the box its wheels sweep (in the broadphase's order), and the triangles of
// those that are triangle meshes near it (in the mesh tree's order). A wheel ray inside the box
// is cast against these instead of walking both trees; it meets what the walk would meet, in
// the same order, so a race is the same either way.
struct WheelGround {
  struct Object {
    btCollisionObject* object = nullptr;
    int firstTri = 0, endTri = 0;
    bool mesh = false;
    btTransform toLocal = btTransform::getIdentity();  // a mesh's world-to-mesh frame (it rests)
  };
  struct Tri {
    float v[9];
    unsigned short qmin[3], qmax[3];  // its leaf's box in the mesh tree
    int part, index;
  };
  // Room for a busy street, made when a car joins: its steps gather without allocating.
  static constexpr std::size_t kObjects = 128, kTris = 1024;
  long long step = -1;  // the fixed step it was gathered for
  bool valid = false;
  btVector3 lo{0, 0, 0}, hi{0, 0, 0};
  unsigned mask = 0;
  int triggers = 0;
  long long edits = 0;
  const void* restingHead = nullptr;  // the resting set's newest member when gathered
  std::vector<Object> objects;
  std::vector<Tri> tris;
};

struct BodySlot {
  Rigidbody* rb = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  bool inWorld = false;
  bool dirty = true;
  glm::vec3 com{0.f};  // centre of mass in the object's (unscaled) frame
  glm::vec3 lastPos{0.f};
  glm::quat lastRot{1.f, 0.f, 0.f, 0.f};
  glm::vec3 prevPos{0.f}, curPos{0.f};
  glm::quat prevRot{1.f, 0.f, 0.f, 0.f}, curRot{1.f, 0.f, 0.f, 0.f};
  glm::vec3 force{0.f}, torque{0.f};   // accumulated over the fixed step
  glm::vec3 preLin{0.f}, preAng{0.f};  // velocities before the sub-step (impact speeds)
  bool kinematicTargetSet = false;
  int stillSteps = 0;  // fixed steps a kinematic body's target has not moved (up to a cap)
  glm::vec3 kinematicPos{0.f};
  glm::quat kinematicRot{1.f, 0.f, 0.f, 0.f};
  std::vector<WheelSlot*> wheels;
  WheelGround ground;  // for its wheels' rays
  WheelGround near;    // for the queries that ignore it (rays from the car)
};

}  // namespace engine::physics_detail

namespace engine {

struct Physics::Impl {
  explicit Impl(World& w);
  ~Impl();

  // Registration from components.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void AddWheel(WheelCollider& w);
  void ReserveCars(int count, int wheelsEach);
  void RemoveWheel(WheelCollider& w);
  void MarkStructure() { structureDirty = true; }
  // Gives an owner its slot once; the owner and the slot then point at each other.
  template <typename Slot, typename Owner>
  void Attach(std::vector<std::unique_ptr<Slot>>& slots, std::vector<std::unique_ptr<Slot>>& spare,
              Owner& owner, Owner* Slot::*back);

  // Brings the Bullet world up to date with the scene (shapes, owners, moved transforms):
  // after a structure change the four Sync/Rebuild steps in order, then the pulls.
  void Sync(bool pullTransforms);
  void SyncOwnersAndShapes();  // each collider's owning body and its built shape
  void RebuildBody(
      physics_detail::BodySlot& slot);  // compound, mass, inertia and the Bullet body anew
  void SyncOwnObjects();                // static colliders and triggers as their own objects
  void SyncWheels();                    // wheels to their bodies, and the load share
  void PullBodyTransforms();            // bodies moved by the scene, and the wheel mounts
  void PullColliderTransforms();        // moved colliders without a body
  void Step(float dt);
  // Kinematic bodies of triggers alone that have not moved for a few steps rest (Bullet
  // skips their pairs with resting objects); moved, they wake at once.
  void RestStillKinematics();
  static constexpr int kStillStepsToRest = 3;
  void RecreateWorld();
  // A wheel ray of `body` from `from` to `to`, as dynamics->rayTest would cast it.
  void WheelRayTest(physics_detail::BodySlot& body, unsigned mask, const btVector3& from,
                    const btVector3& to, btCollisionWorld::RayResultCallback& ray);
  // A query ray that passes through `ignore`'s colliders, as dynamics->rayTest would cast it.
  void QueryRayTest(physics_detail::BodySlot& ignore, unsigned mask, int triggers,
                    const btVector3& from, const btVector3& to,
                    btCollisionWorld::RayResultCallback& ray);
  void GatherNear(physics_detail::WheelGround& g, const btCollisionObject* self,
                  const btVector3& lo, const btVector3& hi,
                  btCollisionWorld::RayResultCallback& filter, bool tris);
  // Casts through what `g` gathered; false (nothing cast) when `g` does not cover the ray.
  bool CastNear(const physics_detail::WheelGround& g, const btVector3& from, const btVector3& to,
                btCollisionWorld::RayResultCallback& ray);

  World& world;
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
  std::unique_ptr<btOverlapFilterCallback> filter;

  std::vector<std::unique_ptr<physics_detail::ColliderSlot>> colliders;
  std::vector<std::unique_ptr<physics_detail::BodySlot>> bodies;
  std::vector<std::unique_ptr<physics_detail::WheelSlot>> wheels;
  // Emptied slots kept for reuse.
  std::vector<std::unique_ptr<physics_detail::ColliderSlot>> spareColliders;
  std::vector<std::unique_ptr<physics_detail::BodySlot>> spareBodies;
  std::vector<std::unique_ptr<physics_detail::WheelSlot>> spareWheels;
  struct RebuildChild {
    physics_detail::ColliderSlot* s;
    btTransform local;
  };
  std::vector<RebuildChild> rebuildChildren;  // RebuildBody's list, kept between calls
  bool structureDirty = true;
  bool unloading = false;

  glm::vec3 gravity{0.f, -9.81f, 0.f};
  int subSteps = 4;
  unsigned matrix[32];
  long long raycasts = 0;
  long long steps = 0;          // fixed steps run
  float stepDt = 0.02f;         // the running step's length
  long long wheelRayWalks = 0;  // wheel rays cast by the full walk
  long long queryRayWalks = 0;  // query rays from a body cast by the full walk
  long long edits = 0;  // collision objects added or removed (gathered wheel ground goes stale)
  btAlignedObjectArray<const btDbvtNode*> rayStack;
  std::vector<physics_detail::WheelSpin> spins;  // ApplyAllForces' list, kept between calls  // the
                                                 // wheel rays' walks of the moving set
  double accumulator = 0.0;                      // game time not yet stepped, for interpolation
  int plannedSteps = 0;
  int stepsDone = 0;
  float alpha = 1.f;

  struct Substep {
    Ref<Component> owner;
    SubstepFn fn;
  };
  std::vector<Substep> substeps;

  // Overlap and contact pairs (collider slots, a < b by address for collisions; for
  // triggers `a` is the trigger).
  struct Pair {
    physics_detail::ColliderSlot* a;
    physics_detail::ColliderSlot* b;
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    bool operator<(const Pair& o) const { return a < o.a || (a == o.a && b < o.b); }
  };
  struct Contact {
    Pair pair;
    glm::vec3 point, normal;  // normal from b towards a
    glm::vec3 relVel;         // velocity of b minus a at the point
    int order;                // found in this order during the step
  };
  std::vector<Pair> triggersNow, triggersBefore;
  std::vector<Contact> contactsNow;
  std::vector<Pair> contactsBefore;
  struct Event {
    int kind;  // 0 trigger enter, 1 trigger exit, 2 collision
    Ref<Collider> a, b;
    glm::vec3 point, normal, relVel;
  };
  std::vector<Event> events;
  std::vector<Ref<Component>> targets;
  std::vector<Ref<Collider>> purgeOthers;  // PurgePairs' buffer, kept between calls

  void CollectContacts();
  void Dispatch();
  void DispatchTo(Collider& self, Collider& other, const Event& e, bool selfIsA);
  void PurgePairs(physics_detail::ColliderSlot* slot, bool notify);
  physics_detail::ColliderSlot* SlotOf(Collider* c);
  void BuildShape(physics_detail::ColliderSlot& slot);
};

}  // namespace engine
