#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Marks its object's surface as walkable for the scene's navigation mesh: the triangles of a
// MeshCollider on the object, or else the top face of the object's unit box (a scaled cube:
// a road slab). Read once when the scene is activated.
class NavMeshSurface : public Component {
 public:
  // Appends this surface's world-space triangles.
  void CollectTriangles(std::vector<glm::vec3>& vertices,
                        std::vector<std::uint32_t>& indices) const;
};

}  // namespace engine
