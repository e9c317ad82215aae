// The diagnostic dumps on real shapes: the entity trees of a box, a wire and an edge, the points of
// curve, line and point dumps, the dumps handed to the host's debugger, and the text of a wire.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include "host/basis/Range.h"
#include "host/linalg/SMat.h"
#include "host/model/Entity.h"
#include "host/model/SegmentStripGeometry.h"
#include "host/model/StateGeom.h"
#include "host/planar/StyleBase.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/geometry/TracerOcc.h"
#include "tests/shape/geometry/GeometryTestSupport.h"
#include "tests/support/Dump.h"
#include "tests/support/OcctDataFiles.h"

using namespace QV;
using qvtest::Dump;

namespace {

// Gives null if the entity holds another kind of geometry. The pointer is borrowed and lasts no
// longer than the entity.
PointArrayGeometry* Points(Entity* e) { return dynamic_cast<PointArrayGeometry*>(e->GetGeometry()); }

std::vector<float> PointColour(Entity* e) {
  float rgba[4] = {0, 0, 0, 0};
  e->GetAppearance(0)->GetColor(rgba);
  return std::vector<float>(rgba, rgba + 4);
}

// Searching backwards from position 0 can match at the very start and nowhere else, so the rest of
// the string is not scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The debugger's record list belongs to the global state. Clearing it before and after each test
// lets the counts start at zero and keeps recorded entities from reaching the next test. The B-rep
// kind is registered first because dumps of faces create "BRep" entities.
class TracerOcc_Dumps : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::RegisterBRep();
    theState.Dbg().ClearDumps();
  }
  void TearDown() override { theState.Dbg().ClearDumps(); }
};

}  // namespace

TEST_F(TracerOcc_Dumps, TheDumpOfABoxIsASolidWithOneShellOfSixFaces) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
  Dump dump(TracerOcc::CreateDump(box));
  ASSERT_TRUE(dump.entity);
  EXPECT_EQ(dump.entity->GetName(), "TopoDS_Solid");
  EXPECT_EQ(dump.entity->GetGeometryType(), "SegmentStrip");
  ASSERT_EQ(dump.entity->GetChildCount(), 1);
  Entity* shell = dump.entity->GetChild(0);
  EXPECT_EQ(shell->GetName(), "TopoDS_Shell");
  ASSERT_EQ(shell->GetChildCount(), 6);
  // The explorer and the dump are walked in step, so the test pins the order of the children as
  // well as their number.
  TopExp_Explorer faces(box, TopAbs_FACE);
  for (int i = 0; i < 6; ++i, faces.Next()) {
    Entity* face = shell->GetChild(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(face->GetGeometryType(), "BRep");
    auto* g = dynamic_cast<BRepGeometry*>(face->GetGeometry());
    ASSERT_TRUE(g && g->GetShapeQv());
    // IsSame compares the underlying shape and its location but not the orientation: the dump must
    // hold the original face, not a copy.
    EXPECT_TRUE(g->GetShapeQv()->Shape().IsSame(faces.Current()));
    EXPECT_EQ(face->GetChildCount(), 0);
    // The solid was meshed first.
    TopLoc_Location l;
    EXPECT_FALSE(BRep_Tool::Triangulation(TopoDS::Face(faces.Current()), l).IsNull());
  }
  // The dump is handed back on its own and has not been put into any model.
  EXPECT_EQ(dump.entity->GetModel(), nullptr);
}

TEST_F(TracerOcc_Dumps, EverySolidOfARealFileDumpsEachOfItsFaces) {
  const TopoDS_Shape shape = qvtest::ReadDataFile(std::string(QV_OCCT_DATA_DIR) + "/occ/bottle.brep");
  ASSERT_FALSE(shape.IsNull());
  int solids = 0;
  for (TopExp_Explorer s(shape, TopAbs_SOLID); s.More(); s.Next(), ++solids) {
    Dump dump(TracerOcc::CreateDump(TopoDS::Solid(s.Current())));
    ASSERT_TRUE(dump.entity);
    int shell = 0;
    for (TopExp_Explorer sh(s.Current(), TopAbs_SHELL); sh.More(); sh.Next(), ++shell) {
      // The index is checked before the child is fetched, so a dump with too few shells fails here
      // instead of reading past the end. The faces below are guarded the same way.
      ASSERT_LT(shell, dump.entity->GetChildCount());
      Entity* shellDump = dump.entity->GetChild(shell);
      int faces = 0;
      for (TopExp_Explorer f(sh.Current(), TopAbs_FACE); f.More(); f.Next(), ++faces) {
        ASSERT_LT(faces, shellDump->GetChildCount());
        auto* g = dynamic_cast<BRepGeometry*>(shellDump->GetChild(faces)->GetGeometry());
        ASSERT_TRUE(g && g->GetShapeQv());
        EXPECT_TRUE(g->GetShapeQv()->Shape().IsSame(f.Current()));
      }
      // The loop has shown that no face is missing; equal counts show that there are no extra
      // children either.
      EXPECT_EQ(shellDump->GetChildCount(), faces);
    }
    EXPECT_EQ(dump.entity->GetChildCount(), shell);
  }
  // Without this the test would pass on a file that holds no solid, since the loop would never
  // run.
  EXPECT_GT(solids, 0);
}

TEST_F(TracerOcc_Dumps, TheCurveDumpHoldsThirtyPointsOverTheRange) {
  // Thirty points over a length of 29 lie one unit apart, so point i must be at x = i.
  const Handle(Geom_Curve) segment = Handle(Geom_TrimmedCurve)(GC_MakeSegment(gp_Pnt(0, 0, 0), gp_Pnt(29, 0, 0)));
  Dump dump(TracerOcc::CreateDump(segment, nullptr));
  ASSERT_TRUE(dump.entity);
  EXPECT_EQ(dump.entity->GetName(), "Geom_Curve");
  PointArrayGeometry* points = Points(dump.entity);
  ASSERT_EQ(points->GetPointCount(), 30);
  for (int i = 0; i < 30; ++i) EXPECT_LT(points->GetPointRef(i).Dist(SMat(i, 0, 0)), 1e-9) << i;
  EXPECT_EQ(PointColour(dump.entity), (std::vector<float>{0.5f, 0.0f, 1.0f, 1.0f}));

  // A given range; an unlimited line without one is sampled over a limited range.
  Range range(10, 19.5);
  Dump part(TracerOcc::CreateDump(segment, &range));
  EXPECT_LT(Points(part.entity)->GetPointRef(0).Dist(SMat(10, 0, 0)), 1e-9);
  EXPECT_LT(Points(part.entity)->GetPointRef(29).Dist(SMat(19.5, 0, 0)), 1e-9);
  Dump line(TracerOcc::CreateDump(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), nullptr));
  // The limits of an endless line are not pinned exactly: both ends must stay within 10 units of
  // its origin, and the next check asks that y grows from first to last.
  for (int i : {0, 29}) EXPECT_LE(std::abs(Points(line.entity)->GetPointRef(i)[1]), 10.0 + 1e-9);
  EXPECT_GT(Points(line.entity)->GetPointRef(29)[1], Points(line.entity)->GetPointRef(0)[1]);
  // A null curve gives a null entity, not an empty one.
  EXPECT_EQ(TracerOcc::CreateDump(Handle(Geom_Curve)(), nullptr), nullptr);
}

TEST_F(TracerOcc_Dumps, EdgeAndWireDumps) {
  // The edge's own range and location.
  gp_Trsf t;
  t.SetTranslation(gp_Vec(0, 0, 5));
  // The edge is built at z = 0 and raised to 5 by its location alone, so points at z = 5 prove
  // that the location is applied to the curve.
  const TopoDS_Edge edge =
      TopoDS::Edge(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0)).Edge().Moved(TopLoc_Location(t)));
  Dump e(TracerOcc::CreateDump(edge));
  ASSERT_TRUE(e.entity);
  EXPECT_EQ(e.entity->GetName(), "TopoDS_Edge");
  EXPECT_LT(Points(e.entity)->GetPointRef(0).Dist(SMat(0, 0, 5)), 1e-9);
  EXPECT_LT(Points(e.entity)->GetPointRef(29).Dist(SMat(2, 0, 5)), 1e-9);
  // This edge exists but has no curve, while the default-constructed one below has no underlying
  // shape at all. Both must yield null.
  TopoDS_Edge bare;
  BRep_Builder().MakeEdge(bare);
  EXPECT_EQ(TracerOcc::CreateDump(bare), nullptr);
  EXPECT_EQ(TracerOcc::CreateDump(TopoDS_Edge()), nullptr);

  // The final true closes the polygon, which adds a fourth edge from the last point back to the
  // first.
  BRepBuilderAPI_MakePolygon square(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0), true);
  Dump w(TracerOcc::CreateDump(square.Wire()));
  ASSERT_TRUE(w.entity);
  ASSERT_EQ(w.entity->GetChildCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w.entity->GetChild(i)->GetName(), "Edge TopoDS_Edge " + std::to_string(i));
    EXPECT_EQ(Points(w.entity->GetChild(i))->GetPointCount(), 30);
  }
}

TEST_F(TracerOcc_Dumps, ShapesOfOtherKindsAreHeldByABRepEntity) {
  TopoDS_Compound compound;
  BRep_Builder b;
  b.MakeCompound(compound);
  b.Add(compound, BRepPrimAPI_MakeBox(1, 1, 1).Shape());
  const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Shape();
  // The explicit TopoDS_Shape gives both list entries the same type, which the braced list needs.
  for (const TopoDS_Shape& s : {TopoDS_Shape(compound), vertex}) {
    Dump dump(TracerOcc::CreateDump(s));
    ASSERT_TRUE(dump.entity);
    auto* g = dynamic_cast<BRepGeometry*>(dump.entity->GetGeometry());
    ASSERT_TRUE(g && g->GetShapeQv());
    EXPECT_TRUE(g->GetShapeQv()->Shape().IsSame(s));
  }
  EXPECT_EQ(TracerOcc::CreateDump(TopoDS_Shape()), nullptr);
}

TEST_F(TracerOcc_Dumps, LineAndPointDumps) {
  const gp_Lin line(gp_Pnt(1, 1, 1), gp_Dir(0, 0, 1));
  // The line starts at (1,1,1) and runs along z for a length of 4, so its second point is (1,1,5).
  Dump l(TracerOcc::CreateDump(line, 4.0));
  ASSERT_EQ(Points(l.entity)->GetPointCount(), 2);
  EXPECT_LT(Points(l.entity)->GetPointRef(1).Dist(SMat(1, 1, 5)), 1e-12);
  // The name goes on with an address that differs from run to run, so only its beginning can be
  // compared.
  EXPECT_TRUE(StartsWith(l.entity->GetName(), "gp_Lin 0x")) << l.entity->GetName();
  EXPECT_EQ(PointColour(l.entity), (std::vector<float>{1.0f, 0.0f, 0.8f, 1.0f}));

  Dump p(TracerOcc::CreateDump(1, 2, 3));
  EXPECT_EQ(p.entity->GetGeometryType(), "PointArray");
  ASSERT_EQ(Points(p.entity)->GetPointCount(), 1);
  EXPECT_LT(Points(p.entity)->GetPointRef(0).Dist(SMat(1, 2, 3)), 1e-12);
  EXPECT_EQ(static_cast<StyleBase*>(p.entity->GetAppearance(0))->GetWidth(), 4.0);
  EXPECT_EQ(PointColour(p.entity), (std::vector<float>{0.5f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(TracerOcc_Dumps, DpHandsTheDumpToTheDebugger) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
  const TopoDS_Vertex vertex = TopoDS::Vertex(TopExp_Explorer(box, TopAbs_VERTEX).Current());
  // The debugger keys a record by the address of the object passed in. The shapes and the point
  // are therefore named locals, whose addresses can be compared below.
  const gp_Pnt point(4, 5, 6);
  TracerOcc::Dp(box);
  TracerOcc::Dp(point);
  TracerOcc::Dp(vertex);
  TracerOcc::Dp(TopoDS_Shape());  // no dump, nothing recorded
  StateGeomDbg& dbg = theState.Dbg();
  ASSERT_EQ(dbg.GetDumpCount(), 3);
  const StateGeomDbg::Record& shape = dbg.GetDump(0);
  EXPECT_EQ(shape.key, &box);
  EXPECT_EQ(shape.entity->GetName(), "TopoDS_Solid");
  EXPECT_EQ(shape.a, 1);
  EXPECT_EQ(shape.b, 0);
  EXPECT_EQ(dbg.GetDump(1).entity->GetName(), "gp_Pnt");
  EXPECT_EQ(dbg.GetDump(1).key, &point);
  // The point and the vertex share one look, width 5 in opaque red, unlike the width 4 and violet
  // of a point dump made from coordinates.
  for (int i : {1, 2}) {
    Entity* e = dbg.GetDump(i).entity;
    EXPECT_EQ(static_cast<StyleBase*>(e->GetAppearance(0))->GetWidth(), 5.0);
    EXPECT_EQ(PointColour(e), (std::vector<float>{1.0f, 0.0f, 0.0f, 1.0f}));
  }
  EXPECT_EQ(dbg.GetDump(2).entity->GetName(), "TopoDS_Vertex");
  // The expected place is read from the vertex itself, so the test doesn't depend on which corner
  // the explorer meets first.
  const gp_Pnt at = BRep_Tool::Pnt(vertex);
  EXPECT_LT(Points(dbg.GetDump(2).entity)->GetPointRef(0).Dist(SMat(at.X(), at.Y(), at.Z())), 1e-12);
}

TEST_F(TracerOcc_Dumps, ToStringListsAtMostFiveVertexOccurrences) {
  BRepBuilderAPI_MakePolygon square(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 2.5, 0), gp_Pnt(0, 2.5, 0), true);
  const TopoDS_Wire wire = square.Wire();
  const std::string text(TracerOcc::ToString(wire));
  char head[64];
  // The text opens with the address of the wire's shared shape, known only at run time, so the
  // expected head is formatted here and then cut off before the coordinates are compared.
  std::snprintf(head, sizeof head, "TopoDS_TWire %p ", static_cast<const void*>(wire.TShape().get()));
  ASSERT_TRUE(StartsWith(text, head)) << text;
  // Each edge lists both its ends: the first five occurrences of the four edges.
  EXPECT_EQ(text.substr(std::strlen(head)), "( 0.00  0.00) ( 1.00  0.00) ( 1.00  0.00) ( 1.00  2.50) ( 1.00  2.50) ");
}
