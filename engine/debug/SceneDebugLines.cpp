/*
 * Once per late update this looks up the DebugDraw service and, if it is enabled, pushes lines
 * into it from two sources: the physics debug walk, coloured by kind, and the paths of active
 * navigation agents. Nothing is kept between frames.
 */
#include "engine/debug/SceneDebugLines.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"

namespace engine {

namespace {

// Both contact kinds share one colour, and a value outside the enumerators falls through to it as
// well.
const glm::vec4& ColorOf(Physics::DebugKind kind) {
  switch (kind) {
    case Physics::DebugKind::StaticCollider:
      return DebugDraw::kStaticCollider;
    case Physics::DebugKind::BodyCollider:
      return DebugDraw::kBodyCollider;
    case Physics::DebugKind::Trigger:
      return DebugDraw::kTrigger;
    case Physics::DebugKind::WheelRay:
      return DebugDraw::kWheelRay;
    case Physics::DebugKind::WheelContact:
    case Physics::DebugKind::Contact:
      return DebugDraw::kContact;
  }
  return DebugDraw::kContact;
}

}  // namespace

void SceneDebugLines::AfterLateUpdate(World& world) {
  DebugDraw* draw = world.Service<DebugDraw>();
  if (!draw || !draw->enabled()) return;
  // Stays at the world origin when no active object carries the camera tag, so colliders are then
  // drawn around the origin.
  glm::vec3 focus{0.f};
  if (SceneObject* camera = world.FindWithTag("MainCamera")) focus = camera->transform().position();
  if (Physics* physics = Physics::Of(world)) {
    physics->DrawDebug([draw](const glm::vec3& a, const glm::vec3& b,
                              Physics::DebugKind kind) { draw->DrawLine(a, b, ColorOf(kind)); },
                       focus, kColliderRadius);
  }
  // Each agent's path: from where it stands through its next corners to its destination.
  world.ForEachObject([draw](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    const NavMeshAgent* agent = o.GetComponent<NavMeshAgent>();
    if (!agent || !agent->enabled() || !agent->hasPath()) return;
    // From P with corners A and B this draws P-A and A-B; the cross is drawn even if the corner
    // list is empty.
    glm::vec3 from = o.transform().position();
    for (const glm::vec3& corner : agent->pathCorners()) {
      draw->DrawLine(from, corner, DebugDraw::kNavPath);
      from = corner;
    }
    draw->DrawCross(agent->destination(), 1.f, DebugDraw::kNavPath);
  });
}

}  // namespace engine
