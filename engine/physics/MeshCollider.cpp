/*
 * Turns a shared triangle list into a Bullet shape, either a convex hull or a triangle mesh kept
 * as it is. SetMesh or ConfigureShape supplies the list, and BuildShape reads it later, when the
 * physics world rebuilds the collider at its object's scale. The setters only mark the shape
 * dirty, so their change reaches the simulation at the next sync.
 */
#include "engine/physics/MeshCollider.h"

#include <nlohmann/json.hpp>

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void MeshCollider::SetMesh(std::shared_ptr<const Triangles> mesh) {
  mesh_ = std::move(mesh);
  MarkShapeDirty();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  MarkShapeDirty();
}

// An empty mesh, or a static one left with no usable triangle, leaves out.shape null; the physics
// world then counts the collider as not built and keeps it out of the simulation.
void MeshCollider::BuildShape(physics_detail::ShapeBuild& out, const glm::vec3& scale) const {
  if (!mesh_ || mesh_->vertices.empty()) return;
  const auto& v = mesh_->vertices;
  // Moving bodies cannot carry concave meshes: they use the hull.
  bool hull = convex_ || attachedRigidbody() != nullptr;
  if (hull) {
    auto shape = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update; recalcLocalAabb after the loop does it once for
    // all points.
    for (const glm::vec3& p : v) shape->addPoint(physics_detail::ToBt(p * scale), false);
    shape->recalcLocalAabb();
    out.shape = std::move(shape);
    return;
  }
  out.vertices.reserve(v.size() * 3);
  for (const glm::vec3& p : v) {
    glm::vec3 s = p * scale;
    out.vertices.insert(out.vertices.end(), {s.x, s.y, s.z});
  }
  const auto& idx = mesh_->indices;
  std::size_t dropped = 0;
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) {
      ++dropped;
      continue;
    }
    out.indices.insert(out.indices.end(), {int(idx[i]), int(idx[i + 1]), int(idx[i + 2])});
  }
  if (dropped)
    Log::Warn("physics: mesh collider on '{}' drops {} triangles with bad indices",
              sceneObject().name(), dropped);
  if (out.indices.empty()) return;
  out.MakeTriangleMesh();
}

void MeshCollider::ConfigureShape(const nlohmann::json& settings, LoadContext& ctx) {
  ctx.Read(settings, "convex", convex_);
  auto vit = settings.find("vertices");
  auto iit = settings.find("indices");
  if (vit == settings.end() && iit == settings.end()) return;
  auto tri = std::make_shared<Triangles>();
  if (vit == settings.end() || !vit->is_array() || vit->size() % 3 != 0) {
    ctx.Error("vertices must be an array of x, y, z numbers");
    return;
  }
  for (std::size_t i = 0; i < vit->size(); i += 3) {
    if (!(*vit)[i].is_number() || !(*vit)[i + 1].is_number() || !(*vit)[i + 2].is_number()) {
      ctx.Error("vertices must be numbers");
      return;
    }
    tri->vertices.emplace_back((*vit)[i].get<float>(), (*vit)[i + 1].get<float>(),
                               (*vit)[i + 2].get<float>());
  }
  if (iit != settings.end()) {
    if (!iit->is_array() || iit->size() % 3 != 0) {
      ctx.Error("indices must be an array of whole triangles");
      return;
    }
    for (const auto& n : *iit) {
      if (!n.is_number_unsigned() || n.get<std::uint64_t>() >= tri->vertices.size()) {
        ctx.Error("indices must be vertex numbers below the vertex count");
        return;
      }
      tri->indices.push_back(n.get<std::uint32_t>());
    }
  }
  // Replaced only after the checks: a bad list returns earlier and the previous mesh stays.
  // Vertices without indices also get this far and can still make a hull.
  mesh_ = std::move(tri);
}

}  // namespace engine
