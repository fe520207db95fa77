/*
 * Owns the scene's navigation mesh together with the one Detour query that agents and callers
 * share. SceneActivated gathers the surfaces, builds a mesh and passes it to SetNavMesh, which
 * starts the query; SceneUnloading drops both. The query points into the mesh, so it is released
 * first.
 */
#include "engine/nav/Navigation.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

struct Navigation::Query {
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  ~Query() {
    if (query) dtFreeNavMeshQuery(query);
  }
};

Navigation::Navigation(World& world) : world_(world) {}
Navigation::~Navigation() = default;

Navigation* Navigation::Of(World& world) {
  return world.GetSystem<Navigation>();
}

// Any mesh that comes in is flagged as content's; SceneActivated clears the flag after passing its
// own build. If the query cannot start, mesh_ is dropped too, so a later activation builds from
// the surfaces again.
void Navigation::SetNavMesh(std::shared_ptr<NavMesh> mesh) {
  query_.reset();
  mesh_ = std::move(mesh);
  meshFromContent_ = mesh_ != nullptr;
  if (!mesh_) return;
  auto q = std::make_unique<Query>();
  q->query = dtAllocNavMeshQuery();
  if (!q->query || dtStatusFailed(q->query->init(static_cast<dtNavMesh*>(mesh_->detourMesh()),
                                                 kMaxSearchNodes))) {
    Log::Error("navigation: could not start queries on the navigation mesh");
    mesh_.reset();
    return;
  }
  query_ = std::move(q);
}

// Fetch it anew for each use: SetNavMesh and SceneUnloading free the query behind this pointer.
void* Navigation::detourQuery() const {
  return query_ ? query_->query : nullptr;
}

bool Navigation::SamplePosition(const glm::vec3& p, const glm::vec3& extents,
                                glm::vec3& onMesh) const {
  if (!query_) return false;
  dtPolyRef ref = 0;
  float nearest[3];
  // Detour reports success even when the box holds no polygon, so the reference is tested as well;
  // onMesh is written only on a hit.
  if (dtStatusFailed(
          query_->query->findNearestPoly(&p.x, &extents.x, &query_->filter, &ref, nearest)) ||
      !ref)
    return false;
  onMesh = {nearest[0], nearest[1], nearest[2]};
  return true;
}

bool Navigation::FindPath(const glm::vec3& a, const glm::vec3& b, const glm::vec3& extents,
                          std::vector<unsigned long long>& polys, bool* partial,
                          int maxPolys) const {
  polys.clear();
  if (!query_ || maxPolys < 1) return false;
  dtPolyRef ra = 0, rb = 0;
  float pa[3], pb[3];
  query_->query->findNearestPoly(&a.x, &extents.x, &query_->filter, &ra, pa);
  query_->query->findNearestPoly(&b.x, &extents.x, &query_->filter, &rb, pb);
  if (!ra || !rb) return false;
  std::vector<dtPolyRef> path(std::size_t(std::min(maxPolys, kMaxPathPolys)));
  int n = 0;
  dtStatus st =
      query_->query->findPath(ra, rb, pa, pb, &query_->filter, path.data(), &n, int(path.size()));
  if (dtStatusFailed(st) || n == 0) return false;
  polys.assign(path.begin(), path.begin() + n);
  // Cut short by the length limit or by a gap, the list still counts as found; a maxPolys of 5000
  // is held to 2048. On failure `partial` keeps the caller's value.
  if (partial) *partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || path[n - 1] != rb;
  return true;
}

void Navigation::SceneUnloading(World&) {
  query_.reset();
  mesh_.reset();
  meshFromContent_ = false;
}

void Navigation::SceneActivated(World& world) {
  if (meshFromContent_ && mesh_) return;
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;
  world.ForEachObject([&](SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    if (auto* s = o.GetComponent<NavMeshSurface>()) s->CollectTriangles(vertices, indices);
  });
  if (indices.empty()) {
    SetNavMesh(nullptr);
    return;
  }
  std::string error;
  auto mesh = NavMesh::Build(vertices, indices, settings, &error);
  if (!mesh) {
    Log::Error("scene '{}': {}", world.activeSceneName(), error);
    SetNavMesh(nullptr);
    return;
  }
  SetNavMesh(std::move(mesh));
  meshFromContent_ = false;
  Log::Info("navigation: {} polygons in {} tiles", mesh_->polyCount(), mesh_->tileCount());
}

}  // namespace engine
