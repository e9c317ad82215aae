#include <gtest/gtest.h>

#include "host/bounds/Box.h"
#include "host/meshcore/MeshEdged.h"
#include "host/meshcore/Simplex.h"
#include "tests/host/meshcore/MeshFixtures.h"

using QV::Mesh;
using QV::RefObj;
using QV::Simplex;
using QV::SMat;
using QV::Vertex;

TEST(Vertex, NormalsAreUnitAndAZeroNormalIsRefused) {
  Vertex v(1, 2, 3);
  EXPECT_EQ(v.GetRefCount(), 0);
  EXPECT_EQ(v.GetRank(), 1);
  EXPECT_TRUE(v.SetNormal(0, 0, 0, 5));
  EXPECT_DOUBLE_EQ(v.GetNormal(0)[2], 1.0);
  EXPECT_FALSE(v.SetNormal(0, 0, 0, 0));
  EXPECT_FALSE(v.SetNormal(0, 1e-13, 0, 0));
  EXPECT_DOUBLE_EQ(v.GetNormal(0)[2], 1.0);  // unchanged by the refusals
  EXPECT_FALSE(v.SetNormal(1, 1, 0, 0));     // no such slot
  v.GetNormal(0).Swap();
  EXPECT_DOUBLE_EQ(v.GetNormal(0)[2], -1.0);

  v.SetRank(2, true);
  EXPECT_DOUBLE_EQ(v.GetNormal(0)[2], -1.0);
  EXPECT_TRUE(v.SetNormal(1, SMat(0, 2, 0)));
  v.SetRank(1, false);
  EXPECT_TRUE(v.GetNormal(0).IsZero());
  EXPECT_THROW(v.GetNormal(1), std::out_of_range);
}

TEST(Simplex, HoldsItsVerticesAndMeasuresItsFace) {
  const int64_t live = RefObj::LiveCount();
  auto* a = new Vertex(0, 0, 0);
  auto* b = new Vertex(2, 0, 0);
  auto* c = new Vertex(0, 1, 0);
  auto* s = new Simplex(a, b, c);
  EXPECT_EQ(a->GetRefCount(), 1);
  EXPECT_DOUBLE_EQ(s->GetArea(), 1.0);
  EXPECT_DOUBLE_EQ(s->GetFaceNormal()[2], 1.0);
  EXPECT_TRUE(s->IsValidGeom(0.999));
  EXPECT_FALSE(s->IsValidGeom(1.0));  // the area must lie above the tolerance
  s->Swap();
  EXPECT_DOUBLE_EQ(s->GetFaceNormal()[2], -1.0);
  EXPECT_EQ(s->GetVertex(1), c);
  EXPECT_EQ(s->GetVertex(3), nullptr);

  c->Set(4, 0, 0);  // collinear: no face
  EXPECT_FALSE(s->IsValidGeom(1e-12));
  EXPECT_DOUBLE_EQ(s->GetFaceNormal().Length(), 0.0);

  auto* d = new Vertex(9, 9, 9);
  EXPECT_TRUE(s->SetVertex(2, d));
  EXPECT_EQ(d->GetRefCount(), 1);
  EXPECT_FALSE(s->SetVertex(0, nullptr));
  EXPECT_THROW(Simplex(a, nullptr, d), std::invalid_argument);
  delete s;  // gives the last references back: every vertex goes
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(Mesh, CountsEachHolderOfAVertexAndFreesEverythingItHolds) {
  const int64_t live = RefObj::LiveCount();
  auto* mesh = new Mesh;
  EXPECT_EQ(mesh->GetRefCount(), 1);
  auto* a = new Vertex(0, 0, 0);
  auto* b = new Vertex(1, 0, 0);
  auto* c = new Vertex(0, 1, 0);
  EXPECT_TRUE(mesh->AddVertex(a, Mesh::AddAlways));
  EXPECT_FALSE(mesh->AddVertex(a, Mesh::AddIfAbsent));  // already listed here
  EXPECT_TRUE(mesh->IsListed(a));
  EXPECT_FALSE(mesh->IsListed(b));
  EXPECT_FALSE(mesh->AddVertex(nullptr, 1));
  mesh->AddSimplex(new Simplex(a, b, c));
  EXPECT_EQ(a->GetRefCount(), 2);  // the vertex list and the simplex
  EXPECT_EQ(b->GetRefCount(), 1);  // the simplex only
  EXPECT_EQ(mesh->GetVertexCount(), 1);
  EXPECT_EQ(mesh->GetSimplexCount(), 1);
  // Listed vertices first, then those only simplices use.
  const std::vector<Vertex*> all = mesh->ListAllVertices();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], a);
  EXPECT_EQ(all[1], b);
  QV::Box box;
  mesh->GetDims(box);
  EXPECT_DOUBLE_EQ(box.GetUpper(0), 1.0);
  EXPECT_DOUBLE_EQ(box.GetUpper(1), 1.0);

  mesh->AddRef();
  EXPECT_EQ(mesh->Release(), 1u);
  mesh->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(Mesh, AddQuadEntersEachGridVertexOnce) {
  const int64_t live = RefObj::LiveCount();
  Mesh* mesh = meshtest::Grid(10, 10);
  EXPECT_EQ(mesh->GetVertexCount(), 121);
  EXPECT_EQ(mesh->GetSimplexCount(), 200);
  // The two triangles of the first quad: (v0 v1 v2) and (v0 v2 v3), both facing +Z.
  const std::vector<Simplex*> s = mesh->ListSimplices();
  EXPECT_EQ(s[0]->GetVertex(0), s[1]->GetVertex(0));
  EXPECT_EQ(s[0]->GetVertex(2), s[1]->GetVertex(1));
  EXPECT_DOUBLE_EQ(s[0]->GetFaceNormal()[2], 1.0);
  EXPECT_DOUBLE_EQ(s[1]->GetFaceNormal()[2], 1.0);
  // An inner vertex: the vertex list and the six triangles around it.
  EXPECT_EQ(s[1]->GetVertex(1)->GetRefCount(), 7);

  // The coarse display mesh's finishing steps leave a plain mesh with normals on every vertex.
  QV::MeshEdged* edged = QV::MeshEdged::UpgradeAuto(*mesh, false, true, false);
  ASSERT_TRUE(edged->RecalculateNormals(0.9424777960769369));
  edged->StoreNormals(false);
  edged->Detach(true);
  EXPECT_EQ(mesh->GetExLayer(), nullptr);
  for (const Vertex* v : mesh->GetVertexList()) EXPECT_NEAR(v->GetNormal(0)[2], 1.0, 1e-12);
  mesh->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(Mesh, RemoveAllUnlinksWhileClearDeletes) {
  const int64_t live = RefObj::LiveCount();
  // Simplices moved to another mesh's list survive the emptying of the mesh they came from.
  auto* result = new Mesh;
  {
    Mesh local;
    auto* a = new Vertex(0, 0, 0);
    auto* b = new Vertex(1, 0, 0);
    auto* c = new Vertex(0, 1, 0);
    local.AddVertex(a, 1);
    local.AddSimplex(new Simplex(a, b, c));
    result->GetSimplexList().AddTail(&local.GetSimplexList());
    local.RemoveAll(true, true);
    EXPECT_EQ(local.GetSimplexCount(), 0);
    EXPECT_EQ(local.GetVertexCount(), 0);
    EXPECT_FALSE(local.IsListed(a));
    EXPECT_EQ(a->GetRefCount(), 1);  // the simplex keeps it
  }
  ASSERT_EQ(result->GetSimplexCount(), 1);
  EXPECT_DOUBLE_EQ(result->ListSimplices()[0]->GetVertex(1)->GetPoint()[0], 1.0);
  EXPECT_EQ(result->ListAllVertices().size(), 3u);

  // Clear by kind: simplices only keeps the listed vertices; -1 removes everything.
  Mesh* grid = meshtest::Grid(2, 2);
  grid->SetHealingNeeded(true);
  grid->Clear(Mesh::ClearSimplices);
  EXPECT_EQ(grid->GetSimplexCount(), 0);
  EXPECT_EQ(grid->GetVertexCount(), 9);
  EXPECT_FALSE(grid->IsHealingNeeded());
  EXPECT_EQ(grid->GetVertex(0)->GetRefCount(), 1);
  grid->AddQuad(grid->GetVertex(0), grid->GetVertex(3), grid->GetVertex(4), grid->GetVertex(1));
  EXPECT_EQ(grid->GetVertexCount(), 9);  // all four were listed already
  grid->Clear(-1);
  EXPECT_EQ(grid->GetSimplexCount(), 0);
  EXPECT_EQ(grid->GetVertexCount(), 0);
  grid->Release();
  result->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(Mesh, SwapSidesTurnsTrianglesAndNegatesEachVertexNormalOnce) {
  Mesh* mesh = meshtest::Grid(1, 1);
  for (Vertex* v : mesh->GetVertexList()) v->SetNormal(0, 0, 0, 1);
  // A vertex only a simplex holds is turned too.
  auto* extra = new Vertex(5, 5, 0);
  extra->SetNormal(0, 0, 0, 1);
  mesh->AddSimplex(new Simplex(mesh->GetVertex(1), extra, mesh->GetVertex(2)));

  mesh->SwapSides(false);
  for (const Simplex* s : mesh->ListSimplices()) EXPECT_DOUBLE_EQ(s->GetFaceNormal()[2], -1.0);
  for (const Vertex* v : mesh->ListAllVertices()) EXPECT_DOUBLE_EQ(v->GetNormal(0)[2], -1.0);
  mesh->SwapSides(true);
  for (const Simplex* s : mesh->ListSimplices()) EXPECT_DOUBLE_EQ(s->GetFaceNormal()[2], 1.0);
  for (const Vertex* v : mesh->ListAllVertices()) EXPECT_DOUBLE_EQ(v->GetNormal(0)[2], -1.0);
  mesh->Release();
}
