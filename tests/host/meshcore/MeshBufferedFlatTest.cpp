/*
 * Checks a mesh kept in flat buffers, with float positions, normals and optional texels per vertex
 * and three vertex indices per simplex. The calls have a fixed order: the fields are defined
 * first, then the vertex buffer is created, then the simplex buffer, because simplices are checked
 * against the existing vertices. The later tests turn normals to their faces, reverse the whole
 * mesh and split vertices that have no normal.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "host/meshcore/MeshBufferedFlat.h"

using QV::MeshBufferedFlat;

namespace {

// The unit face normal of simplex k.
void FaceNormal(const MeshBufferedFlat& m, int k, double n[3]) {
  // The normal follows the corner order by the right-hand rule. The simplex must have an area,
  // otherwise the division by the length below gives NaN.
  const int32_t* s = m.GetSimplex(k);
  const float* p0 = m.GetPosition(s[0]);
  const float* p1 = m.GetPosition(s[1]);
  const float* p2 = m.GetPosition(s[2]);
  const double a[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
  const double b[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
  n[0] = a[1] * b[2] - a[2] * b[1];
  n[1] = a[2] * b[0] - a[0] * b[2];
  n[2] = a[0] * b[1] - a[1] * b[0];
  const double l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  for (int c = 0; c < 3; ++c) n[c] /= l;
}

// A square pyramid: base corners 0..3 at z = 0 with normal (0, 0, -1) and apex 4 at (0.5, 0.5, 1)
// with a zero normal; four side triangles facing outwards, texel (i, 10 * i) on vertex i.
MeshBufferedFlat Pyramid() {
  MeshBufferedFlat m;
  m.DefineVertexBufferFields(true, false);
  m.CreateVertexBuffer(5);
  const float xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    m.SetPosition(i, xy[i][0], xy[i][1], 0);
    m.SetNormal(i, 0, 0, -1);
  }
  // The apex gets no SetNormal call: the fixture relies on a new vertex buffer starting with zero
  // normals.
  m.SetPosition(4, 0.5f, 0.5f, 1);
  for (int i = 0; i < 5; ++i) m.SetTexel(i, float(i), float(10 * i));
  m.CreateSimplexBufferAuto(4);
  // The apex is the third corner of every simplex, and the modulo closes the ring: the last one is
  // (3, 0, 4).
  for (int i = 0; i < 4; ++i) m.SetSimplex(i, i, (i + 1) % 4, 4);
  return m;
}

}  // namespace

TEST(MeshBufferedFlat, BuffersFollowTheDefinedFieldsAndRefuseIndicesOutside) {
  MeshBufferedFlat m;
  m.DefineVertexBufferFields(false, false);
  m.CreateVertexBuffer(3);
  EXPECT_EQ(m.GetVertexCount(), 3);
  EXPECT_FALSE(m.HasTexels());
  // Index 0 is valid here, so the refusal comes from the missing texel field.
  EXPECT_THROW(m.SetTexel(0, 0, 0), std::logic_error);
  m.SetPosition(2, 1, 2, 3);
  // Positions are packed three floats to a vertex, so y of vertex 2 is at 2 * 3 + 1 = 7.
  EXPECT_FLOAT_EQ(m.Positions()[7], 2.0f);
  EXPECT_THROW(m.SetPosition(3, 0, 0, 0), std::out_of_range);
  EXPECT_THROW(m.SetNormal(-1, 0, 0, 1), std::out_of_range);
  m.CreateSimplexBufferAuto(1);
  EXPECT_THROW(m.SetSimplex(0, 0, 1, 3), std::out_of_range);  // no vertex 3
  EXPECT_THROW(m.SetSimplex(1, 0, 1, 2), std::out_of_range);  // no simplex 1
  m.SetSimplex(0, 0, 1, 2);
  m.CreateVertexBuffer(2);  // the simplices named the old vertices
  EXPECT_EQ(m.GetSimplexCount(), 0);
  EXPECT_THROW(m.CreateVertexBuffer(-1), std::invalid_argument);

  m.DefineVertexBufferFields(true, false);
  m.CreateVertexBuffer(2);
  m.SetTexel(1, 0.25f, 0.75f);
  EXPECT_FLOAT_EQ(m.GetTexel(1)[1], 0.75f);
  m.Clear();
  EXPECT_EQ(m.GetVertexCount(), 0);
  EXPECT_FALSE(m.HasTexels());
  EXPECT_TRUE(m.Positions().empty());
}

TEST(MeshBufferedFlat, NormalsAreTurnedToTheirFacesAndSwapSideTurnsBoth) {
  // Two triangles of the unit square facing +Z; the normals of vertices 1 and 3 point the other way.
  MeshBufferedFlat m;
  m.DefineVertexBufferFields(false, false);
  m.CreateVertexBuffer(4);
  const float xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    m.SetPosition(i, xy[i][0], xy[i][1], 0);
    m.SetNormal(i, 0, 0, i % 2 ? -1.0f : 1.0f);
  }
  m.CreateSimplexBufferAuto(2);
  m.SetSimplex(0, 0, 1, 2);
  m.SetSimplex(1, 0, 2, 3);
  m.NormalsWrtFaceFixup();
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(m.GetNormal(i)[2], 1.0f) << "vertex " << i;

  // Vertices 0 and 2 belong to both triangles. Negating normals once per simplex would turn these
  // two twice and leave them at +1.
  m.SwapSide();
  double n[3];
  for (int k = 0; k < 2; ++k) {
    FaceNormal(m, k, n);
    EXPECT_NEAR(n[2], -1.0, 1e-12) << "simplex " << k;
  }
  // The first corner stays and the other two change places: (0, 1, 2) becomes (0, 2, 1).
  EXPECT_EQ(m.GetSimplex(0)[0], 0);
  EXPECT_EQ(m.GetSimplex(0)[1], 2);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(m.GetNormal(i)[2], -1.0f) << "vertex " << i;
  m.NormalsWrtFaceFixup();  // already on the side of their faces
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(m.GetNormal(i)[2], -1.0f) << "vertex " << i;
}

TEST(MeshBufferedFlat, AZeroNormalSharedByFourSimplicesBecomesFourVerticesWithTheirFaceNormals) {
  MeshBufferedFlat m = Pyramid();
  m.BifurcateZeroNormals();
  ASSERT_EQ(m.GetVertexCount(), 8);  // the apex and three copies
  double face[3];
  for (int k = 0; k < 4; ++k) {
    const int apex = m.GetSimplex(k)[2];
    // The first simplex keeps the original apex 4, and the others get copies appended in simplex
    // order: 5, 6 and 7.
    EXPECT_EQ(apex, k == 0 ? 4 : 4 + k) << "simplex " << k;
    FaceNormal(m, k, face);
    // The tolerance is wide because the stored normals are floats, while the expected ones are
    // computed in double.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(m.GetNormal(apex)[c], face[c], 1e-6) << "simplex " << k;
    EXPECT_FLOAT_EQ(m.GetPosition(apex)[2], 1.0f);
    // A copy takes over the position and the texel of its source: 10 * 4 = 40.
    EXPECT_FLOAT_EQ(m.GetTexel(apex)[1], 40.0f);
  }
  // Base corners are shared by two simplices each, but only a zero normal causes a split.
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(m.GetNormal(i)[2], -1.0f) << "base vertex " << i << " kept its normal";
}
