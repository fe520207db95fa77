#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class World;

// The navigation module: the active scene's navigation mesh and its queries. At scene
// activation it builds the mesh from the scene's NavMeshSurface triangles unless generated
// content already handed one over (SetNavMesh, e.g. built on the loading thread).
class Navigation : public System {
 public:
  static constexpr int kMaxPathPolys = 2048;  // longest corridor an agent keeps
  static constexpr int kMaxSearchNodes = 8192;

  explicit Navigation(World& world);
  ~Navigation() override;
  static Navigation* Of(World& world);

  void SetNavMesh(std::shared_ptr<NavMesh> mesh);
  const std::shared_ptr<NavMesh>& navMesh() const { return mesh_; }
  NavMeshBuildSettings settings;

  // The closest point on the mesh within `extents` (half sizes) of `p`.
  bool SamplePosition(const glm::vec3& p, const glm::vec3& extents, glm::vec3& onMesh) const;
  // The polygon path from a to b (a dtPolyRef list), false if either end is off the mesh.
  // At most maxPolys; a longer one ends at the polygon nearest to b that fits (partial).
  bool FindPath(const glm::vec3& a, const glm::vec3& b, const glm::vec3& extents,
                std::vector<unsigned long long>& polys, bool* partial = nullptr,
                int maxPolys = kMaxPathPolys) const;
  // The Detour query (a dtNavMeshQuery*), null without a mesh.
  void* detourQuery() const;

  void SceneActivated(World& world) override;
  void SceneUnloading(World& world) override;

 private:
  World& world_;
  std::shared_ptr<NavMesh> mesh_;
  bool meshFromContent_ = false;
  struct Query;
  std::unique_ptr<Query> query_;
};

}  // namespace engine
