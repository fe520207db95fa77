/*
 * Turns a walkable object into world-space triangles, which Navigation gathers from the active
 * surfaces into one pair of arrays. A collider's mesh is used if there is one; otherwise two
 * triangles cover the box's top.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

void NavMeshSurface::CollectTriangles(std::vector<glm::vec3>& vertices,
                                      std::vector<std::uint32_t>& indices) const {
  glm::mat4 m = transform().localToWorldMatrix();
  // The arrays may already hold other surfaces, so this one's indices start after them: with 4
  // vertices present, local index 2 becomes 6.
  auto base = std::uint32_t(vertices.size());
  // Recast walks only on triangles facing up: turn any that face down.
  auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    if (n.y < 0.f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  };
  if (auto* mc = GetComponent<MeshCollider>(); mc && mc->mesh()) {
    const auto& tri = *mc->mesh();
    for (const glm::vec3& v : tri.vertices) vertices.push_back(glm::vec3(m * glm::vec4(v, 1.f)));
    for (std::size_t i = 0; i + 2 < tri.indices.size(); i += 3) {
      // A triangle naming a missing vertex is dropped, as `add` reads its corners at once.
      if (tri.indices[i] >= tri.vertices.size() || tri.indices[i + 1] >= tri.vertices.size() ||
          tri.indices[i + 2] >= tri.vertices.size())
        continue;
      add(base + tri.indices[i], base + tri.indices[i + 1], base + tri.indices[i + 2]);
    }
    return;
  }
  const glm::vec3 corners[4] = {
      {-0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
  for (const glm::vec3& c : corners) vertices.push_back(glm::vec3(m * glm::vec4(c, 1.f)));
  add(base, base + 1, base + 2);
  add(base + 1, base + 3, base + 2);
}

}  // namespace engine
