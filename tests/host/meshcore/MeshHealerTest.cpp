/*
 * Checks the fix-ups of MeshHealer: merging close vertices, removing degenerate and duplicate
 * simplices, and making the orientation uniform. A bit mask selects them, Fixup returns the total
 * number of changes, and the healer keeps a record for each fix-up it ran. The order matters,
 * because a merge can produce simplices that a later step has to remove. The table also compares
 * the count of live objects, so a vertex or simplex lost on the way shows up as a leak.
 */
#include <functional>

#include <gtest/gtest.h>

#include "host/meshcore/MeshHealer.h"
#include "host/meshcore/Simplex.h"
#include "tests/host/meshcore/MeshFixtures.h"

using QV::Mesh;
using QV::MeshHealer;
using QV::RefObj;
using QV::Simplex;
using QV::Vertex;

namespace {
// The mask the face conversion heals with: every fix-up but the orientation.
constexpr uint32_t kModuleMask = 0xFFFFFFF7u;

// Enters the vertex in the mesh's own list, which holds a reference. It therefore stays and is
// counted even when the simplices using it are removed.
Vertex* Listed(Mesh& m, double x, double y, double z) {
  auto* v = new Vertex(x, y, z);
  m.AddVertex(v, 1);
  return v;
}

// Two triangles on a unit square whose shared edge has its own copies of the vertices, offset
// by `gap`; another vertex pair lies 2e-7 apart and must stay.
void SplitSquare(Mesh& m, double gap) {
  // The order of listing matters: a and c come before their copies a2 and c2, and a merge keeps
  // the vertex listed first. Of the 7 vertices, 5 remain after both merges.
  Vertex* a = Listed(m, 0, 0, 0);
  Vertex* b = Listed(m, 1, 0, 0);
  Vertex* c = Listed(m, 1, 1, 0);
  Vertex* a2 = Listed(m, gap, 0, 0);
  Vertex* c2 = Listed(m, 1, 1 + gap, 0);
  Vertex* d = Listed(m, 0, 1, 0);
  Listed(m, 0, 1 + 2e-7, 0);  // a loose vertex beside d
  m.AddSimplex(new Simplex(a, b, c));
  m.AddSimplex(new Simplex(a2, c2, d));
}
}  // namespace

TEST(MeshHealer, EachFixupRunsWhenSelectedAndIsRecorded) {
  // `changes` is the expected return value of Fixup, while `simplices` and `vertices` are the
  // counts left in the mesh afterwards.
  struct Case {
    const char* name;
    std::function<void(Mesh&)> build;
    uint32_t flags;
    int changes;
    int simplices;
    int vertices;
    bool facesUp = false;  // every simplex faces +Z afterwards
  } cases[] = {
      {"merge within 1e-7", [](Mesh& m) { SplitSquare(m, 5e-8); }, MeshHealer::FixMergeVertices, 2, 2, 5},
      {"no merge at 1e-7", [](Mesh& m) { SplitSquare(m, 1e-7); }, MeshHealer::FixMergeVertices, 0, 2, 7},
      {"degenerate removed",
       [](Mesh& m) {
         Vertex* a = Listed(m, 0, 0, 0);
         Vertex* b = Listed(m, 1, 0, 0);
         m.AddSimplex(new Simplex(a, b, Listed(m, 2, 0, 0)));      // collinear
         m.AddSimplex(new Simplex(a, b, Listed(m, 0, 1e-11, 0)));  // area 5e-12: kept
       },
       MeshHealer::FixDegenerate, 1, 1, 4},
      {"a merge collapses a sliver, which then goes",
       [](Mesh& m) {
         // The triangle's area is 2.5e-8, more than the 5e-12 kept above, so the degenerate check
         // alone would leave it. Only after its third corner is merged into `a` does it have no
         // area: one merge and one removal make 2 changes.
         Vertex* a = Listed(m, 0, 0, 0);
         m.AddSimplex(new Simplex(a, Listed(m, 1, 0, 0), Listed(m, 0, 5e-8, 0)));
       },
       MeshHealer::FixMergeVertices | MeshHealer::FixDegenerate, 2, 0, 2},
      {"duplicates in any order",
       [](Mesh& m) {
         Vertex* a = Listed(m, 0, 0, 0);
         Vertex* b = Listed(m, 1, 0, 0);
         Vertex* c = Listed(m, 0, 1, 0);
         m.AddSimplex(new Simplex(a, b, c));
         // The second simplex is a rotation of the first, and the third has the opposite winding.
         // Both count as duplicates, so the side a simplex faces plays no part in the comparison.
         m.AddSimplex(new Simplex(b, c, a));
         m.AddSimplex(new Simplex(c, b, a));
       },
       MeshHealer::FixDuplicateSimplices, 2, 1, 3},
      {"orientation",
       [](Mesh& m) {
         Mesh* grid = meshtest::Grid(2, 1);
         // The vertices are listed in the new mesh before the old one lets go of them, and the
         // simplices are collected before RemoveAll, which unlinks them without deleting them.
         for (Vertex* v : grid->GetVertexList()) m.AddVertex(v, 1);
         std::vector<Simplex*> s = grid->ListSimplices();
         grid->RemoveAll(true, true);
         grid->Release();
         // One of four triangles now faces down. Exactly one change is expected, so the odd one
         // must be turned and not the other three.
         s[2]->Swap();
         for (Simplex* x : s) m.AddSimplex(x);
       },
       MeshHealer::FixOrientation, 1, 4, 6, true},
  };
  for (const Case& c : cases) {
    // The inner block destroys the mesh and the healer before the count is compared again.
    const int64_t live = RefObj::LiveCount();
    {
      Mesh mesh;
      c.build(mesh);
      MeshHealer healer(mesh);
      EXPECT_EQ(healer.Fixup(c.flags), c.changes) << c.name;
      EXPECT_EQ(mesh.GetSimplexCount(), c.simplices) << c.name;
      EXPECT_EQ(mesh.GetVertexCount(), c.vertices) << c.name;
      // The records must add up to the returned total, and none may name a fix-up that was not
      // selected.
      int recorded = 0;
      for (const MeshHealer::Record& r : healer.GetRecords()) {
        EXPECT_TRUE(c.flags & r.fixup) << c.name;
        recorded += r.changes;
      }
      EXPECT_EQ(recorded, c.changes) << c.name;
      // The vertices of the remaining simplices must still be held, including those that replaced
      // merged ones.
      for (const Simplex* s : mesh.ListSimplices())
        for (int k = 0; k < 3; ++k) EXPECT_GT(s->GetVertex(k)->GetRefCount(), 0) << c.name;
      if (c.facesUp) {
        for (const Simplex* s : mesh.ListSimplices()) EXPECT_DOUBLE_EQ(s->GetFaceNormal()[2], 1.0) << c.name;
      }
    }
    EXPECT_EQ(RefObj::LiveCount(), live) << c.name;  // merged-away vertices and deleted simplices are gone
  }
}

TEST(MeshHealer, MergingMovesSimplicesOntoTheFirstVertex) {
  Mesh mesh;
  SplitSquare(mesh, 5e-8);
  // Taken before the merge: indices 0 and 2 are a and c, the first-listed vertices of the two
  // pairs.
  Vertex* a = mesh.GetVertex(0);
  Vertex* c = mesh.GetVertex(2);
  MeshHealer(mesh).Fixup(MeshHealer::FixMergeVertices);
  const std::vector<Simplex*> s = mesh.ListSimplices();
  EXPECT_EQ(s[1]->GetVertex(0), a);
  EXPECT_EQ(s[1]->GetVertex(1), c);
  EXPECT_EQ(a->GetRefCount(), 3);  // the list and both triangles
  EXPECT_TRUE(mesh.IsListed(a));
}

TEST(MeshHealer, TheModuleMaskRunsEveryFixupButTheOrientationInOrder) {
  Mesh mesh;
  SplitSquare(mesh, 5e-8);
  std::vector<Simplex*> s = mesh.ListSimplices();
  s[1]->Swap();  // faces -Z: left alone by the mask
  MeshHealer healer(mesh);
  EXPECT_EQ(healer.Fixup(kModuleMask), 2);
  // Three records for 2 changes: a fix-up that ran is recorded even when it found nothing to do.
  ASSERT_EQ(healer.GetRecords().size(), 3u);
  EXPECT_EQ(healer.GetRecords()[0].fixup, MeshHealer::FixMergeVertices);
  EXPECT_EQ(healer.GetRecords()[1].fixup, MeshHealer::FixDegenerate);
  EXPECT_EQ(healer.GetRecords()[2].fixup, MeshHealer::FixDuplicateSimplices);
  EXPECT_DOUBLE_EQ(mesh.ListSimplices()[1]->GetFaceNormal()[2], -1.0);
  EXPECT_EQ(healer.Fixup(0), 0);  // nothing selected, nothing recorded
  EXPECT_EQ(healer.GetRecords().size(), 3u);
}
