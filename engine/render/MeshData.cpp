/*
 * Builds, joins and checks triangle meshes on the CPU. Boxes and the single quad are made through
 * AddQuad, while the plane, sphere and cylinder write their vertices directly. Helpers that add to
 * an existing mesh follow one order: note the old vertex count, pad missing attributes up to it,
 * append vertices and indices numbered from it, then stretch the last sub-mesh over the new
 * indices. The round shapes leave winding to PushOutward, which compares each triangle with a
 * point inside the solid.
 */
#include "engine/render/MeshData.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {
namespace {

// Writes a triangle so that its front faces away from `inside`.
void PushOutward(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                 const glm::vec3& inside) {
  // A negative dot product below means the normal points towards `inside`, and swapping two
  // corners reverses it. `inside` must lie off the triangle's plane, or the sign says nothing. The
  // reference stays valid because only `indices` grows here.
  const glm::vec3& pa = m.positions[a];
  glm::vec3 n = glm::cross(m.positions[b] - pa, m.positions[c] - pa);
  glm::vec3 centre = (pa + m.positions[b] + m.positions[c]) / 3.f;
  if (glm::dot(n, centre - inside) < 0.f) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

void FillMissing(MeshData& m, std::size_t from) {
  // Keep attribute arrays the length of positions when a helper adds to a mesh whose
  // optional arrays were empty.
  const std::size_t n = m.positions.size();
  // `from` is the vertex count before the new vertices, so this has to run before positions are
  // added. Old vertices get an upward normal, zero UVs and white.
  if (m.normals.size() < from) m.normals.resize(from, glm::vec3(0, 1, 0));
  if (m.uvs.size() < from) m.uvs.resize(from, glm::vec2(0.f));
  if (m.colors.size() < from) m.colors.resize(from, glm::vec4(1.f));
  (void)n;
}

}  // namespace

MeshData::SubMesh MeshData::subMesh(int i) const {
  // Without a list the whole mesh is one range and `i` is not looked at. Otherwise `i` must be
  // below subMeshCount(); it is not checked.
  if (subMeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
  return subMeshes[static_cast<std::size_t>(i)];
}

void MeshData::Clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  indices.clear();
  subMeshes.clear();
}

Bounds MeshData::ComputeBounds() const {
  if (positions.empty()) return {};
  // Starting from the first vertex rather than zero keeps the origin out of the box when the mesh
  // lies away from it.
  glm::vec3 lo = positions[0], hi = positions[0];
  for (const auto& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Bounds::FromMinMax(lo, hi);
}

void MeshData::RecalculateNormals() {
  normals.assign(positions.size(), glm::vec3(0.f));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // The cross product's length is twice the triangle's area, so adding it before normalising
    // gives larger triangles more weight.
    glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) {
    float len = glm::length(n);
    // Vertices used by no triangle, or whose normals cancel out, have a sum near zero; they get an
    // upward normal instead of a division by zero.
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
  }
}

// Returns the first problem found. Empty optional arrays pass, since they mean the attribute is
// not present.
std::string MeshData::Validate() const {
  const std::size_t n = positions.size();
  if (!normals.empty() && normals.size() != n)
    return fmt::format("{} normals for {} positions", normals.size(), n);
  if (!uvs.empty() && uvs.size() != n) return fmt::format("{} uvs for {} positions", uvs.size(), n);
  if (!colors.empty() && colors.size() != n)
    return fmt::format("{} colors for {} positions", colors.size(), n);
  if (indices.size() % 3 != 0)
    return fmt::format("{} indices is not a whole number of triangles", indices.size());
  for (std::size_t i = 0; i < indices.size(); ++i)
    if (indices[i] >= n) return fmt::format("index {} is {}, past {} vertices", i, indices[i], n);
  for (std::size_t i = 0; i < subMeshes.size(); ++i) {
    const auto& s = subMeshes[i];
    // Widened before adding: in 32 bits, a start of 4294967295 plus a count of 2 would wrap to 1
    // and pass the test.
    if (static_cast<std::size_t>(s.indexStart) + s.indexCount > indices.size())
      return fmt::format("sub-mesh {} runs past the {} indices", i, indices.size());
  }
  for (std::size_t i = 0; i < n; ++i)
    if (!std::isfinite(positions[i].x) || !std::isfinite(positions[i].y) ||
        !std::isfinite(positions[i].z))
      return fmt::format("position {} is not finite", i);
  return {};
}

void MeshData::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                       const glm::vec3& d, const glm::vec4& color, const glm::vec2& uvScale) {
  const auto base = static_cast<std::uint32_t>(positions.size());
  FillMissing(*this, base);
  // One flat normal for all four corners, taken from a, b and c; d is expected to lie in their
  // plane.
  glm::vec3 n = glm::cross(b - a, c - a);
  float len = glm::length(n);
  n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
  positions.insert(positions.end(), {a, b, c, d});
  normals.insert(normals.end(), {n, n, n, n});
  uvs.insert(uvs.end(),
             {glm::vec2(0, 0), glm::vec2(uvScale.x, 0), uvScale, glm::vec2(0, uvScale.y)});
  colors.insert(colors.end(), {color, color, color, color});
  // Two triangles share the a-c diagonal. With 4 vertices already present they are 4, 5, 6 and 4,
  // 6, 7.
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  // The last sub-mesh must keep reaching the end of `indices`: if it starts at 6 and there are now
  // 12, its count becomes 6.
  if (!subMeshes.empty())
    subMeshes.back().indexCount =
        static_cast<std::uint32_t>(indices.size()) - subMeshes.back().indexStart;
}

void MeshData::AddBox(const glm::mat4& transform, const glm::vec3& size, const glm::vec4& color) {
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // (normal axis, sign, u axis, v axis) with cross(u, v) = normal.
  struct Face {
    int n;
    float s;
    int u, v;
  };
  // The order of u and v sets which way a face points: {0, -1, 2, 1} crosses Z with Y, which gives
  // -X.
  const Face faces[6] = {{0, 1, 1, 2},  {0, -1, 2, 1}, {1, 1, 2, 0},
                         {1, -1, 0, 2}, {2, 1, 0, 1},  {2, -1, 1, 0}};
  for (const Face& f : faces) {
    // `c` is the face centre, `u` and `v` its half edges. For size (2, 4, 6) the first face has c
    // = (1, 0, 0), u = (0, 2, 0) and v = (0, 0, 3).
    glm::vec3 c = axes[f.n] * (f.s * h[f.n]);
    glm::vec3 u = axes[f.u] * h[f.u];
    glm::vec3 v = axes[f.v] * h[f.v];
    auto T = [&](const glm::vec3& p) { return glm::vec3(transform * glm::vec4(p, 1.f)); };
    AddQuad(T(c - u - v), T(c + u - v), T(c + u + v), T(c - u + v), color);
  }
}

void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
  const auto base = static_cast<std::uint32_t>(positions.size());
  FillMissing(*this, base);
  // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling. It
  // needs an invertible transform, so no axis may be scaled to zero.
  const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A negative determinant means the transform mirrors, which reverses the winding. The last two
  // corners are then swapped below: with base 10, triangle 0, 1, 2 becomes 10, 12, 11.
  const bool flip = glm::determinant(glm::mat3(transform)) < 0.f;
  const std::size_t n = other.positions.size();
  for (std::size_t i = 0; i < n; ++i) {
    positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1.f)));
    // An attribute is taken from the other mesh only if it has one entry per position; otherwise a
    // default keeps the arrays equal in length.
    glm::vec3 nn = other.normals.size() == n ? nm * other.normals[i] : glm::vec3(0, 1, 0);
    float len = glm::length(nn);
    normals.push_back(len > 1e-12f ? nn / len : glm::vec3(0, 1, 0));
    uvs.push_back(other.uvs.size() == n ? other.uvs[i] : glm::vec2(0.f));
    colors.push_back(other.colors.size() == n ? other.colors[i] : glm::vec4(1.f));
  }
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(base + other.indices[i]);
    indices.push_back(base + other.indices[flip ? i + 2 : i + 1]);
    indices.push_back(base + other.indices[flip ? i + 1 : i + 2]);
  }
  if (!subMeshes.empty())
    subMeshes.back().indexCount =
        static_cast<std::uint32_t>(indices.size()) - subMeshes.back().indexStart;
}

void MeshData::BeginSubMesh() {
  const auto end = static_cast<std::uint32_t>(indices.size());
  // Indices added before the first call become a sub-mesh of their own: after 36 of them the list
  // is {0, 36}, {36, 0}. On an empty mesh only the new empty range is added.
  if (subMeshes.empty() && end > 0) subMeshes.push_back({0, end});
  if (!subMeshes.empty()) subMeshes.back().indexCount = end - subMeshes.back().indexStart;
  subMeshes.push_back({end, 0});
}

MeshData MeshData::Cube() {
  MeshData m;
  m.AddBox(glm::mat4(1.f), glm::vec3(1.f), glm::vec4(1.f));
  return m;
}

MeshData MeshData::Plane(float size, int divisions, float uvRepeat) {
  MeshData m;
  // At least one cell, as the step and the UVs divide by this.
  divisions = divisions < 1 ? 1 : divisions;
  // A side has divisions + 1 vertices. Size 10 with 2 divisions gives a step of 5 and coordinates
  // -5, 0 and 5.
  const float step = size / static_cast<float>(divisions);
  const float start = -size * 0.5f;
  for (int z = 0; z <= divisions; ++z)
    for (int x = 0; x <= divisions; ++x) {
      m.positions.push_back(
          {start + step * static_cast<float>(x), 0.f, start + step * static_cast<float>(z)});
      m.normals.push_back({0, 1, 0});
      m.uvs.push_back(glm::vec2(x, z) / static_cast<float>(divisions) * uvRepeat);
      m.colors.push_back(glm::vec4(1.f));
    }
  const auto row = static_cast<std::uint32_t>(divisions + 1);
  for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(divisions); ++z)
    for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(divisions); ++x) {
      // With 2 divisions a row is 3 vertices, so the cell at x = 1, z = 1 has a = 4, b = 7, c = 8,
      // d = 5.
      std::uint32_t a = z * row + x, b = a + row, c = b + 1, d = a + 1;
      // a -> +z -> +x gives an upward cross product.
      m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
    }
  return m;
}

MeshData MeshData::Quad() {
  // AddQuad runs U along its a-b edge, which is +Y here, so the UVs are rewritten from the
  // positions: corner (-0.5, 0.5) gets (0, 1).
  MeshData m;
  // Facing -Z: corners -u-v, u-v, u+v, -u+v with u = +Y, v = +X (cross(u, v) = -Z).
  m.AddQuad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, glm::vec4(1.f));
  // Seen from the front +X is to the right.
  for (std::size_t i = 0; i < 4; ++i)
    m.uvs[i] = glm::vec2(m.positions[i].x + 0.5f, m.positions[i].y + 0.5f);
  return m;
}

MeshData MeshData::Sphere(int segments, int rings) {
  MeshData m;
  // Fewer than 3 segments or 2 rings would enclose no volume.
  segments = segments < 3 ? 3 : segments;
  rings = rings < 2 ? 2 : rings;
  for (int r = 0; r <= rings; ++r) {
    float phi = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
    // The last column repeats the first one's position so that U can end at 1 there and start at 0
    // on the other side of the seam.
    for (int s = 0; s <= segments; ++s) {
      float theta = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      glm::vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
      m.positions.push_back(n * 0.5f);
      m.normals.push_back(n);
      m.uvs.push_back({static_cast<float>(s) / static_cast<float>(segments),
                       1.f - static_cast<float>(r) / static_cast<float>(rings)});
      m.colors.push_back(glm::vec4(1.f));
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // a and b lie on one ring, c and d below them on the next. With 16 segments a row is 17, so
      // r = 1, s = 0 gives 17, 18, 34, 35.
      std::uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
      // At the top pole a and b coincide, and at the bottom pole c and d do, so each end row gets
      // one triangle per segment instead of two.
      if (r != 0) PushOutward(m, a, b, d, glm::vec3(0.f));
      if (r + 1 != static_cast<std::uint32_t>(rings)) PushOutward(m, a, d, c, glm::vec3(0.f));
    }
  return m;
}

MeshData MeshData::Cylinder(int segments) {
  MeshData m;
  segments = segments < 3 ? 3 : segments;
  // Side.
  for (int s = 0; s <= segments; ++s) {
    float t = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    glm::vec3 n{std::cos(t), 0.f, std::sin(t)};
    for (float y : {-1.f, 1.f}) {
      m.positions.push_back(n * 0.5f + glm::vec3(0, y, 0));
      m.normals.push_back(n);
      m.uvs.push_back({static_cast<float>(s) / static_cast<float>(segments), y * 0.5f + 0.5f});
      m.colors.push_back(glm::vec4(1.f));
    }
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
    // Each column added its bottom vertex, then its top one. For s = 1, a = 2 and b = 3 are this
    // column and c = 4 and d = 5 the next.
    std::uint32_t a = s * 2, b = a + 1, c = a + 2, d = a + 3;
    glm::vec3 inside{0.f, 0.f, 0.f};
    PushOutward(m, a, b, d, inside);
    PushOutward(m, a, d, c, inside);
  }
  // Caps.
  for (float y : {-1.f, 1.f}) {
    // Caps have their own vertices because their normals and UVs differ from the side's at the
    // same positions.
    const auto centre = static_cast<std::uint32_t>(m.positions.size());
    m.positions.push_back({0, y, 0});
    m.normals.push_back({0, y, 0});
    m.uvs.push_back({0.5f, 0.5f});
    m.colors.push_back(glm::vec4(1.f));
    for (int s = 0; s <= segments; ++s) {
      float t = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      m.positions.push_back({std::cos(t) * 0.5f, y, std::sin(t) * 0.5f});
      m.normals.push_back({0, y, 0});
      m.uvs.push_back({std::cos(t) * 0.5f + 0.5f, std::sin(t) * 0.5f + 0.5f});
      m.colors.push_back(glm::vec4(1.f));
    }
    // The rim starts at centre + 1 and repeats its first point at the end, so the last triangle
    // needs no wrap-around: with 16 segments it uses centre + 16 and centre + 17.
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
      PushOutward(m, centre, centre + 1 + s, centre + 2 + s, glm::vec3(0, -y, 0));
  }
  return m;
}

}  // namespace engine
