#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <glm/glm.hpp>

namespace engine {

struct NavMeshBuildSettings {
  float cellSize = 0.5f;    // metres per voxel across
  float cellHeight = 0.2f;  // metres per voxel up
  float agentHeight = 1.f;
  float agentRadius = 0.5f;  // walls are kept this far away
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 40.f;  // degrees
  int tileSize = 64;           // voxels per tile side
  float regionMinSize = 4.f;   // voxels² (square root)
  float regionMergeSize = 20.f;
  float edgeMaxLen = 24.f;    // metres
  float edgeMaxError = 1.3f;  // voxels
  float detailSampleDist = 6.f;
  float detailSampleMaxError = 1.f;
};

// A navigation mesh over walkable triangles (world space), built tile by tile with Recast so
// that no tile runs into Detour's per-tile limits however long the road is. Building touches
// nothing else and may run on a worker thread; queries go through Navigation on the main
// thread.
class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Null (and `error` set) when there is nothing walkable or Recast/Detour refuse the data.
  static std::shared_ptr<NavMesh> Build(std::span<const glm::vec3> vertices,
                                        std::span<const std::uint32_t> indices,
                                        const NavMeshBuildSettings& settings, std::string* error);

  int tileCount() const;
  int polyCount() const;
  const NavMeshBuildSettings& settings() const;
  // The Detour mesh (a dtNavMesh*), for the navigation module.
  void* detourMesh() const;

 private:
  NavMesh();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
