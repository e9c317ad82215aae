/*
 * Checks BRepGeometry, the geometry that holds an OCCT shape as a tree of ShapeQv nodes, on shapes
 * small enough to work out by hand. A shape goes in through the constructor, an entity or a copy
 * from another geometry, and comes back as dimensions, meshes, points, host patches or interface
 * answers. Conversion tests steer SurfaceTwAssembler through a global count of failures to come,
 * which has to be back at zero before another test converts. Lifetime tests take
 * RefObj::LiveCount() first, release what they made and then allow for the vertex nodes that
 * KeptVertices still finds alive.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_NotImplemented.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf.hxx>

#include "host/basis/Dictionary.h"
#include "host/bounds/Box.h"
#include "host/linalg/Frame.h"
#include "host/meshcore/Mesh.h"
#include "host/meshcore/Simplex.h"
#include "host/model/MaterialBase.h"
#include "host/model/MeshGeometry.h"
#include "host/model/ObjectContext.h"
#include "host/model/PointArrayGeometry.h"
#include "host/model/SegmentStripGeometry.h"
#include "host/model/StateGeom.h"
#include "host/model/TWBRepGeometry.h"
#include "host/modelext/SurfaceTwAssembler.h"
#include "shape/nodes/ShapeQv.h"
#include "tests/shape/geometry/GeometryTestSupport.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::BRepEntity;
using qvtest::BRepOf;

namespace {

double MeshArea(Mesh* mesh) {
  double area = 0.0;
  for (Simplex* s : mesh->ListSimplices()) area += s->GetArea();
  return area;
}

// The number of triangles OCCT's mesher leaves on a fresh copy of the shape meshed at the
// deviations in turn.
int TrianglesOn(const TopoDS_Shape& shape) {
  // A face without a triangulation adds nothing, so an unmeshed shape gives 0. The location is
  // filled because the call demands it; a count doesn't depend on placement.
  int n = 0;
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
    TopLoc_Location loc;
    Handle(Poly_Triangulation) t = BRep_Tool::Triangulation(TopoDS::Face(ex.Current()), loc);
    if (!t.IsNull()) n += t->NbTriangles();
  }
  return n;
}

int TrianglesAfter(const TopoDS_Shape& shape, std::initializer_list<double> deviations) {
  // Meshing stores its triangles on the shape itself, so each run works on its own copy, cleaned
  // first. Otherwise a run would start from the mesh an earlier one left and the counts couldn't
  // be compared.
  TopoDS_Shape copy = BRepBuilderAPI_Copy(shape).Shape();
  BRepTools::Clean(copy);
  // The runs build on one another: a later deviation meets the triangles of the one before it. The
  // first false makes the deviation an absolute length instead of a fraction of the edge size, the
  // last one keeps the meshing on a single thread.
  for (double d : deviations) BRepMesh_IncrementalMesh(copy, d, false, 1.570796326794895, false);
  return TrianglesOn(copy);
}

}  // namespace

TEST(BRepGeometry, WithoutRootAnswersAsEmpty) {
  BRepGeometry g;
  EXPECT_EQ(g.GetGeometryType(), "BRep");
  EXPECT_EQ(g.GetDimension(), EDim_Mixed);
  EXPECT_TRUE(g.IsEmpty());
  EXPECT_FALSE(g.IsValid());
  EXPECT_EQ(g.GetShapeType(), ShapeType_None);
  EXPECT_TRUE(g.TDS().IsNull());
  // Without a shape the answer is 0, distinct from the 2 (inside) and 3 (outside) that a solid
  // gives.
  EXPECT_EQ(g.GetPointLocation(SMat(0, 0, 0), 1e-6), 0);
  Box b;
  g.GetDims(b);
  EXPECT_TRUE(b.IsEmpty());

  std::string mesh = "Mesh", other = "PointArray";
  Geometry* made = g.SetType(mesh, false, nullptr);
  ASSERT_NE(dynamic_cast<MeshGeometry*>(made), nullptr);
  EXPECT_TRUE(made->IsEmpty());
  made->Release();  // count 0: the caller's to give back
  // A mesh can be made empty from nothing, but a point array is refused with null, so callers of
  // SetType have to check the result.
  EXPECT_EQ(g.SetType(other, false, nullptr), nullptr);
}

TEST(BRepGeometry, BoxEntityAnswersDimensionBoxAndPointLocation) {
  Entity* e = BRepEntity(Box10x20x30());
  BRepGeometry* g = BRepOf(e);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->GetDimension(), EDim_Surfaces);
  EXPECT_EQ(g->GetShapeType(), ShapeType_Solid);
  EXPECT_EQ(g->GetShapeQv()->GetEntity(), e);
  EXPECT_TRUE(g->IsValid());

  Box b;
  g->GetDims(b);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b.GetLower(i), 0.0, 1e-9);
    // The sides are 10, 20 and 30 along x, y and z, hence 10 * (i + 1).
    EXPECT_NEAR(b.GetUpper(i), 10.0 * (i + 1), 1e-9);
  }
  EXPECT_EQ(g->GetPointLocation(SMat(5, 10, 15), 1e-6), 2);  // inside
  EXPECT_EQ(g->GetPointLocation(SMat(20, 0, 0), 1e-6), 3);   // outside

  // A root attached without a stamp gets its own box, not the cached one of the old root.
  BRepGeometry other(BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape());
  other.SetByVal(true);
  // Both geometries now refer to the same root node. The entity is released first, and the local
  // geometry leaves at the end of the scope.
  g->AttachShape(other.GetShapeQv());
  // The box still holds the upper corner (10, 20, 30), so reading 3.0 also shows that GetDims
  // replaces its argument instead of growing it.
  g->GetDims(b);
  EXPECT_NEAR(b.GetUpper(2), 3.0, 1e-9);
  e->Release();
}

TEST(BRepGeometry, BoxBecomesAMeshOfItsSurfaceArea) {
  const int64_t live = RefObj::LiveCount();
  qvtest::KeptVertices kept;
  Entity* e = BRepEntity(Box10x20x30());
  // The vertex nodes have to be listed while the tree still exists; after the release there is no
  // root left to walk.
  kept.Watch(BRepOf(e)->GetShapeQv());
  std::string mesh = "Mesh";
  Geometry* made = BRepOf(e)->SetType(mesh, false, nullptr);
  auto* mg = dynamic_cast<MeshGeometry*>(made);
  ASSERT_NE(mg, nullptr);
  ASSERT_NE(mg->GetMesh(), nullptr);
  // 2 * (200 + 300 + 600) = 2200. The faces are flat, so the triangles cover them exactly whatever
  // the deviation, and the tolerance can be tight.
  EXPECT_NEAR(MeshArea(mg->GetMesh()), 2 * (10 * 20 + 10 * 30 + 20 * 30), 1e-6);
  made->Release();

  std::string points = "PointArray";
  auto* pa = dynamic_cast<PointArrayGeometry*>(BRepOf(e)->SetType(points, false, nullptr));
  ASSERT_NE(pa, nullptr);
  // The eight corners are the least that must appear; a lower bound leaves room for points
  // repeated by adjoining faces.
  EXPECT_GE(pa->GetPointCount(), 8);
  pa->Release();
  e->Release();
  EXPECT_EQ(RefObj::LiveCount(), live + kept.Alive());
}

TEST(BRepGeometry, HostBRepConversionRetriesAtAFifthOfTheDeviation) {
  const TopoDS_Shape sphere = BRepPrimAPI_MakeSphere(10.0).Shape();
  // Each failed try has meshed the shape at its deviation before the assembly failed.
  const int expected = TrianglesAfter(sphere, {1.0, 0.2, 0.04});
  // These two checks give the final comparison its force: two or four meshing runs must leave a
  // different number of triangles than three, or an equal count would not prove which try
  // succeeded.
  ASSERT_NE(expected, TrianglesAfter(sphere, {1.0, 0.2}));
  ASSERT_NE(expected, TrianglesAfter(sphere, {1.0, 0.2, 0.04, 0.008}));

  BRepGeometry g(BRepBuilderAPI_Copy(sphere).Shape());
  Dictionary d;
  d.SetByVal(true);
  d.SetDouble("Deviation", 1.0);
  // The tries run at 1.0, 0.2 and 0.04. The first two fail, so the third has to deliver and no
  // failure may stay pending.
  SurfaceTwAssembler::FailNextAssemblies(2);
  std::string twbrep = "TWBRep";
  auto* tw = dynamic_cast<TWBRepGeometry*>(g.SetType(twbrep, false, &d));
  ASSERT_NE(tw, nullptr);
  EXPECT_EQ(SurfaceTwAssembler::GetPendingFailures(), 0);
  // A primitive sphere is a single face, hence one patch.
  EXPECT_EQ(tw->GetPatchCount(), 1);
  EXPECT_EQ(TrianglesOn(g.TDS()), expected);  // the mesh the patches were made from
  tw->Release();
}

TEST(BRepGeometry, SixFailedConversionsThrowCantMeshAndLeaveNothing) {
  BRepGeometry g(Box10x20x30());
  // Taken after the geometry exists, so the comparison at the end measures the conversion alone.
  const int64_t live = RefObj::LiveCount();
  // Six failures use up all the tries, so the exception reaches the caller instead of a seventh
  // attempt.
  SurfaceTwAssembler::FailNextAssemblies(6);
  try {
    g.ToTWBRepGeometry(false, nullptr);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "CantMesh");
  }
  SurfaceTwAssembler::FailNextAssemblies(0);
  EXPECT_EQ(RefObj::LiveCount(), live);  // the host geometry of the tries went
}

TEST(BRepGeometry, ABRepEntityGivesItsMeshToTheHost) {
  Entity* e = BRepEntity(Box10x20x30());
  // The pointer is borrowed: the test doesn't release the mesh, and doesn't read it again once the
  // cache is cleared.
  Mesh* mesh = MeshGeometry::GetMesh(e);
  ASSERT_NE(mesh, nullptr);
  EXPECT_NEAR(MeshArea(mesh), 2200.0, 1e-6);
  MeshGeometry::ClearMeshCache();
  e->Release();
}

TEST(BRepGeometry, AfterSixFailedConversionsTheShapeIsMeshedDirectly) {
  BRepGeometry g(Box10x20x30());
  g.SetByVal(true);
  // With the six host conversions failing, SetType must fall back to the shape's own triangles and
  // still reach the area of 2200.
  SurfaceTwAssembler::FailNextAssemblies(6);
  std::string mesh = "Mesh";
  Geometry* made = nullptr;
  try {
    made = g.SetType(mesh, false, nullptr);
  } catch (const Standard_NotImplemented& e) {
    // The failure count is global and GTEST_SKIP returns at once, so it is reset first; leftover
    // failures would hit the next test that converts.
    SurfaceTwAssembler::FailNextAssemblies(0);
    GTEST_SKIP() << "needs " << e.GetMessageString();
  }
  auto* mg = dynamic_cast<MeshGeometry*>(made);
  ASSERT_NE(mg, nullptr);
  EXPECT_NEAR(MeshArea(mg->GetMesh()), 2200.0, 1e-6);
  made->Release();
}

TEST(BRepGeometry, CopyFromPointsAndStripsMakesCompounds) {
  PointArrayGeometry points;
  points.SetPointCount(3);
  // The points are (0,0,0), (1,2,0) and (2,4,0). Their y values differ, which lets the loop below
  // check the order of the vertices as well as their number.
  for (int i = 0; i < 3; ++i) points.SetPoint(i, i, 2.0 * i, 0);
  BRepGeometry fromPoints;
  ASSERT_TRUE(fromPoints.Copy(&points, false, nullptr));
  ASSERT_EQ(fromPoints.TDS().ShapeType(), TopAbs_COMPOUND);
  int n = 0;
  for (TopExp_Explorer ex(fromPoints.TDS(), TopAbs_VERTEX); ex.More(); ex.Next(), ++n) {
    const TopoDS_Vertex& v = TopoDS::Vertex(ex.Current());
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(v), 0.01);
    EXPECT_NEAR(BRep_Tool::Pnt(v).Y(), 2.0 * n, 1e-12);
  }
  EXPECT_EQ(n, 3);

  SegmentStripGeometry strips;
  const double a[] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
  const double b[] = {0, 0, 5, 1, 0, 5, 2, 0, 5, 3, 0, 5, 4, 1, 5};
  strips.AddStrip(a, 3);
  strips.AddStrip(b, 5);
  BRepGeometry fromStrips;
  ASSERT_TRUE(fromStrips.Copy(&strips, false, nullptr));
  std::vector<int> edges;
  for (TopExp_Explorer ex(fromStrips.TDS(), TopAbs_WIRE); ex.More(); ex.Next()) {
    // Exploring a wire can meet an edge more than once, while the map keeps one entry for each. An
    // open strip of n points has n - 1 edges, so 3 and 5 points give 2 and 4.
    TopTools_IndexedMapOfShape m;
    TopExp::MapShapes(ex.Current(), TopAbs_EDGE, m);
    EXPECT_FALSE(BRep_Tool::IsClosed(ex.Current()));
    edges.push_back(m.Extent());
  }
  EXPECT_EQ(edges, (std::vector<int>{2, 4}));
}

TEST(BRepGeometry, CloneIsADeepCopyUnlessConstructOnly) {
  BRepGeometry g(Box10x20x30());
  Geometry* copy = g.Clone(nullptr);
  auto* brep = dynamic_cast<BRepGeometry*>(copy);
  ASSERT_NE(brep, nullptr);
  ASSERT_FALSE(brep->TDS().IsNull());
  // Different TShape pointers prove that no topology is shared, so equality has to be judged by
  // geometry, as IsSame does here within 1e-6.
  EXPECT_NE(brep->TDS().TShape(), g.TDS().TShape());
  EXPECT_TRUE(brep->IsSame(&g, 1e-6));
  copy->Release();

  Dictionary d;
  d.SetByVal(true);
  d.SetBool("ConstructOnly", true);
  Geometry* empty = g.Clone(&d);
  EXPECT_TRUE(empty->IsEmpty());
  empty->Release();
}

TEST(BRepGeometry, ASharedRootKeepsTheEntityOfTheGeometryThatStays) {
  const int64_t live = RefObj::LiveCount();
  qvtest::KeptVertices kept;
  Entity* e = BRepEntity(Box10x20x30());
  ShapeQv* root = BRepOf(e)->GetShapeQv();
  kept.Watch(root);
  auto* other = new BRepGeometry;
  other->AddRef();
  // With true as its second argument Copy shares the source's root instead of duplicating it, so
  // the root then counts two holders.
  ASSERT_TRUE(other->Copy(BRepOf(e), true, nullptr));
  EXPECT_EQ(other->GetShapeQv(), root);
  EXPECT_EQ(root->GetRefCount(), 2);
  other->Release();
  // The departing geometry must drop its reference without clearing the root's link to the entity,
  // which belongs to the geometry that stays.
  EXPECT_EQ(root->GetEntity(), e);
  EXPECT_EQ(root->GetRefCount(), 1);
  e->Release();
  EXPECT_EQ(RefObj::LiveCount(), live + kept.Alive());
}

TEST(BRepGeometry, ContextQueriesAnswerByKind) {
  BRepGeometry g(Box10x20x30());
  // One query and the state expected after it. Kind 26 changes param from 0 to 1 yet stays
  // unhandled; kind 27 answers with the geometry's address if param is 26 and leaves the context
  // alone if it is 0.
  struct Row {
    int32_t kind;
    intptr_t param;
    intptr_t param_after;
    intptr_t result;
    bool handled;
  };
  const Row rows[] = {
      {26, 0, 1, 0, false}, {27, 26, 26, reinterpret_cast<intptr_t>(static_cast<void*>(&g)), true},
      {27, 0, 0, 0, false}, {28, 0, 0, 30, true},
      {38, 0, 0, 1, true},  {99, 0, 0, 0, false},
  };
  for (const Row& r : rows) {
    // A fresh context for each row keeps a result or handled flag from carrying over to the next.
    ObjectContext c(r.kind, r.param);
    g.GetContext(c);
    EXPECT_EQ(c.param, r.param_after) << r.kind;
    EXPECT_EQ(c.result, r.result) << r.kind;
    EXPECT_EQ(c.handled, r.handled) << r.kind;
  }
}

TEST(BRepGeometry, WholePlacementOfTheShapeBecomesTheEntityFrame) {
  // Two placements composed, as a nested assembly places a part.
  gp_Trsf move, turn;
  move.SetTranslation(gp_Vec(1, 2, 3));
  turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), M_PI / 2);
  TopoDS_Shape placed = Box10x20x30().Moved(TopLoc_Location(turn)).Moved(TopLoc_Location(move));
  // Makes sure the shape really carries a placement; with an identity location the checks below
  // would have nothing to show.
  ASSERT_GT(placed.Location().FirstPower(), 0);
  Entity* e = BRepEntity(placed);
  BRepOf(e)->UpdateTWFrame(e);
  // The placement has moved into the entity's frame, so the shape must give it up or it would be
  // applied twice.
  EXPECT_TRUE(BRepOf(e)->TDS().Location().IsIdentity());
  // The corner (10, 0, 0) of the box is where the placement put it: turned, then moved.
  SMat corner(10, 0, 0);
  // ToGlobal changes the point in place. The quarter turn about z takes (10,0,0) to (0,10,0), and
  // the move by (1,2,3) then gives (1,12,3).
  e->GetFrame().ToGlobal(corner);
  EXPECT_NEAR(corner[0], 1.0, 1e-9);
  EXPECT_NEAR(corner[1], 12.0, 1e-9);
  EXPECT_NEAR(corner[2], 3.0, 1e-9);
  e->Release();
}

TEST(BRepGeometry, OnlyResolvedPendingAppearancesAreApplied) {
  const int64_t live = RefObj::LiveCount();
  qvtest::RegisterBRep();
  auto* e = new Entity("BRep");
  BRepGeometry* g = BRepOf(e);
  auto* material = new MaterialBase;
  // The entries are keyed by path in the shape tree and must be filled in before the shape is
  // attached, since attaching consumes the whole list, unusable entries included.
  BRepGeometry::PendingAppearances* pending = g->GetPendingAppearances(true);
  (*pending)[MultiIndex("0 2")].appearance = material;  // resolved: face 2 of the shell
  (*pending)[MultiIndex("0 3")].id = 7;                 // an id never resolved
  (*pending)[MultiIndex("5 5")].appearance = material;  // a path that names no node
  g->AttachShapeEnt(Box10x20x30(), e);
  EXPECT_EQ(g->GetPendingAppearances(false), nullptr);
  ShapeQv* face2 = g->GetShapeQv()->GetSubShape(MultiIndex("0 2"));
  ShapeQv* face3 = g->GetShapeQv()->GetSubShape(MultiIndex("0 3"));
  ASSERT_NE(face2, nullptr);
  ASSERT_NE(face3, nullptr);
  EXPECT_EQ(face2->GetAppearance(false), material);
  EXPECT_EQ(face3->GetAppearance(false), nullptr);
  // The entry for the path without a node must have let go of the material too, or the count would
  // be 3.
  EXPECT_EQ(material->GetRefCount(), 2);  // the creator's and the face's
  qvtest::KeptVertices kept;
  kept.Watch(g->GetShapeQv());
  material->Release();
  e->Release();
  EXPECT_EQ(RefObj::LiveCount(), live + kept.Alive());
}

TEST(BRepGeometry, GeometryInterfaceWithoutRootPushesItsMessage) {
  BRepGeometry g;
  g.SetByVal(true);
  IBRepGeometry_QV* gi = nullptr;
  ASSERT_EQ(QueryAs(&g, IID_IBRepGeometry_QV, &gi), S_OK);
  // Starts out non-null so that the test can see the failed query clear it; the shape pointer
  // below is primed for the same reason.
  void* none = &g;
  EXPECT_EQ(g.QueryInterface(IID_IRV_Standard_Object, &none), E_NOINTERFACE);  // needs a root
  EXPECT_EQ(none, nullptr);
  IBRepShape_QV* shape = reinterpret_cast<IBRepShape_QV*>(&g);
  // The call reports S_OK even without a shape. The caller learns of the problem from the null
  // result and the message pushed to the global state.
  EXPECT_EQ(gi->GetShape(&shape), S_OK);
  EXPECT_EQ(shape, nullptr);
  ASSERT_EQ(theState.GetErrorCount(), 1);
  EXPECT_EQ(theState.GetError(0).text,
            "Geometry has no shape. Use IBRepGeometry_QV.SetShape(), CreateShape() or other ways to create a valid "
            "geometry");
  EXPECT_EQ(gi->CreateShape(12, nullptr), S_OK);  // null out: nothing done
  EXPECT_TRUE(g.IsNull());
  gi->Release();
}
