/*
 * Tests mesh building without a window: which way triangles face, bounds, appending under a
 * transform, validation and sub-mesh ranges. ExpectOutward does the facing checks for closed
 * shapes, while the flat plane and quad are checked against a fixed axis.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshData.h"

namespace {

using engine::MeshData;

// Every triangle's front (cross(b - a, c - a)) faces away from the shape's centre, and the
// stored normals agree with it.
void ExpectOutward(const MeshData& m, const char* what) {
  // Comes first because the loop uses the indices unchecked. A failure leaves this helper alone,
  // not the calling test.
  ASSERT_EQ(m.Validate(), "") << what;
  ASSERT_FALSE(m.indices.empty()) << what;
  const glm::vec3 centre = m.ComputeBounds().center;
  for (std::size_t i = 0; i < m.indices.size(); i += 3) {
    const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                    c = m.positions[m.indices[i + 2]];
    // Points to the front, with twice the triangle's area as its length, so a triangle with no
    // area gives 0 and fails too. Measuring from the centre suits convex shapes such as these.
    const glm::vec3 n = glm::cross(b - a, c - a);
    const glm::vec3 mid = (a + b + c) / 3.f;
    EXPECT_GT(glm::dot(n, mid - centre), 0.f) << what << " triangle " << i / 3 << " faces in";
    EXPECT_GT(glm::dot(n, m.normals[m.indices[i]]), 0.f) << what << " normal disagrees";
  }
}

TEST(MeshData, PrimitivesFaceOutwards) {
  ExpectOutward(MeshData::Cube(), "cube");
  ExpectOutward(MeshData::Sphere(12, 8), "sphere");
  ExpectOutward(MeshData::Cylinder(10), "cylinder");
  MeshData box;
  box.AddBox(glm::translate(glm::mat4(1.f), {5, 1, 2}), {2, 1, 4}, glm::vec4(1.f));
  ExpectOutward(box, "box");
  EXPECT_EQ(box.ComputeBounds().center, glm::vec3(5, 1, 2));
  // AddBox takes full sizes and extents are halves, so (2, 1, 4) gives (1, 0.5, 2).
  EXPECT_EQ(box.ComputeBounds().extents, glm::vec3(1, 0.5f, 2));
}

TEST(MeshData, PlaneAndQuadFaceTheirDocumentedSides) {
  const MeshData plane = MeshData::Plane(10.f, 4);
  // 4 by 4 squares of two triangles each make 32.
  EXPECT_EQ(plane.triangleCount(), 32u);
  for (std::size_t i = 0; i < plane.indices.size(); i += 3) {
    const auto& p = plane.positions;
    glm::vec3 n = glm::cross(p[plane.indices[i + 1]] - p[plane.indices[i]],
                             p[plane.indices[i + 2]] - p[plane.indices[i]]);
    EXPECT_GT(n.y, 0.f);
  }
  const MeshData quad = MeshData::Quad();
  const auto& p = quad.positions;
  // Uses the first three vertices in stored order, not through the index list.
  glm::vec3 n = glm::cross(p[1] - p[0], p[2] - p[0]);
  EXPECT_LT(n.z, 0.f) << "a quad faces a camera looking along +Z";
}

TEST(MeshData, AppendTransformsAndKeepsFrontsUnderAMirror) {
  MeshData cube = MeshData::Cube();
  MeshData out;
  out.Append(cube, glm::translate(glm::mat4(1.f), {10, 0, 0}));
  out.Append(cube, glm::scale(glm::mat4(1.f), {-1, 1, 1}));  // mirrored: winding must flip
  ASSERT_EQ(out.Validate(), "");
  EXPECT_EQ(out.vertexCount(), 2 * cube.vertexCount());
  MeshData second;
  // The mirrored copy starts at vertex 24, after the first cube's 6 faces of 4 corners. Its
  // indices drop by 24 to count from 0 again.
  second.positions.assign(out.positions.begin() + 24, out.positions.end());
  second.normals.assign(out.normals.begin() + 24, out.normals.end());
  for (std::size_t i = cube.indices.size(); i < out.indices.size(); ++i)
    second.indices.push_back(out.indices[i] - 24);
  ExpectOutward(second, "mirrored cube");
  // The first copy reaches furthest: moved by 10, plus half the cube's width of 1.
  EXPECT_FLOAT_EQ(out.ComputeBounds().max().x, 10.5f);
}

TEST(MeshData, ValidateNamesWhatIsWrong) {
  struct Case {
    std::function<void(MeshData&)> damage;
    const char* expect;
  };
  const Case cases[] = {
      {[](MeshData& m) { m.normals.pop_back(); }, "normals for"},
      {[](MeshData& m) { m.uvs.push_back({}); }, "uvs for"},
      {[](MeshData& m) { m.indices.pop_back(); }, "whole number of triangles"},
      {[](MeshData& m) { m.indices[4] = 999; }, "index 4 is 999"},
      {[](MeshData& m) {
         // 30 + 10 is 40, past the cube's 36 indices.
         m.subMeshes.push_back({30, 10});
       },
       "sub-mesh 0 runs past"},
      {[](MeshData& m) { m.positions[2].x = std::nanf(""); }, "position 2 is not finite"},
  };
  for (const auto& c : cases) {
    // A fresh cube for each row, so the damage from one row does not carry over to the next.
    MeshData m = MeshData::Cube();
    c.damage(m);
    EXPECT_NE(m.Validate().find(c.expect), std::string::npos) << m.Validate();
  }
}

TEST(MeshData, SubMeshesSplitTheIndexList) {
  MeshData m;
  m.AddBox(glm::mat4(1.f), glm::vec3(1.f), glm::vec4(1.f));
  m.BeginSubMesh();
  m.AddBox(glm::mat4(1.f), glm::vec3(0.5f), glm::vec4(1.f));
  ASSERT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.subMesh(0).indexStart, 0u);
  // A box has 12 triangles of 3 indices. The first box belongs to sub-mesh 0 though no
  // BeginSubMesh came before it.
  EXPECT_EQ(m.subMesh(0).indexCount, 36u);
  EXPECT_EQ(m.subMesh(1).indexStart, 36u);
  EXPECT_EQ(m.subMesh(1).indexCount, 36u);
  EXPECT_EQ(m.Validate(), "");
}

TEST(Bounds, TransformedBoxCoversTheRotatedCorners) {
  engine::Bounds b{{0, 0, 0}, {1, 2, 3}};
  glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1.f), {5, 0, 0}), glm::radians(90.f),
                            glm::vec3(0, 1, 0));
  engine::Bounds t = b.Transformed(m);
  EXPECT_NEAR(t.center.x, 5.f, 1e-5f);
  // A quarter turn about y swaps the x and z extents, 1 and 3. The turn comes before the move, so
  // the centre ends at x = 5.
  EXPECT_NEAR(t.extents.x, 3.f, 1e-5f);
  EXPECT_NEAR(t.extents.z, 1.f, 1e-5f);
  EXPECT_TRUE(engine::Bounds{}.empty());
  // A transform must leave an empty box empty, not turn it into a box at the new place.
  EXPECT_TRUE(engine::Bounds{}.Transformed(m).empty());
}

}  // namespace
