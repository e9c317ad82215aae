/*
 * Tests the ownership of meshes by patches and of patches by surfaces, along with the orientation
 * and bounds computed from them. Small tetrahedra serve as closed test bodies with a known volume.
 * A mesh reference passes to its patch and a patch to its surface, so deleting the outermost
 * holder must bring RefObj::LiveCount back to where it began. CopyAttributes moves content between
 * surfaces instead of duplicating it.
 */
#include <gtest/gtest.h>

#include "host/bounds/Box.h"
#include "host/meshcore/LineVertexStrip.h"
#include "host/meshcore/LinkedEdge.h"
#include "host/meshcore/Mesh.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/Vertex.h"
#include "host/meshcore/VertexStrip.h"
#include "host/model/Entity.h"
#include "host/model/MeshGeometry.h"
#include "host/model/MeshPatch.h"
#include "host/model/SurfaceBase.h"

using QV::Mesh;
using QV::MeshPatch;
using QV::Patch;
using QV::RefObj;
using QV::Simplex;
using QV::SurfaceBase;
using QV::Vertex;

namespace {
// A tetrahedron whose triangles face outward, moved by `dx` along X.
Mesh* Tetrahedron(double dx) {
  auto* m = new Mesh;
  Vertex* v[4] = {new Vertex(dx, 0, 0), new Vertex(dx + 1, 0, 0), new Vertex(dx, 1, 0), new Vertex(dx, 0, 1)};
  for (Vertex* x : v) m->AddVertex(x, 1);
  // The vertex order sets the facing: for this base triangle, (v2 - v0) x (v1 - v0) points along
  // -Z, away from the body. Changing the order in one triangle would spoil the signed volume.
  m->AddSimplex(new Simplex(v[0], v[2], v[1]));
  m->AddSimplex(new Simplex(v[0], v[1], v[3]));
  m->AddSimplex(new Simplex(v[1], v[2], v[3]));
  m->AddSimplex(new Simplex(v[0], v[3], v[2]));
  return m;
}
// The mesh reference passes to the patch, so callers can build the mesh inside the call and keep
// nothing.
Patch* PatchOn(Mesh* mesh, Patch* p = nullptr) {
  if (!p) p = new Patch;
  p->SetMesh(mesh);
  return p;
}
}  // namespace

TEST(Patch, HoldsItsMeshAndLoops) {
  const int64_t live = RefObj::LiveCount();
  auto* patch = new Patch;
  Mesh* mesh = Tetrahedron(0);
  patch->SetMesh(mesh);
  EXPECT_EQ(mesh->GetRefCount(), 1);  // the passed reference, now the patch's
  patch->SetLoopCount(2);
  ASSERT_EQ(patch->GetLoopCount(), 2);
  // With two loops the valid indices are 0 and 1, and an index equal to the count throws.
  EXPECT_THROW(patch->GetLoop(2), std::out_of_range);
  QV::LinkedEdge& loop = patch->GetLoop(1);
  loop.SetSize(1);
  loop.SetVertex(0, mesh->GetVertex(0));
  auto* strip = new QV::VertexStrip;
  strip->Add(mesh->GetVertex(0));
  strip->Add(mesh->GetVertex(1));
  loop.SetEdge(0, new QV::LineVertexStrip(strip, patch));
  QV::Box box;
  patch->GetDims(box);
  EXPECT_DOUBLE_EQ(box.GetUpper(2), 1.0);
  delete patch;  // mesh, loops, curves and vertices go
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(MeshPatch, ItsDumpIsAMeshEntitySharingThePatchMesh) {
  const int64_t live = RefObj::LiveCount();
  auto* patch = new MeshPatch;
  EXPECT_EQ(patch->CreateDump(), nullptr);  // no mesh yet
  Mesh* mesh = Tetrahedron(0);
  patch->SetMesh(mesh);
  QV::Entity* dump = patch->CreateDump();
  ASSERT_NE(dump, nullptr);
  EXPECT_EQ(dump->GetRefCount(), 1);
  EXPECT_EQ(dump->GetGeometryType(), "Mesh");
  EXPECT_EQ(QV::MeshGeometry::GetMesh(dump), mesh);
  // The patch holds one reference and the dump's geometry the other, so either can go first
  // without taking the mesh along.
  EXPECT_EQ(mesh->GetRefCount(), 2);
  delete patch;
  EXPECT_EQ(mesh->GetSimplexCount(), 4);  // still the entity's
  dump->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(SurfaceBase, OrientationIsValidWhenTheSidesFaceOutward) {
  SurfaceBase s;
  s.SetByVal();
  EXPECT_TRUE(s.IsValidOrientation());  // empty
  s.AddPatch(PatchOn(Tetrahedron(0)));
  s.AddPatch(PatchOn(Tetrahedron(5)));
  // Each tetrahedron has volume 1/6. Moving a closed body does not change its volume, so the one
  // at x = 5 adds the same amount.
  EXPECT_NEAR(s.GetSignedVolume(), 2.0 / 6.0, 1e-12);
  EXPECT_TRUE(s.IsValidOrientation());
  for (int i = 0; i < 2; ++i) s.GetPatch(i)->GetMesh()->SwapSides(false);
  // Both bodies are turned inside out, so the total becomes -2/6, and the negative sign marks the
  // orientation as invalid.
  EXPECT_FALSE(s.IsValidOrientation());
  s.MakeValidOrientation();
  EXPECT_TRUE(s.IsValidOrientation());
  EXPECT_NEAR(s.GetSignedVolume(), 2.0 / 6.0, 1e-12);
  QV::Box box;
  s.GetDims(box);
  // The second tetrahedron starts at x = 5 and is one unit long, so the joint box ends at 6.
  EXPECT_DOUBLE_EQ(box.GetUpper(0), 6.0);
  EXPECT_EQ(s.GetDimension(), QV::EDim_Surfaces);
}

TEST(SurfaceBase, TakesThePatchesOfAProducedSurfaceAndClearsAll) {
  const int64_t live = RefObj::LiveCount();
  auto* target = new SurfaceBase;
  target->AddRef();
  auto* produced = new SurfaceBase;
  // The surface starts with a count of zero, so this reference is what the later Release gives
  // back to destroy it.
  produced->AddRef();
  Patch* a = PatchOn(Tetrahedron(0));
  Patch* b = PatchOn(Tetrahedron(1));
  produced->AddPatch(a);
  produced->AddPatch(b);
  // A null patch is ignored: the target ends up with two patches, not three.
  produced->AddPatch(nullptr);
  Mesh* shared = Tetrahedron(2);
  produced->SetSharedMesh(shared);

  target->Reset();
  SurfaceBase::CopyAttributes(*target, *produced);
  EXPECT_EQ(target->GetCopyAttributesCount(), 1);
  ASSERT_EQ(target->GetPatchCount(), 2);
  // The same pointers arrive in the same order, which shows that the patches were moved and not
  // copied. The source must lose them, or both surfaces would delete them.
  EXPECT_EQ(target->GetPatch(0), a);
  EXPECT_EQ(target->GetPatch(1), b);
  EXPECT_EQ(target->GetSharedMesh(), shared);
  EXPECT_EQ(produced->GetPatchCount(), 0);
  EXPECT_EQ(produced->GetSharedMesh(), nullptr);
  produced->ClearAll();  // the produced surface is reset: nothing of the target's goes
  EXPECT_EQ(target->GetPatch(0)->GetMesh()->GetSimplexCount(), 4);
  produced->Release();

  // A mesh geometry sharing the surface's mesh keeps it when the surface lets go.
  shared->AddRef();
  target->DetachSharedMesh();
  // The surface's reference and the added one made 2; detaching drops the surface's and leaves the
  // mesh to the test.
  EXPECT_EQ(shared->GetRefCount(), 1);
  shared->Release();

  target->ClearAll();
  EXPECT_EQ(target->GetPatchCount(), 0);
  EXPECT_TRUE(target->IsEmpty());
  target->AddPatch(PatchOn(Tetrahedron(0)));
  target->Release();  // deletes the remaining patch
  EXPECT_EQ(RefObj::LiveCount(), live);
}
