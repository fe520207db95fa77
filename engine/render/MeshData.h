#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

// Vertex and index data of a mesh on the CPU. Plain data: build it on any thread (track
// builder, car generator), then hand it to a Mesh, which uploads on the main thread.
// Attributes other than positions are optional: empty means "not present" (normals are
// then computed, UVs are zero, colours are white); when present they have one entry per
// position. Triangles wind so that cross(b - a, c - a) points out of their front face
// (clockwise seen from the front in the game's left-handed axes); back faces are culled.
struct MeshData {
  // A range of `indices` drawn with one material (materials[i] of the MeshRenderer).
  struct SubMesh {
    std::uint32_t indexStart = 0;
    std::uint32_t indexCount = 0;
  };

  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colors;
  std::vector<std::uint32_t> indices;  // triangle list
  // Empty: one sub-mesh covering every index.
  std::vector<SubMesh> subMeshes;

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  SubMesh subMesh(int i) const;
  void Clear();
  Bounds ComputeBounds() const;
  // Smooth normals from the triangles (area weighted).
  void RecalculateNormals();
  // Empty when consistent, else what is wrong (attribute counts, indices out of range).
  std::string Validate() const;

  // ---- building (every helper fills normals, UVs and colours, so parts can be mixed)
  // A box of `size` centred at the origin of `transform`, flat-shaded, one colour.
  void AddBox(const glm::mat4& transform, const glm::vec3& size, const glm::vec4& color);
  // A quad from four corners in clockwise order seen from the front (a, b, c, d); UVs run
  // (0,0) at a, (1,0) at b, (1,1) at c, times uvScale.
  void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
               const glm::vec4& color, const glm::vec2& uvScale = glm::vec2(1.f));
  // Appends another mesh's triangles (into the last sub-mesh), transformed.
  void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.f));
  // Starts a new sub-mesh at the current end of `indices` (closing the previous one).
  void BeginSubMesh();

  // ---- primitives, unit sized and centred at the origin
  static MeshData Cube();
  // A flat square on XZ facing +Y, `size` metres wide, with `divisions` cells per side.
  static MeshData Plane(float size = 10.f, int divisions = 1, float uvRepeat = 1.f);
  // A 1x1 square on XY facing -Z (towards a camera looking along +Z).
  static MeshData Quad();
  static MeshData Sphere(int segments = 16, int rings = 12);
  // Radius 0.5, height 2 along Y.
  static MeshData Cylinder(int segments = 16);
};

}  // namespace engine
