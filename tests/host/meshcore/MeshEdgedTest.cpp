#include <cmath>

#include <gtest/gtest.h>

#include "host/meshcore/MeshEdged.h"
#include "host/meshcore/MeshHealer.h"
#include "host/meshcore/Simplex.h"
#include "tests/host/meshcore/MeshFixtures.h"

using QV::Mesh;
using QV::MeshEdged;
using QV::RefObj;
using QV::Simplex;
using QV::SMat;
using QV::Vertex;

TEST(MeshEdged, KnowsTheEdgesAndTheNeighboursOfEachSimplex) {
  Mesh* mesh = meshtest::Grid(2, 2);
  MeshEdged* view = MeshEdged::Upgrade(*mesh, false);
  // 6 horizontal, 6 vertical and 4 diagonal edges; the 8 outer ones are the boundary.
  EXPECT_EQ(view->GetEdgeCount(), 16);
  EXPECT_EQ(view->GetBoundaryEdgeCount(), 8);
  const std::vector<Simplex*> s = mesh->ListSimplices();
  // s[0] = (00 10 11): side 0 lies on the boundary, side 1 is shared with the quad to the right,
  // side 2 is the diagonal shared with s[1].
  EXPECT_EQ(view->GetNeighbour(s[0], 0), nullptr);
  EXPECT_EQ(view->GetNeighbour(s[0], 2), s[1]);
  EXPECT_EQ(view->GetNeighbour(s[1], 0), s[0]);
  const Simplex* right = view->GetNeighbour(s[0], 1);
  ASSERT_NE(right, nullptr);
  EXPECT_GE(right->FindVertex(s[0]->GetVertex(1)), 0);
  EXPECT_GE(right->FindVertex(s[0]->GetVertex(2)), 0);
  EXPECT_EQ(view->GetNeighbour(s[0], 3), nullptr);

  // A simplex added later is seen after a rebuild.
  auto* extra = new Vertex(-1, 0, 0);
  auto* added = new Simplex(s[0]->GetVertex(0), extra, s[0]->GetVertex(1));
  mesh->AddSimplex(added);
  EXPECT_EQ(view->GetNeighbour(added, 2), nullptr);
  view->Rebuild();
  EXPECT_EQ(view->GetNeighbour(added, 2), s[0]);
  EXPECT_EQ(view->GetBoundaryEdgeCount(), 9);
  view->Release();
  mesh->Release();
}

TEST(MeshEdged, ViewsAreHeldByTheCallerOrByTheMesh) {
  const int64_t live = RefObj::LiveCount();
  Mesh* mesh = meshtest::Grid(1, 1);
  const int64_t withMesh = RefObj::LiveCount();

  MeshEdged* own = MeshEdged::Upgrade(*mesh, false);
  EXPECT_EQ(own->GetRefCount(), 1);
  EXPECT_EQ(mesh->GetExLayer(), nullptr);
  EXPECT_FALSE(own->IsAttached());
  own->Release();
  EXPECT_EQ(RefObj::LiveCount(), withMesh);

  MeshEdged* attached = MeshEdged::UpgradeAuto(*mesh, false, true, false);
  EXPECT_EQ(mesh->GetExLayer(), attached);
  EXPECT_EQ(attached->GetRefCount(), 1);  // the mesh's
  EXPECT_EQ(MeshEdged::UpgradeAuto(*mesh, true, true, false), attached);
  attached->Detach(true);
  EXPECT_EQ(mesh->GetExLayer(), nullptr);
  EXPECT_EQ(RefObj::LiveCount(), withMesh);

  // Without release the mesh's reference passes to the caller.
  attached = MeshEdged::UpgradeAuto(*mesh, false, true, false);
  attached->Detach(false);
  EXPECT_EQ(mesh->GetExLayer(), nullptr);
  EXPECT_EQ(attached->GetRefCount(), 1);
  attached->Release();

  MeshEdged::UpgradeAuto(*mesh, false, true, false);
  MeshEdged::ClearExLayerSt(mesh);
  MeshEdged::ClearExLayerSt(nullptr);
  EXPECT_EQ(mesh->GetExLayer(), nullptr);
  EXPECT_EQ(RefObj::LiveCount(), withMesh);

  MeshEdged* caller = MeshEdged::Upgrade(*mesh, true);  // both hold it
  EXPECT_EQ(caller->GetRefCount(), 2);
  caller->Release();
  mesh->Release();  // the mesh ends its attached view
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(MeshEdged, UpgradeAutoCanHealFirstAndNormalsFollowTheHealedMesh) {
  auto fill = [](Mesh& mesh) {
    auto* a = new Vertex(0, 0, 0);
    auto* b = new Vertex(1, 0, 0);
    mesh.AddSimplex(new Simplex(a, b, new Vertex(0, 1, 0)));
    mesh.AddSimplex(new Simplex(a, b, new Vertex(2, 0, 0)));  // degenerate
  };
  Mesh healedFirst;
  fill(healedFirst);
  MeshEdged* view = MeshEdged::UpgradeAuto(healedFirst, false, false, true);
  EXPECT_EQ(healedFirst.GetSimplexCount(), 1);
  EXPECT_EQ(view->GetEdgeCount(), 3);
  view->Release();

  // Healed after the upgrade: the normals are recalculated on what is left.
  Mesh healedLater;
  fill(healedLater);
  view = MeshEdged::UpgradeAuto(healedLater, false, true, false);
  EXPECT_EQ(view->GetEdgeCount(), 5);
  QV::MeshHealer(healedLater).Fixup(QV::MeshHealer::FixDegenerate);
  ASSERT_TRUE(view->RecalculateNormals(0.5));
  view->StoreNormals(false);
  EXPECT_EQ(view->GetEdgeCount(), 3);
  EXPECT_NEAR(healedLater.ListSimplices()[0]->GetVertex(0)->GetNormal(0)[2], 1.0, 1e-12);
}

TEST(MeshEdged, NormalsFollowTheCreaseAngle) {
  // A strip folded by 90 degrees along x = 1: quad 0 lies in z = 0, quad 1 rises in x = 1.
  Mesh mesh;
  Vertex* p00 = new Vertex(0, 0, 0);
  Vertex* p10 = new Vertex(1, 0, 0);
  Vertex* p11 = new Vertex(1, 1, 0);
  Vertex* p01 = new Vertex(0, 1, 0);
  Vertex* q0 = new Vertex(1, 0, 1);
  Vertex* q1 = new Vertex(1, 1, 1);
  mesh.AddQuad(p00, p10, p11, p01);  // faces +Z
  mesh.AddQuad(p10, q0, q1, p11);    // faces -X
  p00->SetNormal(0, 0, 1, 0);        // to see which normals StoreNormals writes

  MeshEdged* view = MeshEdged::Upgrade(mesh, false);
  EXPECT_DOUBLE_EQ(view->GetCornerNormal(mesh.ListSimplices()[0], 1).Length(), 0.0);  // not yet
  ASSERT_TRUE(view->RecalculateNormals(0.9424777960769369));
  const std::vector<Simplex*> s = mesh.ListSimplices();
  const SMat flat = view->GetCornerNormal(s[0], 1);  // p10 seen from the flat quad
  const SMat wall = view->GetCornerNormal(s[2], 0);  // p10 seen from the wall
  EXPECT_NEAR(flat[2], 1.0, 1e-12);
  EXPECT_NEAR(wall[0], -1.0, 1e-12);

  view->StoreNormals(true);  // p00 already has a normal: kept
  EXPECT_DOUBLE_EQ(p00->GetNormal(0)[1], 1.0);
  view->StoreNormals(false);
  EXPECT_NEAR(p00->GetNormal(0)[2], 1.0, 1e-12);
  // The fold: the mean of its corners, one on the flat quad and two on the wall.
  const double r5 = std::sqrt(5.0);
  EXPECT_NEAR(p10->GetNormal(0)[0], -2.0 / r5, 1e-12);
  EXPECT_NEAR(p10->GetNormal(0)[2], 1.0 / r5, 1e-12);

  // Beyond the fold angle the corners are smoothed across it.
  ASSERT_TRUE(view->RecalculateNormals(M_PI / 2 + 0.01));
  EXPECT_GT(view->GetCornerNormal(s[0], 1)[2], 0.1);
  EXPECT_LT(view->GetCornerNormal(s[0], 1)[0], -0.1);
  view->Release();

  Mesh empty;
  MeshEdged* none = MeshEdged::Upgrade(empty, false);
  EXPECT_FALSE(none->RecalculateNormals(1.0));
  none->Release();
}
