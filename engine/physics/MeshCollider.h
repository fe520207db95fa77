#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Triangles in object space. A static mesh collider keeps the triangles as they are (roads,
// walls, kerbs); a convex one (needed on moving bodies) uses their convex hull.
class MeshCollider : public Collider {
 public:
  struct Triangles {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
  };

  // Shares the triangle data (it is not copied). Indices out of range are dropped (logged).
  void SetMesh(std::shared_ptr<const Triangles> mesh);
  const std::shared_ptr<const Triangles>& mesh() const { return mesh_; }
  bool convex() const { return convex_; }
  void SetConvex(bool convex);

 protected:
  void BuildShape(physics_detail::ShapeBuild& out, const glm::vec3& scale) const override;
  // "vertices": [x, y, z, ...], "indices": [...], "convex": bool
  void ConfigureShape(const nlohmann::json& settings, LoadContext& ctx) override;

 private:
  std::shared_ptr<const Triangles> mesh_;
  bool convex_ = false;
};

}  // namespace engine
