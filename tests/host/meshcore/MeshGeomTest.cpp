/*
 * Checks how MeshGeom::GetBoundary turns the edges that belong to a single triangle into strips of
 * vertices. It appends the strips to the caller's list and returns their number, and the caller
 * deletes them. Each loop follows the orientation of its triangles and starts at its vertex of
 * lowest index in the mesh's list, which makes the expected sequences exact.
 */
#include <memory>

#include <gtest/gtest.h>

#include "host/meshcore/MeshGeom.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/VertexStrip.h"
#include "tests/host/meshcore/MeshFixtures.h"

using QV::Mesh;
using QV::MeshGeom;
using QV::SMat;
using QV::Vertex;
using QV::VertexStrip;

namespace {
// Deletes the strips in its destructor, so they are also freed when a failed ASSERT leaves the
// test early. The tests declare it after the mesh, so the strips go while the mesh still exists.
struct Strips {
  std::vector<VertexStrip*> items;
  ~Strips() {
    for (VertexStrip* s : items) delete s;
  }
};
// The strip's points as (x, y) pairs.
std::vector<std::pair<int, int>> Xy(const VertexStrip& s) {
  // The cast to int loses nothing, as the test meshes have whole-number coordinates.
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < s.GetCount(); ++i) out.emplace_back(int(s.GetPoint(i)[0]), int(s.GetPoint(i)[1]));
  return out;
}
}  // namespace

TEST(MeshGeom_Boundary, TwoTrianglesGiveOneClosedStripInTheirOrientation) {
  // The mesh is reference counted, so the deleter calls Release instead of delete.
  std::unique_ptr<Mesh, void (*)(Mesh*)> mesh(meshtest::Grid(1, 1), [](Mesh* m) { m->Release(); });
  Strips strips;
  ASSERT_EQ(MeshGeom::GetBoundary(*mesh, strips.items), 1);
  ASSERT_EQ(strips.items.size(), 1u);
  EXPECT_TRUE(strips.items[0]->IsClosed());
  // The diagonal from (0, 0) to (1, 1) is shared and does not appear. A closed strip does not
  // repeat its first vertex at the end.
  EXPECT_EQ(Xy(*strips.items[0]), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  EXPECT_EQ(strips.items[0]->GetVertex(0), mesh->GetVertex(0));
}

TEST(MeshGeom_Boundary, StartsAtTheLowestIndexedVertexAlsoWhenNoSimplexStartsThere) {
  // The corners listed in the order (0,1), (1,1), (1,0), (0,0): the strip starts at (0,1).
  Mesh mesh;
  Vertex* v[4] = {new Vertex(0, 1, 0), new Vertex(1, 1, 0), new Vertex(1, 0, 0), new Vertex(0, 0, 0)};
  for (Vertex* x : v) mesh.AddVertex(x, 1);
  // Both triangles begin with v[3], the corner of highest index, so a walk begun at a triangle's
  // first corner would start at (0, 0).
  mesh.AddSimplex(new QV::Simplex(v[3], v[2], v[1]));
  mesh.AddSimplex(new QV::Simplex(v[3], v[1], v[0]));
  Strips strips;
  ASSERT_EQ(MeshGeom::GetBoundary(mesh, strips.items), 1);
  EXPECT_EQ(Xy(*strips.items[0]), (std::vector<std::pair<int, int>>{{0, 1}, {0, 0}, {1, 0}, {1, 1}}));
}

TEST(MeshGeom_Boundary, AStripWithAHoleGivesTheOuterAndTheInnerLoop) {
  // 3 x 3 quads without the middle one.
  std::unique_ptr<Mesh, void (*)(Mesh*)> mesh(meshtest::Grid(3, 3, [](int i, int j) { return i == 1 && j == 1; }),
                                              [](Mesh* m) { m->Release(); });
  Strips strips;
  // All 16 grid points lie on a boundary: 12 on the outer loop and 4 around the hole.
  ASSERT_EQ(MeshGeom::GetBoundary(*mesh, strips.items), 2);
  const VertexStrip& outer = *strips.items[0];
  const VertexStrip& inner = *strips.items[1];
  EXPECT_TRUE(outer.IsClosed());
  EXPECT_TRUE(inner.IsClosed());
  // The outer loop runs counter-clockwise from the first vertex.
  EXPECT_EQ(Xy(outer),
            (std::vector<std::pair<int, int>>{
                {0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}}));
  // The hole runs the other way, from its vertex of lowest index, (1, 1).
  EXPECT_EQ(Xy(inner), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 2}, {2, 1}}));
  // Compares positions in the vertex list, because the order in which AddQuad enters vertices is
  // not the order of their coordinates.
  const QV::VertexList& listed = mesh->GetVertexList();
  for (int i = 1; i < inner.GetCount(); ++i)
    EXPECT_LT(listed.Find(inner.GetVertex(0)), listed.Find(inner.GetVertex(i)));
}

TEST(MeshGeom_Boundary, AClosedSurfaceHasNone) {
  Mesh mesh;
  Vertex* v[4] = {new Vertex(0, 0, 0), new Vertex(1, 0, 0), new Vertex(0, 1, 0), new Vertex(0, 0, 1)};
  // A tetrahedron facing outwards: each of its 6 edges is used by two faces in opposite
  // directions, for example v[1] to v[0] here and v[0] to v[1] in the next face.
  mesh.AddSimplex(new QV::Simplex(v[0], v[2], v[1]));
  mesh.AddSimplex(new QV::Simplex(v[0], v[1], v[3]));
  mesh.AddSimplex(new QV::Simplex(v[1], v[2], v[3]));
  mesh.AddSimplex(new QV::Simplex(v[0], v[3], v[2]));
  Strips strips;
  EXPECT_EQ(MeshGeom::GetBoundary(mesh, strips.items), 0);
  EXPECT_TRUE(strips.items.empty());
}
