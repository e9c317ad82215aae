/*
 * Checks what the triangulation classes own and when they give it back. Samplers share one
 * geometry by reference, a surface triangulator returns its mesh on clearing or destruction, and
 * results keep their appearances alive. Patches belong to a surface, and surfaces and curve
 * samplings to a collection, so the end of a block frees the whole tree. Reference counts are
 * compared at each step, and two tests also compare the number of live objects.
 */
#include <memory>

#include <gtest/gtest.h>

#include "host/linalg/Frame.h"
#include "host/meshcore/Mesh.h"
#include "host/model/MaterialBase.h"
#include "host/model/PointArrayGeometry.h"
#include "host/model/TextureBase.h"
#include "host/planar/LineStyle.h"
#include "host/tessel/CurveSampler.h"
#include "host/tessel/SurfaceTriangulator.h"
#include "host/tessel/Triangulation.h"

using QV::RefObj;

namespace {

// A surface triangulator that keeps a whole mesh, as the module's does.
class KeepingTriangulator : public QV::SurfaceTriangulator {
 public:
  // The reference added here is the one the base class gives back, so the caller keeps its own.
  void Keep(QV::Mesh* mesh) {
    mesh->AddRef();
    m_mesh = mesh;
  }
};

}  // namespace

TEST(Triangulator, HoldsItsGeometryAndDerivesItsDeviationFromTheGeometrysSize) {
  auto* points = new QV::PointArrayGeometry;  // count 0: the test takes the first reference
  points->SetPointCount(2);
  points->SetPoint(1, 30, 40, 0);   // size 50
  QV::Geometry* geometry = points;  // (a point array's own GetRefCount counts its point references)
  geometry->AddRef();
  {
    QV::CurveSampler sampler;
    sampler.SetByVal();
    EXPECT_DOUBLE_EQ(sampler.GetDeviation(), 1e-6);  // no geometry: the host's least deviation
    sampler.AttachGeometry(geometry);
    EXPECT_EQ(geometry->GetRefCount(), 2);
    // The deviation follows the geometry until one is set: size 50 gives 0.05, a thousandth of it.
    EXPECT_DOUBLE_EQ(sampler.GetDeviation(), 0.05);
    QV::CurveSampler copy(sampler);
    EXPECT_EQ(copy.GetGeometry(), geometry);
    EXPECT_EQ(geometry->GetRefCount(), 3);
    sampler.SetDeviation(0.2);
    EXPECT_DOUBLE_EQ(sampler.GetDeviation(), 0.2);
    // Both already hold the same geometry, so assignment must leave its count at 3 while taking
    // over the deviation set by hand.
    copy = sampler;
    EXPECT_DOUBLE_EQ(copy.GetDeviation(), 0.2);
    EXPECT_EQ(geometry->GetRefCount(), 3);
    EXPECT_FALSE(sampler.Sample(nullptr));
    EXPECT_EQ(sampler.CreateTriangulation(nullptr), nullptr);
  }
  // Both samplers are gone, and only the test's own reference is left.
  EXPECT_EQ(geometry->GetRefCount(), 1);
  geometry->Release();
}

TEST(SurfaceTriangulator, GivesBackItsWholeMeshWhenClearedOrDestroyed) {
  const int64_t live = RefObj::LiveCount();
  auto* mesh = new QV::Mesh;
  auto* triangulator = new KeepingTriangulator;
  triangulator->Keep(mesh);
  EXPECT_EQ(triangulator->GetWholeMesh(), nullptr);  // the base makes none
  EXPECT_EQ(triangulator->CreateWireframe(QV::Frame()), nullptr);
  triangulator->Clear(true);
  EXPECT_EQ(mesh->GetRefCount(), 1);
  // Kept a second time so that destruction, and not only clearing, has a reference to give back.
  triangulator->Keep(mesh);
  triangulator->Release();
  EXPECT_EQ(mesh->GetRefCount(), 1);
  mesh->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(Triangulation, ResultsHoldTheirAppearancesAndFreeEverythingTheyHold) {
  const int64_t live = RefObj::LiveCount();
  auto* material = new QV::MaterialBase;
  auto* texture = new QV::TextureBase;
  {
    auto surface = std::make_unique<QV::SurfaceTriangulation>(material);
    auto* patch = new QV::PatchTriangulation;
    patch->SetAppearance(material);
    patch->SetTexture(texture);
    surface->AppendPatch(patch);
    // One reference each for the creation, the surface and the patch; the texture has only the
    // creation and the patch.
    EXPECT_EQ(material->GetRefCount(), 3);
    EXPECT_EQ(texture->GetRefCount(), 2);
    EXPECT_EQ(surface->GetPatch(0), patch);
    EXPECT_EQ(surface->GetPatch(1), nullptr);

    QV::TriangulationMultiDim all;
    // Ownership passes to the collection, so the surface is freed with it and must not be deleted
    // here.
    all.Add(surface.release());
    auto* curves = new QV::CurveSampling;
    // A strip gets its style when it is added. This one comes before the line style is set and
    // therefore stays without one.
    QV::LinkedStrip* plain = curves->AddLinkedStrip();
    auto* wide = new QV::LineStyle;
    wide->SetWidth(3);
    curves->SetLineStyle(wide);  // the sampling takes over the creation reference
    QV::LinkedStrip* styled = curves->AddLinkedStrip();
    EXPECT_EQ(plain->GetStyle(), nullptr);
    ASSERT_NE(styled->GetStyle(), nullptr);
    EXPECT_NE(styled->GetStyle(), wide);  // a copy of the sampling's style
    EXPECT_DOUBLE_EQ(styled->GetStyle()->GetWidth(), 3.0);
    styled->GetStyle()->Release();  // held by its shared owner: counting never deletes it
    EXPECT_TRUE(RefObj::IsLive(styled->GetStyle()));
    styled->AddPoint(1, 2, 3);
    EXPECT_FLOAT_EQ(styled->GetPoint(0)[2], 3.0f);
    EXPECT_THROW(styled->GetPoint(1), std::out_of_range);
    all.Add(curves);
    // A null result is skipped, so it takes no place in the count.
    all.Add(nullptr);
    EXPECT_EQ(all.GetCount(), 2);
    EXPECT_EQ(all.Get(1), curves);
  }
  // The collection has freed the surface, the patch and the curves, which leaves only the creation
  // references.
  EXPECT_EQ(material->GetRefCount(), 1);
  EXPECT_EQ(texture->GetRefCount(), 1);
  material->Release();
  texture->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}
