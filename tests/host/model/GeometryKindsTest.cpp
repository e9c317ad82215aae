/*
 * Checks the host's geometry kinds: how they are made by type name, hold their data, turn into one
 * another and are cloned. The reference rules differ by object. A new, converted or cloned
 * geometry starts at count zero, and one Release ends it if nobody else has taken it; a mesh or
 * curve starts with a creation reference that SetMesh or AttachCurve takes over. Convertible and
 * the two curve classes are test kinds with a known outcome, used to watch the mesh cache and the
 * cloning. Tests that compare LiveCount do so after their objects have been let go.
 */
#include <gtest/gtest.h>

#include "host/basis/Dictionary.h"
#include "host/bounds/Box.h"
#include "host/curves/Curve.h"
#include "host/meshcore/Mesh.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/Vertex.h"
#include "host/model/CurveGeometry.h"
#include "host/model/Entity.h"
#include "host/model/MeshGeometry.h"
#include "host/model/Patch.h"
#include "host/model/PointArrayGeometry.h"
#include "host/model/SegmentStripGeometry.h"
#include "host/model/TWBRepGeometry.h"

using QV::Entity;
using QV::Geometry;
using QV::Mesh;
using QV::MeshGeometry;
using QV::PointArrayGeometry;
using QV::RefObj;
using QV::SegmentStripGeometry;
using QV::SMat;
using QV::Vertex;

namespace {
// One triangle (0,0,0) (1,0,0) (0,1,0) on a new mesh.
void AddTriangle(Mesh& m) {
  auto* a = new Vertex(0, 0, 0);
  auto* b = new Vertex(1, 0, 0);
  auto* c = new Vertex(0, 1, 0);
  for (Vertex* v : {a, b, c}) m.AddVertex(v, 1);
  // The corners run counter-clockwise seen from positive z, so the face normal is (0,0,1) until
  // SwapSides reverses it.
  m.AddSimplex(new QV::Simplex(a, b, c));
}

// A geometry of another kind that becomes a mesh on request, counting its conversions.
class Convertible : public Geometry {
 public:
  Convertible() : Geometry("Convertible") {}
  Geometry* SetType(std::string& type, bool, QV::Dictionary*) override {
    if (type != "Mesh" || refuse) return nullptr;
    // Counts real conversions, so a test can tell a cached answer from a fresh one.
    ++conversions;
    auto* mg = new MeshGeometry;
    AddTriangle(*mg->GetMesh());
    return mg;
  }
  int conversions = 0;
  bool refuse = false;
};

// A curve whose box is the unit cube.
class UnitCurve : public QV::Curve {
 public:
  void GetDims(QV::Box& b) override { b.SetAll(0, 1); }
};

// A curve kind that clones itself.
class CloningCurve : public UnitCurve {
 public:
  // The copy carries a creation reference, which the cloned geometry then takes over.
  QV::ObjectQV* Clone() override { return new CloningCurve; }
};
}  // namespace

TEST(Geometry_Kinds, TheHostKindsAreMadeByTypeName) {
  const int64_t live = RefObj::LiveCount();
  struct Case {
    const char* type;
    QV::EDim dim;
  } cases[] = {{"Mesh", QV::EDim_Surfaces},
               {"PointArray", QV::EDim_Points},
               {"SegmentStrip", QV::EDim_Curves},
               {"Curve", QV::EDim_Curves},
               {"TWBRep", QV::EDim_Surfaces}};
  for (const Case& c : cases) {
    auto* e = new Entity(c.type);
    Geometry* g = e->GetGeometry();
    // Stops the test for a type name that yields no geometry, since g is used below.
    ASSERT_NE(g, nullptr) << c.type;
    EXPECT_EQ(e->GetGeometryType(), c.type);
    EXPECT_EQ(g->GetDimension(), c.dim) << c.type;
    EXPECT_EQ(g->GetRefCount(), 1) << c.type;  // the entity's
    EXPECT_EQ(g->GetOwner(), e) << c.type;
    EXPECT_TRUE(g->IsEmpty()) << c.type;
    e->Release();
  }
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(MeshGeometry, HoldsItsMeshThroughTheCountAndIsReachedThroughTheEntity) {
  const int64_t live = RefObj::LiveCount();
  auto* e = new Entity("Mesh");
  Mesh* mesh = MeshGeometry::GetMesh(e);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh, static_cast<MeshGeometry*>(e->GetGeometry())->GetMesh());
  // Asking through the entity adds no reference: the one counted here belongs to the geometry.
  EXPECT_EQ(mesh->GetRefCount(), 1);
  AddTriangle(*mesh);
  EXPECT_FALSE(e->GetGeometry()->IsEmpty());
  QV::Box box;
  e->GetDims(box);
  EXPECT_DOUBLE_EQ(box.GetUpper(0), 1.0);
  EXPECT_DOUBLE_EQ(box.GetUpper(2), 0.0);

  // A mesh kept elsewhere outlives the geometry: the geometry only releases it.
  mesh->AddRef();
  e->Release();
  EXPECT_EQ(mesh->GetRefCount(), 1);
  EXPECT_EQ(mesh->GetSimplexCount(), 1);
  mesh->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);

  // The argument 0 gives a geometry without a mesh, where the default constructor makes an empty
  // one.
  MeshGeometry empty(0);
  empty.SetByVal();
  EXPECT_EQ(empty.GetMesh(), nullptr);
  EXPECT_TRUE(empty.IsEmpty());
  auto* m = new Mesh;
  empty.SetMesh(m);  // takes over the creation reference
  EXPECT_EQ(m->GetRefCount(), 1);
  // SetMesh uses up a reference even for the mesh it already holds. The count goes to 2 here and
  // back to 1 in the call.
  m->AddRef();
  empty.SetMesh(m);  // the same mesh again: still one reference
  EXPECT_EQ(m->GetRefCount(), 1);
  empty.SetMesh(nullptr);
  EXPECT_EQ(RefObj::LiveCount(), live + 1);  // `empty` itself

  EXPECT_EQ(MeshGeometry::GetMesh(nullptr), nullptr);
  Entity bare;
  bare.SetByVal();
  EXPECT_EQ(MeshGeometry::GetMesh(&bare), nullptr);
}

TEST(MeshGeometry, GivesTheMeshOfOtherGeometriesFromACacheKeptUpToDate) {
  // The cache is static and outlives a single test, so entries left by earlier tests would distort
  // the sizes and live counts below.
  MeshGeometry::ClearMeshCache();
  const int64_t live = RefObj::LiveCount();
  auto* g = new Convertible;
  auto* e = new Entity(g);
  Mesh* first = MeshGeometry::GetMesh(e);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetSimplexCount(), 1);
  // Nothing has changed since the first request, so the same mesh comes back and the conversion
  // count stays at 1.
  EXPECT_EQ(MeshGeometry::GetMesh(e), first);
  EXPECT_EQ(g->conversions, 1);
  EXPECT_EQ(e->GetGeometry(), g);  // the entity keeps its own geometry

  // A newer time stamp on the geometry makes the cached mesh stale. The next request converts
  // again and replaces the entry, so the cache size stays at 1.
  g->SetModifiedNow();
  Mesh* second = MeshGeometry::GetMesh(e);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(g->conversions, 2);
  EXPECT_EQ(MeshGeometry::GetMeshCacheSize(), 1);

  g->SetModifiedNow();
  g->refuse = true;
  // A stale mesh must not be handed out when the new conversion fails: the answer is null and the
  // entry is dropped.
  EXPECT_EQ(MeshGeometry::GetMesh(e), nullptr);
  EXPECT_EQ(MeshGeometry::GetMeshCacheSize(), 0);
  g->refuse = false;
  // Fills the cache again, so that there is an entry to give up once the entity has gone.
  ASSERT_NE(MeshGeometry::GetMesh(e), nullptr);

  // Once the entity is gone, the next request gives up the conversion nobody else holds.
  e->Release();
  EXPECT_EQ(MeshGeometry::GetMeshCacheSize(), 1);
  // This entity has a mesh of its own and needs no entry. Its request serves to trigger the
  // clean-up.
  Entity other("Mesh");
  other.SetByVal();
  MeshGeometry::GetMesh(&other);
  EXPECT_EQ(MeshGeometry::GetMeshCacheSize(), 0);
  other.AttachGeometry(nullptr);
  EXPECT_EQ(RefObj::LiveCount(), live + 1);  // `other` itself
}

TEST(MeshGeometry, BecomesAPointArrayOfItsVertices) {
  MeshGeometry mg;
  mg.SetByVal();
  AddTriangle(*mg.GetMesh());
  std::string type = "PointArray";
  // The conversion returns a separate geometry and leaves mg a mesh, which the rest of the test
  // goes on using.
  Geometry* made = mg.SetType(type, false, nullptr);
  ASSERT_NE(made, nullptr);
  auto* points = dynamic_cast<PointArrayGeometry*>(made);
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->GetGeometryType(), "PointArray");
  ASSERT_EQ(points->GetPointCount(), 3);
  EXPECT_DOUBLE_EQ(points->GetPointRef(1)[0], 1.0);
  EXPECT_DOUBLE_EQ(points->GetPointRef(2)[1], 1.0);
  made->Release();  // count 0: the caller's to end
  type = "Curve";
  EXPECT_EQ(mg.SetType(type, false, nullptr), nullptr);

  mg.SwapSides();
  EXPECT_DOUBLE_EQ(mg.GetMesh()->ListSimplices()[0]->GetFaceNormal()[2], -1.0);
  // Empty clears the contents but keeps the mesh object, so GetMesh can still be used afterwards.
  mg.Empty();
  EXPECT_TRUE(mg.IsEmpty());
  EXPECT_EQ(mg.GetMesh()->GetVertexCount(), 0);
}

TEST(PointArrayGeometry, HoldsPointsAndAReferenceList) {
  PointArrayGeometry p;
  p.SetByVal();
  p.SetArraySize(3);
  EXPECT_TRUE(p.SetPoint(2, 1, 2, 3));
  // Setting a point past the end is refused with false, while reading one throws.
  EXPECT_FALSE(p.SetPoint(3, SMat()));
  EXPECT_THROW(p.GetPointRef(3), std::out_of_range);
  // The second argument keeps the existing points when the array is resized; without it they are
  // reset, as the next resize shows.
  p.SetPointCount(4, true);
  EXPECT_DOUBLE_EQ(p.GetPointRef(2)[2], 3.0);  // kept
  p.SetPointCount(4);
  EXPECT_DOUBLE_EQ(p.GetPointRef(2)[2], 0.0);  // not kept

  // On this class SetRefCount and GetRefCount deal with the list of point indices. Through a
  // Geometry pointer GetRefCount is the object's own count, as with the copy at the end.
  p.SetRefCount(3);
  EXPECT_EQ(p.GetRef(0), -1);
  EXPECT_TRUE(p.SetPointRef(0, 3));
  EXPECT_TRUE(p.SetPointRef(1, -1));
  EXPECT_FALSE(p.SetPointRef(3, 0));  // no such reference
  // With 4 points the valid indices are 0 to 3. -1 is accepted as a mark for no point, but no
  // other negative value is.
  EXPECT_FALSE(p.SetPointRef(2, 4));  // no such point
  EXPECT_FALSE(p.SetPointRef(2, -2));
  EXPECT_EQ(p.GetRef(0), 3);
  // The third argument drops the reference list while the points are kept.
  p.SetPointCount(4, true, true);
  EXPECT_EQ(p.GetRefCount(), 0);

  QV::PointArray src;
  src.Add(-1, 0, 0);
  src.Add(5, 6, 7);
  p.SetRefCount(2);
  // The new points replace the old ones and the reference list goes too, as its indices belonged
  // to the former points.
  p.CopyData(src);
  EXPECT_EQ(p.GetPointCount(), 2);
  EXPECT_EQ(p.GetRefCount(), 0);
  QV::Box box;
  p.GetDims(box);
  EXPECT_DOUBLE_EQ(box.GetLower(0), -1.0);
  EXPECT_DOUBLE_EQ(box.GetUpper(2), 7.0);
  Geometry* copy = p.Clone(nullptr);
  EXPECT_EQ(copy->GetRefCount(), 0);
  EXPECT_DOUBLE_EQ(static_cast<PointArrayGeometry*>(copy)->GetPointRef(1)[1], 6.0);
  copy->Release();
}

TEST(SegmentStripGeometry, StripsAreRunsOfReferencesEndedByMinusOne) {
  // The layout of sampled edges: n strips of 45 points, each followed by a -1.
  SegmentStripGeometry s;
  s.SetByVal();
  const int n = 3;
  s.SetPointCount(45 * n, false, true);
  // One reference more than points per strip, for the closing -1: 3 strips take 135 points and 138
  // references.
  s.SetRefCount(46 * n);
  int point = 0, ref = 0;
  for (int e = 0; e < n; ++e) {
    for (int k = 0; k < 45; ++k, ++point, ++ref) {
      // x is the strip and y the place along it, so point 44 of strip 2 must read (2, 44, 0).
      s.SetPoint(point, e, k, 0);
      s.SetPointRef(ref, point);
    }
    // The end mark uses up a reference but no point, so ref runs one further ahead of point after
    // each strip.
    s.SetPointRef(ref++, -1);
  }
  ASSERT_EQ(s.GetStripCount(), 3);
  for (int e = 0; e < n; ++e) EXPECT_EQ(s.GetStripSize(e), 45);
  EXPECT_DOUBLE_EQ(s.GetStripPointRef(2, 44)[0], 2.0);
  EXPECT_DOUBLE_EQ(s.GetStripPointRef(2, 44)[1], 44.0);

  const double xyz[] = {9, 0, 0, 9, 1, 0};
  // The two points are appended as numbers 135 and 136, so the strip's second reference is 45 * 3
  // + 1 = 136.
  s.AddStrip(xyz, 2);
  // A count of zero or a null array adds no strip, so the strip count stays at 4.
  s.AddStrip(xyz, 0);
  s.AddStrip(nullptr, 2);
  ASSERT_EQ(s.GetStripCount(), 4);
  EXPECT_EQ(s.GetStripSize(3), 2);
  EXPECT_EQ(s.GetStripRef(3, 1), 45 * n + 1);
  EXPECT_DOUBLE_EQ(s.GetStripPointRef(3, 1)[1], 1.0);
  EXPECT_EQ(s.GetStripSize(4), 0);
  // Strip 0 has places 0 to 44. Asking for the reference at 45 gives -1, whereas asking for a
  // point of a strip that does not exist throws.
  EXPECT_EQ(s.GetStripRef(0, 45), -1);
  EXPECT_THROW(s.GetStripPointRef(4, 0), std::out_of_range);

  Geometry* copy = s.Clone(nullptr);
  EXPECT_EQ(copy->GetGeometryType(), "SegmentStrip");
  EXPECT_EQ(static_cast<SegmentStripGeometry*>(copy)->GetStripCount(), 4);
  copy->Release();

  // Without references all points make one strip.
  SegmentStripGeometry plain;
  plain.SetByVal();
  EXPECT_EQ(plain.GetStripCount(), 0);
  plain.SetArraySize(30);
  EXPECT_EQ(plain.GetStripCount(), 1);
  EXPECT_EQ(plain.GetStripSize(0), 30);
  // With no reference list, a place in the strip is itself the point number.
  EXPECT_EQ(plain.GetStripRef(0, 29), 29);
}

TEST(CurveGeometry, TakesOverTheReferenceOfItsCurve) {
  const int64_t live = RefObj::LiveCount();
  auto* e = new Entity("Curve");
  auto* cg = static_cast<QV::CurveGeometry*>(e->GetGeometry());
  auto* curve = new UnitCurve;
  cg->AttachCurve(curve);
  EXPECT_EQ(curve->GetRefCount(), 1);
  EXPECT_EQ(cg->GetCurve(), curve);
  EXPECT_TRUE(cg->IsValid());
  QV::Box box;
  e->GetDims(box);
  EXPECT_DOUBLE_EQ(box.GetUpper(1), 1.0);
  cg->AttachCurve(new UnitCurve);  // the first one is given back
  // The three are the entity, its geometry and the second curve.
  EXPECT_EQ(RefObj::LiveCount(), live + 3);
  e->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(MeshGeometry, CloneHoldsACopyOfTheMesh) {
  const int64_t live = RefObj::LiveCount();
  {
    MeshGeometry source;
    source.SetByVal(true);
    AddTriangle(*source.GetMesh());
    Geometry* made = source.Clone(nullptr);
    auto* copy = dynamic_cast<MeshGeometry*>(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetRefCount(), 0);
    ASSERT_NE(copy->GetMesh(), source.GetMesh());
    EXPECT_EQ(copy->GetMesh()->GetVertexCount(), 3);
    ASSERT_EQ(copy->GetMesh()->GetSimplexCount(), 1);
    QV::Simplex* s = copy->GetMesh()->ListSimplices()[0];
    EXPECT_EQ(s->GetVertex(1)->GetPoint()[0], 1.0);
    // The copied simplex has to refer to the copied vertices; pointing back into the source mesh
    // would tie the two together.
    EXPECT_NE(s->GetVertex(1), source.GetMesh()->ListSimplices()[0]->GetVertex(1));
    source.GetMesh()->GetVertex(1)->Set(5, 5, 5);  // the copy shares no vertex
    EXPECT_EQ(s->GetVertex(1)->GetPoint()[0], 1.0);
    made->Release();

    // Having no mesh is not a failure: the clone is made and has none either.
    MeshGeometry without(0);
    Geometry* empty = without.Clone(nullptr);
    EXPECT_EQ(static_cast<MeshGeometry*>(empty)->GetMesh(), nullptr);
    empty->Release();
  }
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(CurveGeometry, CloneHoldsTheCurvesOwnClone) {
  const int64_t live = RefObj::LiveCount();
  auto* e = new Entity("Curve");
  static_cast<QV::CurveGeometry*>(e->GetGeometry())->AttachCurve(new CloningCurve);
  // The entity clones its geometry, which in turn asks the curve for a clone, so this one call
  // exercises the whole chain.
  Entity* copy = e->Clone(nullptr);
  ASSERT_NE(copy, nullptr);
  auto* cg = static_cast<QV::CurveGeometry*>(copy->GetGeometry());
  ASSERT_NE(cg->GetCurve(), nullptr);
  EXPECT_NE(cg->GetCurve(), static_cast<QV::CurveGeometry*>(e->GetGeometry())->GetCurve());
  EXPECT_EQ(cg->GetCurve()->GetRefCount(), 1);
  copy->Release();

  // A curve that gives no clone gives no clone of its geometry.
  {
    QV::CurveGeometry plain;
    plain.AttachCurve(new UnitCurve);
    // The result is null rather than a geometry that has silently lost its curve.
    EXPECT_EQ(plain.Clone(nullptr), nullptr);
    QV::CurveGeometry none;
    // With no curve at all there is nothing that could fail to clone, so an empty geometry comes
    // back.
    Geometry* empty = none.Clone(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->IsEmpty());
    empty->Release();
  }
  e->Release();
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(TWBRepGeometry, BecomesAMeshOfItsPatchesCachedUnlessNoCaching) {
  const int64_t live = RefObj::LiveCount();
  {
    QV::TWBRepGeometry tw;
    tw.SetByVal(true);
    // Two patches of one triangle make the 2 simplices expected in the joined mesh.
    for (int i = 0; i < 2; ++i) {
      auto* mesh = new Mesh;
      AddTriangle(*mesh);
      auto* patch = new QV::Patch;
      patch->SetMesh(mesh);
      tw.GetSurface().AddPatch(patch);
    }
    std::string type = "Mesh";
    QV::Dictionary noCaching;
    noCaching.SetByVal(true);
    noCaching.SetBool("NoCaching", true);
    // With NoCaching set the mesh belongs to the result alone: its count is 1 and tw keeps no
    // shared mesh.
    auto* fresh = dynamic_cast<MeshGeometry*>(tw.SetType(type, false, &noCaching));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetMesh()->GetSimplexCount(), 2);
    EXPECT_EQ(tw.GetSharedMesh(), nullptr);
    EXPECT_EQ(fresh->GetMesh()->GetRefCount(), 1);

    // Without the flag the first conversion leaves its mesh in tw and the second reuses it.
    auto* first = dynamic_cast<MeshGeometry*>(tw.SetType(type, false, nullptr));
    auto* second = dynamic_cast<MeshGeometry*>(tw.SetType(type, false, nullptr));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetMesh(), tw.GetSharedMesh());
    EXPECT_EQ(second->GetMesh(), first->GetMesh());
    // The holders are tw, first and second.
    EXPECT_EQ(tw.GetSharedMesh()->GetRefCount(), 3);
    type = "PointArray";
    EXPECT_EQ(tw.SetType(type, false, nullptr), nullptr);
    // The results came with count zero and nobody took them, so they are ended here, before the
    // live count is compared.
    for (Geometry* g : {static_cast<Geometry*>(fresh), static_cast<Geometry*>(first), static_cast<Geometry*>(second)})
      g->Release();
  }
  EXPECT_EQ(RefObj::LiveCount(), live);
}
