/*
 * Steers an agent along a Detour path corridor without moving its object. Refresh does the work:
 * it takes the shared query from Navigation, pulls the corridor to the object's position, plans a
 * path when one is wanted and none fits, and turns the next corner into a flat velocity of length
 * `speed`. SetDestination only records the wish, which the next Refresh acts on. OnEnable has to
 * run before that, since Refresh gives up while the corridor has no capacity.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"

namespace engine {

namespace {

constexpr int kCorners = NavMeshAgent::kPathCorners;

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

struct NavMeshAgent::Impl {
  // Detour's corridor may be initialised once only: a new size takes a new corridor.
  std::unique_ptr<dtPathCorridor> corridorPtr = std::make_unique<dtPathCorridor>();
  dtPathCorridor& corridor() { return *corridorPtr; }
  std::vector<dtPolyRef> path;  // search buffer, sized once
  dtQueryFilter filter;
  int capacity = 0;
  const void* mesh = nullptr;  // the mesh the corridor lives on
  bool placed = false;
  glm::vec3 plannedTo{1e30f};
  glm::vec3 lastPos{0.f};
};

NavMeshAgent::NavMeshAgent() : impl_(std::make_unique<Impl>()) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Configure(const nlohmann::json& s, LoadContext& ctx) {
  ctx.Read(s, "radius", radius);
  ctx.Read(s, "speed", speed);
  ctx.Read(s, "angularSpeed", angularSpeed);
  ctx.Read(s, "height", height);
  ctx.Read(s, "avoidancePriority", avoidancePriority);
  ctx.Read(s, "stoppingDistance", stoppingDistance);
  ctx.Read(s, "maxPathPolys", maxPathPolys);
}

void NavMeshAgent::OnEnable() {
  // The corridor keeps at most capacity - 1 polygons (Detour's own limit), so the search
  // buffer is that long and every path handed over fits.
  int capacity = std::clamp(maxPathPolys, 2, Navigation::kMaxPathPolys);
  // An unchanged size keeps the corridor across disabling and enabling; a fresh one holds no
  // polygon yet, so Refresh must place it before use.
  if (capacity != impl_->capacity) {
    impl_->corridorPtr = std::make_unique<dtPathCorridor>();
    impl_->corridorPtr->init(capacity);
    impl_->path.assign(std::size_t(capacity - 1), 0);
    impl_->capacity = capacity;
    impl_->placed = false;
  }
}

// The answer uses onMesh_ as the last Refresh left it, so before the first one it is false even
// for a good target. The path itself is planned later.
bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  destination_ = target;
  wantPath_ = true;
  Navigation* nav = Navigation::Of(world());
  if (!nav || !nav->navMesh()) return false;
  glm::vec3 on;
  glm::vec3 ext(2.f, height + 2.f, 2.f);
  return onMesh_ && nav->SamplePosition(target, ext, on);
}

void NavMeshAgent::ResetPath() {
  wantPath_ = false;
  hasPath_ = false;
  partial_ = false;
  desired_ = glm::vec3(0.f);
  impl_->plannedTo = glm::vec3(1e30f);
}

void NavMeshAgent::Update() {
  Refresh();
}

void NavMeshAgent::Refresh() {
  Impl& m = *impl_;
  Navigation* nav = Navigation::Of(world());
  auto* q = nav ? static_cast<dtNavMeshQuery*>(nav->detourQuery()) : nullptr;
  desired_ = glm::vec3(0.f);
  if (!q || m.capacity == 0) {
    onMesh_ = hasPath_ = false;
    m.placed = false;
    return;
  }
  // Polygon references mean nothing on another mesh, so the corridor is placed anew when the mesh
  // changes.
  if (m.mesh != nav->navMesh().get()) {
    m.mesh = nav->navMesh().get();
    m.placed = false;
  }
  glm::vec3 pos = transform().position();
  // Half sizes of the search box. With the default radius of 0.5 the corridor can be placed up to
  // 2 m away on either flat axis, isOnNavMesh holds up to 1.5 m, and a placed corridor is given up
  // beyond 2.5 m.
  const float ext[3] = {radius + 1.5f, height + 2.f, radius + 1.5f};
  bool replan = false;
  // A jump (a car put back on the road) starts the corridor afresh.
  if (m.placed && FlatDistance(pos, m.lastPos) > radius + 4.f) m.placed = false;
  m.lastPos = pos;
  if (m.placed) {
    m.corridor().movePosition(&pos.x, q, &m.filter);
    // The corridor could not follow (the object left the mesh): start again.
    if (FlatDistance(
            glm::vec3(m.corridor().getPos()[0], m.corridor().getPos()[1], m.corridor().getPos()[2]),
            pos) > radius + 2.f)
      m.placed = false;
  }
  if (!m.placed) {
    dtPolyRef ref = 0;
    float nearest[3];
    q->findNearestPoly(&pos.x, ext, &m.filter, &ref, nearest);
    if (!ref) {
      onMesh_ = hasPath_ = false;
      return;
    }
    m.corridor().reset(ref, nearest);
    m.placed = true;
    replan = true;
  }
  const float* cp = m.corridor().getPos();
  onMesh_ = FlatDistance(glm::vec3(cp[0], cp[1], cp[2]), pos) <= radius + 1.f;
  if (!wantPath_) {
    hasPath_ = false;
    return;
  }
  // plannedTo stays at the last planned destination, so small shifts add up: a target moving 0.4 m
  // per call slides the corridor's end at 0.4 and 0.8 and is planned anew at 1.2. A search that
  // failed is tried again on the next call, as hasPath_ is still false.
  if (replan || !hasPath_ || FlatDistance(destination_, m.plannedTo) > 1.f) {
    m.plannedTo = destination_;
    dtPolyRef target = 0;
    float targetPos[3];
    q->findNearestPoly(&destination_.x, ext, &m.filter, &target, targetPos);
    hasPath_ = false;
    partial_ = false;
    if (target) {
      int n = 0;
      dtStatus st = q->findPath(m.corridor().getFirstPoly(), target, m.corridor().getPos(),
                                targetPos, &m.filter, m.path.data(), &n, int(m.path.size()));
      if (!dtStatusFailed(st) && n > 0) {
        // The list may end short of the target, through a full buffer or a gap in the mesh; the
        // end point must then lie on the last polygon reached.
        partial_ = dtStatusDetail(st, DT_PARTIAL_RESULT) || m.path[n - 1] != target;
        if (partial_) {
          // Steer to the nearest point of the furthest polygon reached.
          float closest[3];
          if (dtStatusSucceed(q->closestPointOnPoly(m.path[n - 1], targetPos, closest, nullptr)))
            dtVcopy(targetPos, closest);
        }
        m.corridor().setCorridor(targetPos, m.path.data(), n);
        hasPath_ = true;
      }
    }
  } else if (!partial_) {
    m.corridor().moveTargetPosition(&destination_.x, q, &m.filter);
  }
  if (!hasPath_) return;

  float corners[kCorners * 3];
  unsigned char flags[kCorners];
  dtPolyRef polys[kCorners];
  int nc = m.corridor().findCorners(corners, flags, polys, kCorners, q, &m.filter);
  cornerCount_ = nc;
  if (nc == 0) {
    remaining_ = 0.f;
    return;
  }
  m.corridor().optimizePathVisibility(&corners[(nc - 1) * 3], 30.f, q, &m.filter);
  steer_ = {corners[0], corners[1], corners[2]};
  for (int i = 0; i < nc; ++i)
    corners_[std::size_t(i)] = {corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]};
  // Counts at most kCorners corners, so a longer path reads short. 3 m to the first corner and 4 m
  // on to the second give 7.
  remaining_ = FlatDistance(steer_, pos);
  for (int i = 1; i < nc; ++i)
    remaining_ +=
        FlatDistance(glm::vec3(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]),
                     glm::vec3(corners[i * 3 - 3], corners[i * 3 - 2], corners[i * 3 - 1]));
  // Arrival counts only when the path's end is the sole corner left; a bend within
  // stoppingDistance must not halt the agent.
  bool atEnd = (flags[nc - 1] & DT_STRAIGHTPATH_END) != 0 && nc == 1;
  glm::vec3 dir = steer_ - pos;
  dir.y = 0.f;
  float len = glm::length(dir);
  if (len < 1e-3f || (atEnd && len <= std::max(stoppingDistance, 0.05f))) return;
  desired_ = dir / len * speed;
}

}  // namespace engine
