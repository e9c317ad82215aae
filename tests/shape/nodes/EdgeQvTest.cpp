/*
 * Checks the edge node against the OCCT edge beneath it: its ends, side faces, curves, p-curves,
 * validation, searches and copying. The tests build small OCCT edges and put them into nodes by
 * different routes, with the full set-up through CreateTree or with Copy alone where an incomplete
 * edge is needed. Expected values are mostly read straight from OCCT or worked out by hand.
 * Reference counts matter throughout: the test's creation reference, the end slots and the vertex
 * list of the assembly shell count separately. Messages gather in theState, which is shared, so it
 * is cleared before a check whose messages are read.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include "host/basis/Dictionary.h"
#include "host/bounds/Box.h"
#include "host/curves/BoxOriented.h"
#include "host/linalg/Frame.h"
#include "host/linalg/SMat.h"
#include "host/model/Entity.h"
#include "host/model/StateGeom.h"
#include "platform/win/base/DebugOutputCapture.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/VertexQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::CreateTree;
using qvtest::Errors;
using qvtest::Held;
using qvtest::Message;
using qvtest::SkipUnbuilt;

namespace {

// The range of such an edge runs from 0 to the distance between the points, so parameters can be
// read as lengths. Coinciding points give no edge, and Edge() then throws.
TopoDS_Edge Line(const gp_Pnt& a, const gp_Pnt& b) { return BRepBuilderAPI_MakeEdge(a, b).Edge(); }

// A whole circle about the Z axis. It begins and ends at (r, 0, 0) with one OCCT vertex stored for
// both ends.
TopoDS_Edge Circle(double r) { return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), r)).Edge(); }

SMat PointOf(const VertexQv* v) {
  SMat p;
  v->Get(p);
  return p;
}

SMat ToSMat(const gp_Pnt& p) { return SMat(p.X(), p.Y(), p.Z()); }

// The OCCT vertex stored FORWARD (0) or REVERSED (1) in the edge, with the edge's location.
TopoDS_Vertex Stored(const TopoDS_Edge& e, int end) {
  // Stays null when the edge stores no vertex of that orientation. The tests read that as a
  // missing end.
  TopoDS_Vertex v;
  TopoDS_EdgeAdaptor::GetVertex(e, end, v);
  return v;
}

// The point of the edge's 3D curve at the start (0) or end (1) of its range.
SMat CurveEnd(const TopoDS_Edge& e, int end) {
  // Needs an edge with a 3D curve, as the handle is used unchecked. The curve comes with the
  // edge's location applied, so the result compares directly with vertex points.
  double f = 0.0, l = 0.0;
  const Handle(Geom_Curve) c = BRep_Tool::Curve(e, f, l);
  return ToSMat(c->Value(end == 0 ? f : l));
}

// A vertex node at a point, with the test's creation reference.
VertexQv* NewVertex(double x, double y, double z) {
  auto* v = new VertexQv;
  v->Set(x, y, z);
  return v;
}

// A face node over a face, with the test's creation reference.
FaceQv* NewFace(const TopoDS_Shape& face) {
  auto* f = new FaceQv;
  f->AssignShape(face);
  return f;
}

// The index counts from 1. The map takes a shape that several parents share just once, so the
// edges of a box run from 1 to 12.
TopoDS_Shape Nth(const TopoDS_Shape& s, TopAbs_ShapeEnum kind, int i) {
  TopTools_IndexedMapOfShape map;
  TopExp::MapShapes(s, kind, map);
  return map(i);
}

// An edge of the given curve with two vertices at the given points and no other representation.
TopoDS_Edge EdgeOn(const Handle(Geom_Curve) & c, double first, double last) {
  TopoDS_Edge e;
  BRep_Builder b;
  b.MakeEdge(e, c, 1e-7);
  TopoDS_Vertex v0, v1;
  b.MakeVertex(v0, c->Value(first), 1e-7);
  b.MakeVertex(v1, c->Value(last), 1e-7);
  // The orientation is what marks a vertex as an end: FORWARD for the start of the range, REVERSED
  // for its end. The edge itself does not order its vertices in another way.
  b.Add(e, v0.Oriented(TopAbs_FORWARD));
  b.Add(e, v1.Oriented(TopAbs_REVERSED));
  b.Range(e, first, last);
  // The parameters given to the vertices are the same two that were set as the range, so vertices,
  // curve and range agree from the start.
  b.UpdateVertex(v0, first, e, 1e-7);
  b.UpdateVertex(v1, last, e, 1e-7);
  return e;
}

// An edge with two vertices and no curve at all.
TopoDS_Edge BareEdge(const gp_Pnt& a, const gp_Pnt& b) {
  TopoDS_Edge e;
  BRep_Builder builder;
  // Makes the edge without any geometry. The vertices get a tolerance of 0.01, and the points are
  // kept nowhere but in them.
  builder.MakeEdge(e);
  TopoDS_Vertex v0, v1;
  builder.MakeVertex(v0, a, 0.01);
  builder.MakeVertex(v1, b, 0.01);
  builder.Add(e, v0.Oriented(TopAbs_FORWARD));
  builder.Add(e, v1.Oriented(TopAbs_REVERSED));
  return e;
}

// An edge node over an OCCT edge built without Init (Copy only), in its own assembly.
EdgeQv* CopiedEdge(const TopoDS_Edge& e) {
  auto* node = new EdgeQv;
  node->Copy(e, nullptr);
  return node;
}

}  // namespace

// ---- Ends from the OCCT edge -------------------------------------------------------------------

TEST(EdgeQv_Ends, EndZeroIsTheStartOfTheCurveRangeWhateverTheOrientation) {
  // The same line in four placements. The reversed rows show that end 0 follows the curve's range
  // and not the direction in which the edge is used.
  const TopoDS_Edge line = Line(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
  struct Row {
    const char* name;
    TopoDS_Edge edge;
  };
  const Row rows[] = {
      {"forward", line},
      {"reversed", TopoDS::Edge(line.Reversed())},
      {"located", TopoDS::Edge(line.Moved(Translation(0, 5, 0)))},
      {"reversed and located", TopoDS::Edge(line.Reversed().Moved(Translation(0, 0, 7)))},
  };
  for (const Row& r : rows) {
    Held<EdgeQv> e(CreateTree<EdgeQv>(r.edge));
    ASSERT_TRUE(e) << r.name;
    VertexQv* v0 = e->GetVertex(0);
    VertexQv* v1 = e->GetVertex(1);
    ASSERT_TRUE(v0 && v1 && v0 != v1) << r.name;
    // End 0 must lie at the lower limit of the range and end 1 at the upper one, measured on the
    // curve with the row's location applied.
    EXPECT_LT(PointOf(v0).Dist(CurveEnd(r.edge, 0)), 1e-9) << r.name;
    EXPECT_LT(PointOf(v1).Dist(CurveEnd(r.edge, 1)), 1e-9) << r.name;
    // IsSame compares the underlying shape and the location but not the orientation. The node must
    // hold the edge's own vertex, not one made at the same point.
    EXPECT_TRUE(v0->IsSame(Stored(r.edge, 0))) << r.name;
    EXPECT_TRUE(v1->IsSame(Stored(r.edge, 1))) << r.name;
    EXPECT_FALSE(e->IsClosed()) << r.name;
    // Each slot holds a reference, the edge's own assembly shell lists both with one more.
    EXPECT_TRUE(e->EndHoldsReference(0) && e->EndHoldsReference(1)) << r.name;
    EXPECT_EQ(v0->GetRefCount(), 2) << r.name;
    ShellQv* shell = e->GetAssemblyShell(false);
    ASSERT_TRUE(shell) << r.name;
    // The order of the list counts too: the vertex of end 0 was entered before that of end 1.
    EXPECT_EQ(shell->GetVertices(), (std::vector<VertexQv*>{v0, v1})) << r.name;
    theState.ClearErrors();
    EXPECT_TRUE(e->IsValid()) << r.name << ": " << ::testing::PrintToString(Errors());
  }
}

// Two slots and the list make three references on one node. In the circle that SetCurve builds,
// the second slot is a mere copy and holds none, so the two ways to a closed edge differ in their
// counts.
TEST(EdgeQv_Ends, AFullCircleHasOneVertexNodeAtBothEnds) {
  Held<EdgeQv> e(CreateTree<EdgeQv>(Circle(3)));
  ASSERT_TRUE(e);
  VertexQv* v = e->GetVertex(0);
  ASSERT_TRUE(v);
  EXPECT_EQ(e->GetVertex(1), v);
  EXPECT_TRUE(e->IsClosed());
  const Range r = e->GetRange();
  EXPECT_NEAR(r.upper - r.lower, 2 * M_PI, 1e-12);
  EXPECT_EQ(v->GetRefCount(), 3) << "both slots and the shell's list";
  EXPECT_EQ(e->GetAssemblyShell(false)->GetVertices().size(), 1u);
  theState.ClearErrors();
  EXPECT_TRUE(e->IsValid()) << ::testing::PrintToString(Errors());
}

// A third vertex at x = 5 is added with orientation INTERNAL. The ends are chosen by FORWARD and
// REVERSED, so it must neither take a slot nor push one of the real ends out.
TEST(EdgeQv_Ends, AVertexInsideTheEdgeIsNoEnd) {
  TopoDS_Edge e = EdgeOn(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 10.0);
  TopoDS_Vertex inner;
  BRep_Builder b;
  b.MakeVertex(inner, gp_Pnt(5, 0, 0), 1e-7);
  b.Add(e, inner.Oriented(TopAbs_INTERNAL));
  Held<EdgeQv> node(CreateTree<EdgeQv>(e));
  ASSERT_TRUE(node);
  EXPECT_LT(PointOf(node->GetVertex(0)).Dist(SMat(0, 0, 0)), 1e-12);
  EXPECT_LT(PointOf(node->GetVertex(1)).Dist(SMat(10, 0, 0)), 1e-12);
}

// Sharing goes by the OCCT vertex: both edges are built on the same m, and the shell in which both
// nodes are created leads them to one vertex node.
TEST(EdgeQv_Ends, EdgesOfOneAssemblyShareTheirVertexNode) {
  BRep_Builder b;
  TopoDS_Vertex a, m, z;
  b.MakeVertex(a, gp_Pnt(0, 0, 0), 1e-7);
  b.MakeVertex(m, gp_Pnt(5, 0, 0), 1e-7);
  b.MakeVertex(z, gp_Pnt(5, 5, 0), 1e-7);
  const TopoDS_Edge first = BRepBuilderAPI_MakeEdge(a, m).Edge();
  const TopoDS_Edge second = BRepBuilderAPI_MakeEdge(m, z).Edge();
  Held<ShellQv> shell(new ShellQv);
  // Passing the same shell to both calls is what joins the edges in one assembly. In shells of
  // their own they would get separate nodes for m.
  Held<EdgeQv> e1(static_cast<EdgeQv*>(ShapeQv::Create(first, shell.get(), nullptr)));
  Held<EdgeQv> e2(static_cast<EdgeQv*>(ShapeQv::Create(second, shell.get(), nullptr)));
  VertexQv* shared = e1->GetVertex(1);
  EXPECT_EQ(e2->GetVertex(0), shared);
  // Two edges have four ends, but m is counted once: a, m and z.
  EXPECT_EQ(shell->GetVertices().size(), 3u);
  EXPECT_EQ(shared->GetRefCount(), 3) << "a slot of each edge and the shell's list";
  EXPECT_EQ(e1->GetAssemblyShell(false), shell.get());
}

// ---- End slots and their references ------------------------------------------------------------

TEST(EdgeQv_EndSlots, ASlotGivesBackOnlyAReferenceItHolds) {
  // Follows one edge through a chain of changes in which the steps build on each other. A slot has
  // a pointer and a mark that says whether it holds a reference, and the counts show that the mark
  // decides what is given back.
  Held<EdgeQv> e(new EdgeQv);
  Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(), 2.0);
  e->SetCurve(circle);
  VertexQv* v = e->GetVertex(0);
  ASSERT_TRUE(v);
  ASSERT_EQ(e->GetVertex(1), v);
  EXPECT_TRUE(e->EndHoldsReference(0));
  EXPECT_FALSE(e->EndHoldsReference(1)) << "the closed curve's second slot copies end 0";
  // Taken while end 0 holds its reference and end 1 is a copy without one. Replacing end 1 must
  // leave this number as it is.
  const int32_t vCount = v->GetRefCount();

  Held<VertexQv> w(NewVertex(2, 0, 0));
  e->SetEnd(1, w.get());
  EXPECT_EQ(v->GetRefCount(), vCount) << "the slot held no reference on v";
  EXPECT_EQ(w->GetRefCount(), 2);
  EXPECT_TRUE(e->EndHoldsReference(1));

  Held<VertexQv> x(NewVertex(2, 0, 0));
  // This time the slot holds a reference, on w, which drops from 2 to the test's own 1.
  e->SetEnd(1, x.get());
  EXPECT_EQ(w->GetRefCount(), 1) << "a held reference is given back";

  Held<VertexQv> y(NewVertex(2, 0, 0));
  // Exchanges the pointer in the slot and nothing else: no reference on y is taken and the one on
  // x is not returned. The slot counts as unmarked from here on.
  e->ReplaceVertex(x.get(), y.get());
  EXPECT_EQ(e->GetVertex(1), y.get());
  EXPECT_EQ(x->GetRefCount(), 2) << "ReplaceVertex gives back nothing";
  x->MarkKept();  // the slot's reference on x is never given back
  EXPECT_FALSE(e->EndHoldsReference(1));
  // Swaps the two ends. The unmarked y moves to slot 0, while v moves to slot 1 together with its
  // reference, so the marks must change places with the pointers.
  e->Reverse(false);
  EXPECT_FALSE(e->EndHoldsReference(0)) << "the marks travel with the slots";
  EXPECT_TRUE(e->EndHoldsReference(1));
  EXPECT_EQ(e->GetVertex(0), y.get());
  // A second reversal restores the order, because the next steps work on end 1 again.
  e->Reverse(false);

  e->SetEnd(1, w.get());
  EXPECT_EQ(y->GetRefCount(), 1) << "the replaced slot took none";
  // Puts the node of end 0 into slot 1. The reference on w is given back, and the slot becomes a
  // copy without reference, as after SetCurve with a circle.
  e->CloseEdge();
  EXPECT_EQ(e->GetVertex(1), v);
  EXPECT_EQ(w->GetRefCount(), 1) << "CloseEdge gives back the held end";
  EXPECT_FALSE(e->EndHoldsReference(1));
  e->CloseEdge();
  EXPECT_EQ(v->GetRefCount(), vCount) << "closing a closed edge changes nothing";
}

// ---- SetEnd, SetEnds, CreateVertex, CloseEdge --------------------------------------------------

TEST(EdgeQv_SetEnd, OnAReversedEdgeEndZeroStaysTheStoredForwardVertex) {
  // Slots go by the orientation stored in the edge and not by the direction of use. On a reversed
  // edge these two differ, so a mix-up would replace the wrong vertex.
  const TopoDS_Edge reversed = TopoDS::Edge(Line(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Reversed());
  Held<EdgeQv> e(CreateTree<EdgeQv>(reversed));
  VertexQv* old0 = e->GetVertex(0);
  VertexQv* old1 = e->GetVertex(1);
  const int32_t old0Count = old0->GetRefCount();
  Held<VertexQv> w(NewVertex(0, 0, 0));
  e->SetEnd(0, w.get());
  w->MarkKept();  // the slot's reference is never given back
  EXPECT_EQ(e->GetVertex(0), w.get());
  EXPECT_TRUE(Stored(e->EdgeOc(), 0).IsSame(w->Shape())) << "the new vertex is stored FORWARD";
  EXPECT_TRUE(Stored(e->EdgeOc(), 1).IsSame(old1->Shape())) << "end 1's OCCT vertex stays";
  // With its second argument true, FirstVertex takes the edge's orientation into account. On a
  // reversed edge it names the vertex stored REVERSED, which is that of end 1.
  EXPECT_EQ(TopExp::FirstVertex(e->EdgeOc(), true).IsSame(old1->Shape()), true) << "the edge still runs reversed";
  EXPECT_EQ(old0->GetRefCount(), old0Count - 1);
  EXPECT_EQ(w->GetAssembly(), e->GetAssembly()) << "the vertex joins the edge's assembly";
  int stored = 0;
  // Counts the vertices left in the OCCT edge. Three would mean that the new vertex was added
  // without taking the old one out.
  for (TopExp_Explorer ex(e->Shape(), TopAbs_VERTEX); ex.More(); ex.Next()) ++stored;
  EXPECT_EQ(stored, 2);

  // Calls that change nothing.
  e->SetEnd(2, w.get());
  e->SetEnd(0, nullptr);
  e->SetEnd(0, w.get());
  EXPECT_EQ(w->GetRefCount(), 2);
  Held<EdgeQv> empty(new EdgeQv);
  empty->SetEnd(0, w.get());
  EXPECT_EQ(empty->GetVertex(0), nullptr) << "an edge without shape changes nothing";
}

TEST(EdgeQv_SetEnd, AnEdgeFromTwoVertexNodesGetsItsLine) {
  // The points differ by (3, 4, 0), a length of 5. The line therefore gets the range 0 to 5, and
  // its middle is (2.5, 4, 3).
  Held<VertexQv> a(NewVertex(1, 2, 3));
  Held<VertexQv> b(NewVertex(4, 6, 3));
  // The edges' end slots take references that they never give back.
  a->MarkKept();
  b->MarkKept();
  Held<EdgeQv> e(new EdgeQv(a.get(), b.get()));
  ASSERT_FALSE(e->IsNull());
  EXPECT_TRUE(Stored(e->EdgeOc(), 0).IsSame(a->Shape()));
  EXPECT_TRUE(Stored(e->EdgeOc(), 1).IsSame(b->Shape()));
  // The constructor puts both vertices into the OCCT edge but makes no curve. The line is added by
  // Init, so an edge built this way needs that call before its geometry can be used.
  EXPECT_FALSE(e->Is3DCurve());
  EXPECT_EQ(e->Init(nullptr), ShapeQv::InitDone);
  ASSERT_TRUE(e->Is3DCurve());
  EXPECT_TRUE(e->GetRange().IsSame(Range(0.0, 5.0), 1e-12));
  SMat mid;
  e->GetPointAt(0.5, mid);
  EXPECT_LT(mid.Dist(SMat(2.5, 4, 3)), 1e-12);
  EXPECT_TRUE(e->IsUpToDate());
  EXPECT_TRUE(BRepCheck_Analyzer(e->Shape()).IsValid());

  // A second node at the same place as a. The ends differ as nodes but give no direction for a
  // line, so Init leaves the edge without curve and out of date.
  Held<VertexQv> c(NewVertex(1, 2, 3));
  c->MarkKept();
  Held<EdgeQv> point(new EdgeQv(a.get(), c.get()));
  point->Init(nullptr);
  EXPECT_FALSE(point->Is3DCurve()) << "no direction between coinciding vertices";
  EXPECT_TRUE(point->IsOutOfDate());
}

TEST(EdgeQv_SetEnd, CreateVerticesFillsEmptySlots) {
  // An edge whose slots lost their nodes takes them again from its OCCT vertices; an end without
  // an OCCT vertex gets a new one.
  Held<EdgeQv> e(CreateTree<EdgeQv>(Line(gp_Pnt(0, 0, 0), gp_Pnt(3, 0, 0))));
  VertexQv* v0 = e->GetVertex(0);
  // Takes the vertex out of the slot and out of the OCCT edge as well, as the null result of
  // Stored shows. CreateVertices thus has to make a new vertex here and cannot fetch the old one.
  e->RemoveSubShape(e->GetVertex(1));
  ASSERT_EQ(e->GetVertex(1), nullptr);
  EXPECT_EQ(Stored(e->EdgeOc(), 1).IsNull(), true);
  e->CreateVertices();
  // The end that was still filled keeps its node; just the empty slot is served.
  EXPECT_EQ(e->GetVertex(0), v0);
  ASSERT_TRUE(e->GetVertex(1));
  EXPECT_TRUE(Stored(e->EdgeOc(), 1).IsSame(e->GetVertex(1)->Shape()));
  EXPECT_TRUE(e->EndHoldsReference(1));
}

// ---- Curves ------------------------------------------------------------------------------------

TEST(EdgeQv_Curves, TheThreeSetCurveFormsOnAnEmptyEdge) {
  // SetCurve has three forms: the curve alone, the curve with two points, and the curve with two
  // parameters. The rows run each form on an edge that is still empty and check ends, range,
  // closure and validity.
  const Handle(Geom_Curve) segment = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 10);
  const Handle(Geom_Curve) line = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0));
  const Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(), 2.0);
  // Five points with the last on the first give a spline that is closed but not periodic. It
  // covers closure by coinciding ends, while the circle covers closure by period.
  TColgp_Array1OfPnt loop(1, 5);
  loop(1) = gp_Pnt(0, 0, 0);
  loop(2) = gp_Pnt(4, 0, 1);
  loop(3) = gp_Pnt(4, 4, 0);
  loop(4) = gp_Pnt(0, 4, 1);
  loop(5) = gp_Pnt(0, 0, 0);
  const Handle(Geom_Curve) closedSpline = Handle(Geom_Curve)(GeomAPI_PointsToBSpline(loop).Curve());
  ASSERT_TRUE(closedSpline->IsClosed() && !closedSpline->IsPeriodic());

  enum Form { Plain, Points, Span };
  // One table serves the three forms. A row leaves the fields of the other forms empty, and the
  // loop picks the call by the form.
  struct Row {
    const char* name;
    Handle(Geom_Curve) curve;
    Form form;
    SMat start, end;  // the points of the Points form
    double range[2];  // the range of the Span form
    bool closed;
    SMat p0, p1;
    double first, last;  // for the circle only the width counts: it may start at -2 pi or at 0
  };
  const double pi = M_PI;
  // The unlimited line shows the trimming: its ends come to lie at -1e5 and 1e5. The half circle
  // shows that a closed curve does not make a closed edge, since 0 to pi ends at (-2, 0, 0) and
  // not where it began.
  const Row rows[] = {
      {"segment", segment, Plain, {}, {}, {}, false, {0, 0, 0}, {10, 0, 0}, 0, 10},
      {"unlimited line trimmed", line, Plain, {}, {}, {}, false, {0, -1e5, 0}, {0, 1e5, 0}, -1e5, 1e5},
      {"circle", circle, Plain, {}, {}, {}, true, {2, 0, 0}, {2, 0, 0}, -2 * pi, 0},
      {"closed spline",
       closedSpline,
       Plain,
       {},
       {},
       {},
       true,
       {0, 0, 0},
       {0, 0, 0},
       closedSpline->FirstParameter(),
       closedSpline->LastParameter()},
      {"segment between points", segment, Points, {1, 0, 0}, {4, 0, 0}, {}, false, {1, 0, 0}, {4, 0, 0}, 1, 4},
      {"half circle", circle, Span, {}, {}, {0, pi}, false, {2, 0, 0}, {-2, 0, 0}, 0, pi},
  };
  for (const Row& r : rows) {
    Held<EdgeQv> e(new EdgeQv);
    // The rows are constant, so the call gets copies of the handle, the points and the range.
    // Anything it writes to them leaves the expected values alone.
    Handle(Geom_Curve) c = r.curve;
    SMat start = r.start, end = r.end;
    double range[2] = {r.range[0], r.range[1]};
    if (r.form == Plain) e->SetCurve(c);
    if (r.form == Points) e->SetCurve(c, start, end);
    if (r.form == Span) e->SetCurve(c, range);
    ASSERT_TRUE(e->GetVertex(0) && e->GetVertex(1)) << r.name;
    EXPECT_EQ(e->IsClosed(), r.closed) << r.name;
    EXPECT_LT(PointOf(e->GetVertex(0)).Dist(r.p0), 1e-7) << r.name;
    EXPECT_LT(PointOf(e->GetVertex(1)).Dist(r.p1), 1e-7) << r.name;
    const Range got = e->GetRange();
    EXPECT_NEAR(got.upper - got.lower, r.last - r.first, 1e-7) << r.name;
    if (r.curve != circle) {
      EXPECT_NEAR(got.lower, r.first, 1e-7) << r.name;
    }
    EXPECT_TRUE(BRepCheck_Analyzer(e->Shape()).IsValid()) << r.name;
    theState.ClearErrors();
    EXPECT_TRUE(e->IsValid()) << r.name << ": " << ::testing::PrintToString(Errors());
  }
}

TEST(EdgeQv_Curves, InitFromACurveAndWithout) {
  Held<EdgeQv> e(new EdgeQv);
  // A null curve is accepted by Init and creates nothing: the node stays without shape, and asking
  // it for its curve gives null.
  Handle(Geom_Curve) none;
  e->Init(none);
  EXPECT_TRUE(e->IsNull());
  EXPECT_TRUE(e->GetCurve().IsNull()) << "no shape, no curve";
  Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(), 1.0);
  e->Init(circle);
  ASSERT_FALSE(e->IsNull());
  EXPECT_TRUE(e->IsClosed());
  EXPECT_FALSE(e->IsEmpty());
  // Removes the curve and not the edge. The node can go on to be used as an edge without 3D curve.
  e->ClearCurves();
  EXPECT_FALSE(e->Is3DCurve());
}

TEST(EdgeQv_Curves, SetRangeBounds) {
  struct Row {
    double first, last;
    bool ok;
  };
  // Equal limits are accepted here, although the interface's SetRange refuses widths below 1e-8.
  // Limits in the wrong order and limits as large as 1e21 are refused.
  const Row rows[] = {{2, 7, true}, {3, 3, true}, {7, 2, false}, {-1e21, 5, false}, {0, 1e21, false}};
  for (const Row& r : rows) {
    // A fresh edge for each row, with range 0 to 10, so that a refused row can be checked against
    // the untouched values.
    Held<EdgeQv> e(CreateTree<EdgeQv>(EdgeOn(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 10)));
    EXPECT_EQ(e->SetRange(r.first, r.last), r.ok) << r.first << " " << r.last;
    const Range got = e->GetRange();
    EXPECT_NEAR(got.lower, r.ok ? r.first : 0, 1e-12);
    EXPECT_NEAR(got.upper, r.ok ? r.last : 10, 1e-12);
    // A tolerance of 0 asks for exactly the same numbers from both ways of reading the range.
    EXPECT_NEAR(e->GetRangeLimit(0), got.lower, 0);
    EXPECT_NEAR(e->GetRangeLimit(1), got.upper, 0);
    if (r.ok) {
      EXPECT_LT(PointOf(e->GetVertex(1)).Dist(SMat(r.last, 0, 0)), 1e-9) << "the vertex follows";
    }
  }
}

// The 3D line has no limits of its own. GetRange then looks at the p-curve on a side face, and
// takes its limits if they are bounded: 2 to 5 in the first row, nothing in the second.
TEST(EdgeQv_Curves, AnUnlimitedRangeFallsBackOnThePCurve) {
  const TopoDS_Face plane = BRepBuilderAPI_MakeFace(gp_Pln(), -10, 10, -10, 10).Face();
  Held<FaceQv> f(NewFace(plane));
  struct Row {
    const char* name;
    Handle(Geom2d_Curve) pcurve;
    bool taken;
  };
  const Handle(Geom2d_Curve) infinite = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  const Row rows[] = {{"bounded p-curve", new Geom2d_TrimmedCurve(infinite, 2.0, 5.0), true},
                      {"unbounded p-curve", infinite, false}};
  for (const Row& r : rows) {
    TopoDS_Edge edge;
    BRep_Builder b;
    // MakeEdge with a curve and no range leaves the edge unlimited, which the assertion further
    // down confirms before the face comes in.
    b.MakeEdge(edge, new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 1e-7);
    b.UpdateEdge(edge, r.pcurve, plane, 1e-7);
    // Sets the limits for the p-curve on this plane only. The range of the 3D curve stays
    // unlimited, and that difference is what the test needs.
    b.Range(edge, plane, r.pcurve->FirstParameter(), r.pcurve->LastParameter());
    Held<EdgeQv> e(new EdgeQv);
    e->AssignShape(edge);
    ASSERT_TRUE(TopoDS_EdgeAdaptor::GetRange(edge).IsUnlimited()) << r.name;
    // The p-curve is found through the side face, so the face has to be attached before GetRange
    // can use it.
    e->SetFace(0, f.get());
    const Range got = e->GetRange();
    EXPECT_EQ(got.IsUnlimited(), !r.taken) << r.name;
    if (r.taken) {
      EXPECT_TRUE(got.IsSame(Range(2, 5), 1e-12)) << r.name;
    }
  }
}

TEST(EdgeQv_Curves, PointsAndTangentsFollowTheCurveParameter) {
  const TopoDS_Edge arc = EdgeOn(new Geom_Circle(gp_Ax2(), 2.0), 0, M_PI / 2);
  // The forward and the reversed arc must give the same answers. Parameters and ratios belong to
  // the curve and do not turn round with the edge.
  for (const TopoDS_Edge& edge : {arc, TopoDS::Edge(arc.Reversed())}) {
    Held<EdgeQv> e(CreateTree<EdgeQv>(edge));
    SMat p;
    // The first argument of GetPoint is a curve parameter, that of GetPointAt a ratio of the
    // range. On this arc the parameter pi / 2 and the ratio 1 are the same point.
    e->GetPoint(M_PI / 2, p);
    EXPECT_LT(p.Dist(SMat(0, 2, 0)), 1e-12);
    e->GetPointAt(0.0, p);
    EXPECT_LT(p.Dist(SMat(2, 0, 0)), 1e-12) << "ratio 0 is the start of the range";
    SMat d;
    // The circle of radius 2 has the derivative (-2 sin t, 2 cos t, 0), which is (0, 2, 0) at t =
    // 0. Its length of 2 shows that it was not scaled to 1.
    e->GetTangentAt(0.0, d);
    EXPECT_LT(d.Dist(SMat(0, 2, 0)), 1e-12) << "the first derivative, not normalised";
    e->GetEndPoint(1, p);
    EXPECT_LT(p.Dist(SMat(0, 2, 0)), 1e-12);
  }
  Held<EdgeQv> empty(new EdgeQv);
  // Starts away from the origin, so that the zero result is known to come from the call.
  SMat p(5, 5, 5);
  empty->GetPoint(1.0, p);
  EXPECT_EQ(p.Dist(SMat()), 0.0) << "GetPoint writes the origin without a curve";
}

// ---- Initialisation ----------------------------------------------------------------------------

TEST(EdgeQv_InitEx, ACurveFromThePCurveOfASideFace) {
  const TopoDS_Face plane = BRepBuilderAPI_MakeFace(gp_Pln(), -10, 10, -10, 10).Face();
  Held<FaceQv> f(NewFace(plane));
  // An edge with vertices and a p-curve but no 3D curve. On this plane u and v are x and y, so the
  // p-curve from (1, 1) in direction (3, 4) reaches (4, 5) after a length of 5.
  TopoDS_Edge edge = BareEdge(gp_Pnt(1, 1, 0), gp_Pnt(4, 5, 0));
  BRep_Builder b;
  const Handle(Geom2d_Curve) pc =
      new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(1, 1), gp_Dir2d(gp_Vec2d(3, 4))), 0.0, 5.0);
  b.UpdateEdge(edge, pc, plane, 1e-7);
  b.Range(edge, plane, 0.0, 5.0);
  // Copy alone leaves the 3D curve missing. Initialised at once, without a face, the edge would
  // lose the chance to take its curve from the p-curve.
  Held<EdgeQv> e(CopiedEdge(edge));
  e->SetFace(0, f.get());
  EXPECT_FALSE(e->Is3DCurve());
  // The face is in place by now, so Init can build the 3D curve from the p-curve. At ratio 1 that
  // curve must arrive at the second vertex.
  e->Init(nullptr);
  ASSERT_TRUE(e->Is3DCurve());
  SMat p;
  e->GetPointAt(1.0, p);
  EXPECT_LT(p.Dist(SMat(4, 5, 0)), 1e-5);
}

TEST(EdgeQv_InitEx, AMissingPCurveIsAddedOnASideFace) {
  SkipUnbuilt([] {
    // A generatrix of a cylinder (p-curves on planes are computed by OCCT whenever asked).
    Held<FaceQv> f(NewFace(Nth(BRepPrimAPI_MakeCylinder(2, 5).Shape(), TopAbs_FACE, 1)));
    ASSERT_TRUE(BRep_Tool::Surface(f->FaceOc())->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)));
    // Both points lie at distance 2 from the axis with the same angle, so the straight line runs
    // on the cylinder. Its p-curve there exists but has to be computed.
    Held<EdgeQv> e(CopiedEdge(Line(gp_Pnt(0, 2, 1), gp_Pnt(0, 2, 4))));
    e->SetFace(0, f.get());
    // Confirms the starting state. Without it the check after Init could not show that Init added
    // the p-curve.
    EXPECT_FALSE(e->IsPCurve(0));
    e->Init(nullptr);
    EXPECT_TRUE(e->IsPCurve(0));
    double range[2] = {0, 0};
    EXPECT_FALSE(e->GetPCurve(0, false, range).IsNull());
    EXPECT_TRUE(e->IsValidPCurve(0, false));
  });
}

// ---- P-curves ----------------------------------------------------------------------------------

TEST(EdgeQv_PCurves, TheSideFacesOfACylinderEdge) {
  // The top circle of a cylinder lies between the lateral face and the top face.
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(2, 5).Shape();
  TopoDS_Edge top;
  // Looks for the circle at the top. The bottom one is a circle too and is left out by its height:
  // it lies at z = 0 and the wanted one at z = 5.
  for (TopExp_Explorer ex(cylinder, TopAbs_EDGE); ex.More() && top.IsNull(); ex.Next()) {
    const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
    if (TopoDS_EdgeAdaptor::GetCurve(e)->IsKind(STANDARD_TYPE(Geom_Circle)) && CurveEnd(e, 0).GetElem(2) > 4) top = e;
  }
  ASSERT_FALSE(top.IsNull());
  TopoDS_Face faces[2];
  ASSERT_EQ(TopoDS_EdgeAdaptor::GetFaces(top, cylinder, faces), 2);
  // The order in which GetFaces returns the two faces is not relied on. After the exchange the
  // lateral face goes to side 0 and the planar cap to side 1, which the rest of the test assumes.
  if (BRep_Tool::Surface(faces[0])->IsKind(STANDARD_TYPE(Geom_Plane))) std::swap(faces[0], faces[1]);
  Held<FaceQv> lateral(NewFace(faces[0]));
  Held<FaceQv> cap(NewFace(faces[1]));
  Held<EdgeQv> e(CreateTree<EdgeQv>(top));
  // A side of -1 asks about any side. With no faces attached the answer comes from the p-curves
  // the edge itself stores, while a question about side 0 finds nothing.
  EXPECT_TRUE(e->IsPCurve(-1)) << "without side faces: the edge's own p-curves";
  EXPECT_TRUE(e->GetPCurveCore(0, nullptr).IsNull());
  e->SetFace(0, lateral.get());
  e->SetFace(1, cap.get());
  EXPECT_TRUE(e->IsPCurve(0) && e->IsPCurve(1));
  double range[2] = {-1, -1};
  ASSERT_FALSE(e->GetPCurve(0, false, range).IsNull());
  // The p-curve has to run over the same parameters as the 3D curve, otherwise one parameter would
  // name two different points.
  EXPECT_TRUE(Range(range[0], range[1]).IsSame(e->GetRange(), 1e-12));
  double viaFace[2] = {-1, -1};
  EXPECT_FALSE(e->GetPCurveFace(lateral.get(), false, viaFace).IsNull());
  EXPECT_EQ(viaFace[1], range[1]);
  EXPECT_TRUE(e->GetPCurveFace(nullptr, false, nullptr).IsNull());
  // The cylinder on side 0 is not planar, the cap on side 1 is. Asked about any side, one planar
  // face is enough for a yes.
  EXPECT_EQ(e->IsPlanarFace(0), ETri_False);
  EXPECT_EQ(e->IsPlanarFace(1), ETri_True);
  EXPECT_EQ(e->IsPlanarFace(-1), ETri_True);

  e->RemovePCurve(0);
  EXPECT_TRUE(e->GetPCurveCore(0, nullptr).IsNull());
  EXPECT_FALSE(e->GetPCurveCore(1, nullptr).IsNull()) << "the other face's p-curve stays";
  EXPECT_FALSE(e->GetPCurve(255, false, nullptr).IsNull()) << "any side: 0, else 1";
  // A face node without shape replaces the cap. Side 1 becomes undetermined, yet the question
  // about any side is answered with no, as the cylinder on side 0 is known not to be planar.
  Held<FaceQv> shapeless(new FaceQv);
  e->SetFace(1, shapeless.get());
  EXPECT_EQ(e->IsPlanarFace(1), ETri_Undetermined);
  EXPECT_EQ(e->IsPlanarFace(-1), ETri_False);
  EXPECT_TRUE(e->GetPCurve(255, false, nullptr).IsNull());
}

TEST(EdgeQv_PCurves, GeometryGoesOnTheStoredSurfaceOfALocatedFace) {
  // A face placed by a location: p-curves registered on it must be found on the face.
  const TopoDS_Face cylinder = TopoDS::Face(Nth(BRepPrimAPI_MakeCylinder(2, 5).Shape(), TopAbs_FACE, 1));
  ASSERT_TRUE(BRep_Tool::Surface(cylinder)->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)));
  const TopoDS_Face located = TopoDS::Face(cylinder.Moved(Translation(0, 0, 10)));
  Held<FaceQv> f(NewFace(located));
  TopLoc_Location L;
  // With a location argument OCCT returns the surface as stored and the placement apart. The form
  // without it returns a transformed copy, another object on each call, which a search by identity
  // cannot find.
  Handle(Geom_Surface) stored = BRep_Tool::Surface(located, L);
  ASSERT_FALSE(L.IsIdentity());

  // A straight p-curve between two vertices on a generatrix of the placed cylinder.
  const gp_Pnt a(0, 2, 11), b(0, 2, 14);
  Held<EdgeQv> e(CopiedEdge(BareEdge(a, b)));
  e->SetFace(0, f.get());
  EXPECT_EQ(e->FindSurface(stored), 0);
  EXPECT_EQ(e->GetSurface(0), stored);
  EXPECT_EQ(e->FindSurface(BRep_Tool::Surface(located)), -1) << "the placed copy is another object";
  e->AddLinearPCurve(0);
  double first = 0, last = 0;
  // Asks OCCT for the p-curve by the located face. It is found only if AddLinearPCurve registered
  // it with the stored surface and the matching location.
  const Handle(Geom2d_Curve) pc = BRep_Tool::CurveOnSurface(e->EdgeOc(), located, first, last);
  ASSERT_FALSE(pc.IsNull());
  const Handle(Geom_Surface) placed = BRep_Tool::Surface(located);
  // The way back: the p-curve gives (u, v), and the placed surface turns them into the vertex
  // point.
  EXPECT_LT(placed->Value(pc->Value(first).X(), pc->Value(first).Y()).Distance(a), 1e-9);
  EXPECT_LT(placed->Value(pc->Value(last).X(), pc->Value(last).Y()).Distance(b), 1e-9);

  // SetPCurve by surface: the range comes from projecting the vertices in the surface's placement.
  Held<EdgeQv> g(CopiedEdge(BareEdge(a, b)));
  g->SetFace(0, f.get());
  const gp_Pnt2d uvA = pc->Value(first), uvB = pc->Value(last);
  // Both ends have the same angle and differ by 3 in height, so the line from uvA in this
  // direction reaches uvB at parameter 3. Hence the expected range of 0 to 3.
  Handle(Geom2d_Curve) guide = new Geom2d_Line(uvA, gp_Dir2d(gp_Vec2d(uvA, uvB)));
  Range* noRange = nullptr;
  // The null pointer says that the caller gives no range. It then has to be found from the
  // vertices.
  ASSERT_TRUE(g->SetPCurve(guide, stored, noRange));
  double gf = 0, gl = 0;
  ASSERT_FALSE(BRep_Tool::CurveOnSurface(g->EdgeOc(), located, gf, gl).IsNull());
  EXPECT_NEAR(gf, 0.0, 1e-7);
  EXPECT_NEAR(gl, 3.0, 1e-7);
  EXPECT_FALSE(g->IsClosed());
  EXPECT_LT(PointOf(g->GetVertex(1)).Dist(ToSMat(b)), 1e-7) << "the vertices stay on the placed face";
  EXPECT_TRUE(g->Is3DCurve()) << "Init rebuilt the 3D curve from the p-curve";

  // SetPCurve by side with the (u, v) of both ends moves the vertices onto the placed surface.
  Held<EdgeQv> h(CopiedEdge(BareEdge(gp_Pnt(50, 50, 50), gp_Pnt(60, 60, 60))));
  h->SetFace(0, f.get());
  // Order of the four numbers: u and v of the start, then u and v of the end.
  double uv[4] = {uvA.X(), uvA.Y(), uvB.X(), uvB.Y()};
  Handle(Geom2d_Curve) segment = new Geom2d_TrimmedCurve(guide, 0.0, 3.0);
  ASSERT_TRUE(h->SetPCurve(segment, 0, uv, false));
  EXPECT_FALSE(BRep_Tool::CurveOnSurface(h->EdgeOc(), located, gf, gl).IsNull());
  EXPECT_LT(PointOf(h->GetVertex(0)).Dist(ToSMat(a)), 1e-9);
  EXPECT_LT(PointOf(h->GetVertex(1)).Dist(ToSMat(b)), 1e-9);
  EXPECT_FALSE(h->SetPCurve(segment, 1, uv, false)) << "side 1 holds no face";
  // Side 2 does not exist. It is refused like the empty side 1, here by a plain false.
  EXPECT_FALSE(h->SetPCurve(segment, 2, uv, false));
}

TEST(EdgeQv_PCurves, AFailedProjectionLeavesTheRangeToTheParameterRectangle) {
  SkipUnbuilt([] {
    // A bounded plane onto which the vertices do not project: the crossing of the p-curve with the
    // face's parameter rectangle gives the range, not a search that starts at (0, 0).
    const Handle(Geom_Surface) bounded =
        new Geom_RectangularTrimmedSurface(new Geom_Plane(gp_Pln()), 0.0, 4.0, 0.0, 4.0);
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(bounded, 1e-7).Face();
    Held<FaceQv> f(NewFace(face));
    Held<EdgeQv> e(CopiedEdge(BareEdge(gp_Pnt(20, 1, 0), gp_Pnt(30, 1, 0))));
    e->SetFace(0, f.get());
    Handle(Geom_Surface) s = BRep_Tool::Surface(face);
    Handle(Geom2d_Curve) c = new Geom2d_Line(gp_Pnt2d(0, 1), gp_Dir2d(1, 0));
    Range* noRange = nullptr;
    ASSERT_TRUE(e->SetPCurve(c, s, noRange));
    // A range that collapsed to one point would close the edge, so an open edge is checked as well
    // as the two limits.
    EXPECT_FALSE(e->IsClosed());
    double first = 0, last = 0;
    ASSERT_FALSE(BRep_Tool::CurveOnSurface(e->EdgeOc(), face, first, last).IsNull());
    EXPECT_NEAR(first, 0.0, 1e-7);
    EXPECT_NEAR(last, 4.0, 1e-7);
  });
}

// ---- Validation --------------------------------------------------------------------------------

TEST(EdgeQv_Validity, AMovedVertexMakesTheEdgeInvalid) {
  // The expected message has to match to the letter, spelling and blanks included. An empty text
  // means that the edge is valid and nothing is reported.
  struct Row {
    const char* name;
    gp_Pnt p0, p1;  // where the vertices are moved
    std::string text;
  };
  // The limit is 0.001: a vertex 0.0005 off passes and one 0.002 off fails. With both vertices
  // exchanged, only end 0 is reported, together with the hint about the orientation.
  const Row rows[] = {
      {"within 0.001", gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0.0005), ""},
      {"end 1 moved", gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0.002),
       "Vertex end 1 (10.0000, 0.0000, 0.0020) does not coinside with end 1 (10.0000, 0.0000, 0.0000) of the curve"},
      {"opposite orientation", gp_Pnt(10, 0, 0), gp_Pnt(0, 0, 0),
       "Vertex end 0 (10.0000, 0.0000, 0.0000) does not coinside with end 0 (0.0000, 0.0000, 0.0000) of the curve"
       " Vertices and curve seem to have opposite orientation. "},
  };
  for (const Row& r : rows) {
    Held<EdgeQv> e(CreateTree<EdgeQv>(Line(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0))));
    BRep_Builder b;
    // Changes the point inside the OCCT vertex that the edge shares, so vertex and curve disagree
    // without the edge having been touched. The tolerance of 0.01 does not excuse the gap of
    // 0.002.
    b.UpdateVertex(e->GetVertex(0)->VertexOc(), r.p0, 0.01);
    b.UpdateVertex(e->GetVertex(1)->VertexOc(), r.p1, 0.01);
    theState.ClearErrors();
    const bool valid = e->IsValid();
    EXPECT_EQ(valid, r.text.empty()) << r.name;
    const std::vector<std::string> expected =
        r.text.empty() ? std::vector<std::string>{} : std::vector<std::string>{Message(r.text, "Edge", e.get())};
    EXPECT_EQ(Errors(), expected) << r.name;
  }
}

TEST(EdgeQv_Validity, TheChecksBeforeTheCurve) {
  Held<FaceQv> face(NewFace(BRepBuilderAPI_MakeFace(gp_Pln(), -10, 10, -10, 10).Face()));
  Held<VertexQv> stranger(NewVertex(0, 0, 0));
  // Each row edits an OCCT edge of its own.
  auto line = [] { return Line(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)); };
  // OCCT treats 2e100 as infinity. The edge is first built with proper vertices, so that the
  // checks on the ends pass and the one on the range is reached.
  auto unlimited = [] {
    TopoDS_Edge e = EdgeOn(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 10);
    BRep_Builder().Range(e, -2e100, 2e100);
    return e;
  };
  auto none = [] { return TopoDS_Edge(); };
  auto bare = [] { return BareEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)); };
  // For rows whose edge is already in the wanted state when it is built.
  auto keep = [](EdgeQv*) {};

  struct Row {
    const char* name;
    std::function<TopoDS_Edge()> edge;
    std::function<void(EdgeQv*)> change;
    bool valid;
    std::string text;  // empty: no message
  };
  // In these rows validation stops at the first thing it finds, so each message stands alone. An
  // edge that has a shape but lost its ends counts as valid, while one with neither is invalid
  // without a message.
  const Row rows[] = {
      {"a shape without ends", line, [](EdgeQv* e) { e->Clear(); }, true, ""},
      {"no shape, no ends", none, keep, false, ""},
      {"only end 1", line, [](EdgeQv* e) { e->RemoveSubShape(e->GetVertex(0)); }, false, "Null vertex 0"},
      {"only end 0", line, [](EdgeQv* e) { e->RemoveSubShape(e->GetVertex(1)); }, false, "Null vertex 1"},
      {"one face on both sides", line,
       [&](EdgeQv* e) {
         e->SetFace(0, face.get());
         e->SetFace(1, face.get());
       },
       false, "Error: Same face on both sides of edge"},
      {"a vertex the edge does not hold", line, [&](EdgeQv* e) { e->ReplaceVertex(e->GetVertex(0), stranger.get()); },
       false, "Cant find shape of vertex 0"},
      {"no 3D curve", bare, keep, false, "No 3D curve"},
      {"unlimited range", unlimited, keep, false, "Unlimited range "},
  };
  for (const Row& r : rows) {
    const TopoDS_Edge edge = r.edge();
    // Copy without Init is needed here: Init would give the bare edge a line between its vertices,
    // and the row without 3D curve would test nothing.
    Held<EdgeQv> e(edge.IsNull() ? new EdgeQv : CopiedEdge(edge));
    r.change(e.get());
    // Comes after the change, so that messages from preparing the edge do not mix with those of
    // the validation.
    theState.ClearErrors();
    EXPECT_EQ(e->IsValid(), r.valid) << r.name;
    const std::vector<std::string> expected =
        r.text.empty() ? std::vector<std::string>{} : std::vector<std::string>{Message(r.text, "Edge", e.get())};
    EXPECT_EQ(Errors(), expected) << r.name;
  }
  Held<EdgeQv> face0(new EdgeQv);
  // The node accepts a face as its shape. The mismatch shows when validation takes the shape as an
  // edge, and then it is an exception and not a false.
  face0->AssignShape(Nth(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), TopAbs_FACE, 1));
  EXPECT_THROW(face0->IsValid(), Standard_TypeMismatch) << "a shape of another kind";
}

TEST(EdgeQv_Validity, ADegeneratedEdgeAnswersTheShapeCheck) {
  // A cone with upper radius 0 has its tip stored as a degenerated edge: a single point in space
  // with no 3D curve, but still a p-curve on the cone.
  const TopoDS_Shape cone = BRepPrimAPI_MakeCone(4, 0, 6).Shape();
  TopoDS_Edge apex;
  for (TopExp_Explorer ex(cone, TopAbs_EDGE); ex.More() && apex.IsNull(); ex.Next())
    if (BRep_Tool::Degenerated(TopoDS::Edge(ex.Current()))) apex = TopoDS::Edge(ex.Current());
  ASSERT_FALSE(apex.IsNull());
  Held<EdgeQv> e(CreateTree<EdgeQv>(apex));
  EXPECT_TRUE(e->IsDegenerated());
  EXPECT_TRUE(e->IsClosed());
  EXPECT_FALSE(e->Is3DCurve());
  theState.ClearErrors();
  // For such an edge the answer comes from the OCCT check of the shape. The missing 3D curve is
  // normal here and must not be reported.
  EXPECT_EQ(e->IsValid(), BRepCheck_Analyzer(apex).IsValid());
  for (const std::string& m : Errors()) EXPECT_EQ(m.find("No 3D curve"), std::string::npos) << m;
  EXPECT_TRUE(e->IsValidOrientation());
}

TEST(EdgeQv_Validity, PCurveAgreementWithThe3DCurve) {
  SkipUnbuilt([] {
    const TopoDS_Face plane = BRepBuilderAPI_MakeFace(gp_Pln(), -20, 20, -20, 20).Face();
    Held<FaceQv> f(NewFace(plane));
    // The ends are checked with max(1, length of the p-curve's polyline) * 0.005, the inner point
    // always with 0.001.
    enum Fails { None, AtEnd, Inside };
    struct Row {
      const char* name;
      double offset;  // of the p-curve across the edge
      double length;  // of the edge
      Fails fails;
    };
    // With length 0.5 the factor is 1 and the ends may be 0.005 off; with length 10 they may be
    // 0.05 off. An offset of 0.04 on the long edge thus passes the ends and fails inside, while
    // 0.06 fails at the end.
    const Row rows[] = {{"in synch", 0.0, 10, None},
                        {"0.0008 off", 0.0008, 0.5, None},
                        {"0.002 off, short", 0.002, 0.5, Inside},
                        {"0.006 off, short", 0.006, 0.5, AtEnd},
                        {"0.04 off, long", 0.04, 10, Inside},
                        {"0.06 off, long", 0.06, 10, AtEnd}};
    // The message names the hash of the face, which is known only at run time. The tests therefore
    // compare the beginning of the text and not the whole.
    const std::string head =
        "p-curve and 3D curve are out of synch for face 0. Face hash " + std::to_string(f->GetHash());
    for (const Row& r : rows) {
      Held<EdgeQv> e(CreateTree<EdgeQv>(Line(gp_Pnt(0, 0, 0), gp_Pnt(r.length, 0, 0))));
      e->SetFace(0, f.get());
      // A parallel to the edge, shifted across it. Ends and inner points are all off by the same
      // amount, so the row's offset alone decides which check fails.
      const Handle(Geom2d_Curve) pc = new Geom2d_Line(gp_Pnt2d(0, r.offset), gp_Dir2d(1, 0));
      theState.ClearErrors();
      EXPECT_EQ(e->IsValidPCurve(pc, 0, true), r.fails == None) << r.name;
      EXPECT_FALSE(e->IsValidPCurve(pc, 0, false) && r.fails != None) << r.name;
      const std::vector<std::string> errors = Errors();
      // Two validations ran, but at most one message is expected. The second call passes false as
      // its last argument and must stay silent.
      ASSERT_EQ(errors.size(), r.fails == None ? 0u : 1u) << r.name;
      if (r.fails == None) continue;
      // A search result of 0 means that the message begins with the expected text. The part after
      // the head tells a failure at end 0 from one at an inner parameter.
      EXPECT_EQ(errors[0].rfind(head + (r.fails == AtEnd ? ". End 0 of 3D curve (" : " at u="), 0), 0u) << errors[0];
    }
    // OCCT computes p-curves on planes when asked: a missing one shows on a curved face.
    Held<FaceQv> lateral(NewFace(Nth(BRepPrimAPI_MakeCylinder(2, 5).Shape(), TopAbs_FACE, 1)));
    ASSERT_TRUE(BRep_Tool::Surface(lateral->FaceOc())->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)));
    // The tree is built before the face is attached, so no p-curve on the cylinder has been made
    // for this edge.
    Held<EdgeQv> e(CreateTree<EdgeQv>(Line(gp_Pnt(0, 2, 1), gp_Pnt(0, 2, 4))));
    e->SetFace(1, lateral.get());
    theState.ClearErrors();
    EXPECT_FALSE(e->IsValidPCurve(1, true));
    EXPECT_EQ(Errors(), std::vector<std::string>{Message("No p-curve for face 1", "Edge", e.get())});
    EXPECT_TRUE(e->IsValidPCurve(0, true)) << "an empty side";
  });
}

// ---- Queries -----------------------------------------------------------------------------------

TEST(EdgeQv_Queries, VertexSearches) {
  Held<EdgeQv> e(CreateTree<EdgeQv>(Line(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0))));
  VertexQv* v0 = e->GetVertex(0);
  VertexQv* v1 = e->GetVertex(1);
  // Same place as end 1 but another OCCT vertex. It separates the search modes: not found by node
  // or by shape, found by position.
  Held<VertexQv> twin(NewVertex(10, 0, 0));  // another OCCT vertex at end 1's point
  Held<VertexQv> near(NewVertex(10, 0, 5e-7));
  Held<VertexQv> shapeless(new VertexQv);

  EXPECT_EQ(e->FindVertex(v1), 1);
  // The cast picks one of the overloads, which a bare nullptr could not do. A null vertex is found
  // nowhere, even though slots can be empty.
  EXPECT_EQ(e->FindVertex(static_cast<const VertexQv*>(nullptr)), -1);
  EXPECT_EQ(e->FindVertex(twin.get()), -1);
  EXPECT_EQ(e->FindVertex(v1->Shape().Reversed()), 1) << "orientation ignored";
  EXPECT_EQ(e->FindVertex(v1->Shape().Moved(Translation(1, 0, 0))), -1) << "location compared";
  // The point is 0.4 away and the limit 0.5. In the next check it is exactly 0.5 away, which no
  // longer counts.
  EXPECT_EQ(e->FindVertex(SMat(10, 0, 0.4), 0.5), 1);
  EXPECT_EQ(e->FindVertex(SMat(10, 0, 0.5), 0.5), -1) << "strictly closer";

  struct Row {
    const VertexQv* v;
    ShapeQv::ESearchType mode;
    int end;
  };
  // A node without shape has neither shape nor position to compare, so both modes answer -1, as
  // they do for a null pointer.
  const Row rows[] = {
      {v0, ShapeQv::SearchByNode, 0},
      {twin.get(), ShapeQv::SearchByNode, -1},
      {v0, ShapeQv::SearchByShape, 0},
      {twin.get(), ShapeQv::SearchByShape, -1},
      {twin.get(), ShapeQv::SearchByPosition, 1},
      {near.get(), ShapeQv::SearchByPosition, 1},
      {shapeless.get(), ShapeQv::SearchByShape, -1},
      {shapeless.get(), ShapeQv::SearchByPosition, -1},
      {nullptr, ShapeQv::SearchByPosition, -1},
  };
  for (const Row& r : rows) EXPECT_EQ(e->FindVertex(r.v, r.mode), r.end) << r.mode << " " << r.v;
  EXPECT_TRUE(e->IsEnds(v0, v1));
  // IsEnds asks for end 0 and end 1 in this order, IsSameUnOriented accepts them either way round.
  EXPECT_FALSE(e->IsEnds(v1, v0));
  EXPECT_TRUE(e->IsSameUnOriented(v1, v0));
  EXPECT_FALSE(e->IsSameUnOriented(v1, twin.get()));
}

TEST(EdgeQv_Queries, SharedVerticesAndLinks) {
  BRep_Builder b;
  TopoDS_Vertex A, B, C;
  b.MakeVertex(A, gp_Pnt(0, 0, 0), 1e-7);
  b.MakeVertex(B, gp_Pnt(5, 0, 0), 1e-7);
  b.MakeVertex(C, gp_Pnt(5, 5, 0), 1e-7);
  Held<ShellQv> shell(new ShellQv);
  // Puts the edges into one shell, so that A, B and C have one node each. The searches by node
  // below depend on that.
  auto make = [&](const TopoDS_Edge& edge) {
    return static_cast<EdgeQv*>(ShapeQv::Create(edge, shell.get(), nullptr));
  };
  Held<EdgeQv> ab(make(BRepBuilderAPI_MakeEdge(A, B).Edge()));
  Held<EdgeQv> bc(make(BRepBuilderAPI_MakeEdge(B, C).Edge()));
  Held<EdgeQv> ba(make(BRepBuilderAPI_MakeEdge(B, A).Edge()));
  Held<EdgeQv> cb(make(BRepBuilderAPI_MakeEdge(C, B).Edge()));
  // A circle of radius 2 about (5, -2, 0) passes through (5, 0, 0), the point of B. B is given for
  // both ends, which makes the edge closed.
  Held<EdgeQv> loop(make(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(5, -2, 0), gp::DZ()), 2), B, B).Edge()));
  Held<EdgeQv> apart(CreateTree<EdgeQv>(Line(gp_Pnt(5, 0, 0), gp_Pnt(9, 9, 9))));  // B's position, another vertex
  ASSERT_TRUE(loop->IsClosed());

  EXPECT_EQ(ab->FindSharedVertex(bc.get()), 1);
  EXPECT_EQ(bc->FindSharedVertex(ab.get()), 0);
  EXPECT_EQ(ab->FindSharedVertex(loop.get()), 1) << "the one-argument form ignores closed edges";
  EXPECT_EQ(ab->FindSharedVertex(nullptr), -1);
  int otherEnd = 7;
  // ba runs the other way, so it shares both vertices with ab. Its end 0 is B, and B is end 1 of
  // ab: hence the result 1 with the other end 0.
  EXPECT_EQ(ab->FindSharedVertex(ba.get(), ShapeQv::SearchByNode, &otherEnd), 1) << "ba's end 0 is tried first";
  EXPECT_EQ(otherEnd, 0);
  otherEnd = 7;
  EXPECT_EQ(ab->FindSharedVertex(cb.get(), ShapeQv::SearchByNode, &otherEnd), 1);
  EXPECT_EQ(otherEnd, 1);
  // The longer form leaves out the edge itself and closed edges, unlike the form with one
  // argument, which found the loop at end 1 above.
  EXPECT_EQ(ab->FindSharedVertex(ab.get(), ShapeQv::SearchByNode, &otherEnd), -1);
  EXPECT_EQ(ab->FindSharedVertex(loop.get(), ShapeQv::SearchByNode, nullptr), -1);
  EXPECT_EQ(ab->FindSharedVertex(apart.get(), ShapeQv::SearchByNode, nullptr), -1);
  // The vertex lies where B lies but belongs to another assembly, so it is found by position and
  // not by node.
  EXPECT_EQ(ab->FindSharedVertex(apart.get(), ShapeQv::SearchByPosition, nullptr), 1);

  EXPECT_TRUE(ab->IsLinked(bc.get()));
  EXPECT_TRUE(ab->IsLinked(loop.get())) << "a closed edge at B links to the edges at B";
  EXPECT_TRUE(loop->IsLinked(ab.get()));
  EXPECT_FALSE(ab->IsLinked(ab.get()));
  EXPECT_FALSE(ab->IsLinked(nullptr));
  EXPECT_FALSE(ab->IsLinked(apart.get()));
  EXPECT_TRUE(ab->IsSameUnOriented(ba.get()));
  EXPECT_FALSE(ab->IsSameUnOriented(bc.get()));
  // C is not the vertex that links the two edges, and B is still in place. The missing end alone
  // is enough for IsLinked to say no.
  bc->RemoveSubShape(bc->GetVertex(1));
  EXPECT_FALSE(ab->IsLinked(bc.get())) << "an edge with an empty end links nothing";
}

TEST(EdgeQv_Queries, ListingsAndAncestors) {
  Held<EdgeQv> e(CreateTree<EdgeQv>(Line(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0))));
  VertexQv* v0 = e->GetVertex(0);
  VertexQv* v1 = e->GetVertex(1);
  Held<EdgeQv> circle(CreateTree<EdgeQv>(Circle(1)));
  struct Row {
    EdgeQv* edge;
    ShapeType_QV type;
    std::vector<ShapeQv*> listed;
  };
  // The complete listing begins with the edge itself, followed by end 0 and end 1. The one vertex
  // of a closed edge is listed once although it fills two slots.
  const Row rows[] = {
      {e.get(), ShapeType_Wire, {}},         {e.get(), ShapeType_Edge, {e.get()}},
      {e.get(), ShapeType_Vertex, {v0, v1}}, {e.get(), ShapeType_All, {e.get(), v0, v1}},
      {e.get(), ShapeType_None, {}},         {circle.get(), ShapeType_Vertex, {circle->GetVertex(0)}},
  };
  for (const Row& r : rows) {
    std::vector<ShapeQv*> out;
    r.edge->ListSubShapes(r.type, out);
    EXPECT_EQ(out, r.listed) << r.type;
  }
  std::vector<ShapeQv*> out;
  // The return value tells whether the shape belongs to this edge, not whether something was
  // listed. For wires it is therefore true with an empty list.
  EXPECT_TRUE(e->ListAncestors(v1, ShapeType_Edge, out));
  EXPECT_EQ(out, std::vector<ShapeQv*>{e.get()});
  out.clear();
  EXPECT_TRUE(e->ListAncestors(v1, ShapeType_Wire, out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(e->ListAncestors(circle->GetVertex(0), ShapeType_Edge, out));
  // An edge is not its own ancestor, so asking for itself gives false.
  EXPECT_FALSE(e->ListAncestors(e.get(), ShapeType_Edge, out));
  EXPECT_EQ(e->GetWire(v0), nullptr);
  EXPECT_EQ(e->GetWire(nullptr), nullptr);
}

TEST(EdgeQv_Queries, StateOfEmptyAndPartialEdges) {
  Held<EdgeQv> empty(new EdgeQv);
  // Closed means that both slots hold the same node, and two empty slots count as the same.
  // Callers that need a real loop have to look at the ends as well.
  EXPECT_TRUE(empty->IsEmpty());
  EXPECT_TRUE(empty->IsInitOK()) << "no shape";
  EXPECT_TRUE(empty->IsClosed()) << "both slots empty";
  EXPECT_EQ(empty->IsClosedGeometrically(1.0), ETri_True);
  empty->MakeShape(TopAbs_EDGE);
  EXPECT_TRUE(empty->IsInitOK()) << "an OCCT edge without vertices";

  Held<EdgeQv> copied(CopiedEdge(Line(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0))));
  EXPECT_TRUE(copied->IsInitOK());
  VertexQv* v1 = copied->GetVertex(1);
  // Empties the slot in the node while the OCCT edge still has its vertex. This mismatch is what
  // IsInitOK reports; an edge whose OCCT shape has no vertices either passes.
  copied->ReplaceVertex(v1, nullptr);
  EXPECT_FALSE(copied->IsInitOK());
  EXPECT_FALSE(copied->IsEmpty());
  EXPECT_EQ(copied->IsClosedGeometrically(1.0), ETri_Undetermined);
  copied->Init(nullptr);
  // The same node comes back, not a new one, because the assembly still knows the one that belongs
  // to this OCCT vertex.
  EXPECT_EQ(copied->GetVertex(1), v1) << "Init takes the missing end from the OCCT edge, through the assembly";
  EXPECT_TRUE(copied->EndHoldsReference(1));

  Held<EdgeQv> open(CreateTree<EdgeQv>(Line(gp_Pnt(0, 0, 0), gp_Pnt(0.5, 0, 0))));
  // The ends are 0.5 apart. They count as closed below 0.6 but not at a limit of exactly 0.5.
  EXPECT_EQ(open->IsClosedGeometrically(0.6), ETri_True);
  EXPECT_EQ(open->IsClosedGeometrically(0.5), ETri_False);
}

TEST(EdgeQv_Queries, SidesAndFaces) {
  Held<EdgeQv> e(CreateTree<EdgeQv>(Line(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0))));
  Held<EdgeQv> other(CreateTree<EdgeQv>(Line(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0))));
  Held<FaceQv> f(new FaceQv), g(new FaceQv);
  EXPECT_EQ(e->FindFace(), nullptr);
  e->SetFace(1, f.get());
  EXPECT_EQ(e->FindFace(f.get()), 1);
  EXPECT_EQ(e->FindFace(g.get()), -1);
  EXPECT_EQ(e->FindFace(nullptr), -1) << "an empty side holds no face";
  // Without an argument GetFace prefers side 0 and falls back on side 1.
  EXPECT_EQ(e->GetFace(), f.get()) << "side 1 when side 0 is empty";
  e->SwapSides();
  EXPECT_EQ(e->GetFace(0), f.get());
  EXPECT_EQ(e->GetFace(1), nullptr);
  // The test's own reference is the only one. An edge does not keep its faces alive, so faces have
  // to be detached before they go away.
  EXPECT_EQ(f->GetRefCount(), 1) << "sides hold no reference";

  other->SetFace(0, g.get());
  // Side 0 of e is occupied by f, so g, which sits on side 0 of the other edge, has to go to side
  // 1.
  e->Join(other.get());
  EXPECT_EQ(e->GetFace(1), g.get()) << "other's filled side goes into the first empty side";
  e->DetachFaces();
  EXPECT_EQ(e->FindFace(), nullptr);
  // 255 stands for no side, as the index is an unsigned char and cannot be -1.
  EXPECT_EQ(e->AttachFace(nullptr), 255);
  e->SetFace(0, f.get());
  EXPECT_EQ(e->AttachFace(f.get()), 0) << "a face already on a side";
  // The face is attached, but it has no OCCT shape and therefore no surface to hand out. The
  // answer is a null handle.
  EXPECT_EQ(e->GetSurface(0), Handle(Geom_Surface)()) << "a face without shape";
  e->DetachFaces();
  EXPECT_EQ(e->GetFaceNormalsAt(0.5, nullptr), 0) << "no face on side 0";
}

TEST(EdgeQv_Queries, TheNormalsOfTheSideFaces) {
  SkipUnbuilt([] {
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    const TopoDS_Edge edge = TopoDS::Edge(Nth(box, TopAbs_EDGE, 1));
    TopoDS_Face faces[2];
    ASSERT_EQ(TopoDS_EdgeAdaptor::GetFaces(edge, box, faces), 2);
    Held<FaceQv> f0(NewFace(faces[0]));
    Held<FaceQv> f1(NewFace(faces[1]));
    Held<EdgeQv> e(CreateTree<EdgeQv>(edge));
    e->SetFace(0, f0.get());
    SMat normals[2];
    // The return value is the number of normals, and one face gives one. The second array element
    // is not to be read yet.
    EXPECT_EQ(e->GetFaceNormalsAt(e->GetRange().GetPoint(0.5), normals), 1);
    e->SetFace(1, f1.get());
    EXPECT_EQ(e->GetFaceNormalsAt(e->GetRange().GetPoint(0.5), normals), 2);
    for (int i = 0; i < 2; ++i) {
      // The normals of a plane are the same everywhere, so the first corner of the face's
      // parameters will do for the expected value.
      BRepAdaptor_Surface s(faces[i]);
      gp_Pnt p;
      gp_Vec du, dv;
      s.D1(s.FirstUParameter(), s.FirstVParameter(), p, du, dv);
      gp_Vec n = du.Crossed(dv).Normalized();
      // The surface knows nothing of the face's orientation. A reversed face has its outer side
      // against du x dv, and the normal must follow the face.
      if (faces[i].Orientation() == TopAbs_REVERSED) n.Reverse();
      EXPECT_LT(normals[i].Dist(SMat(n.X(), n.Y(), n.Z())), 1e-9) << "side " << i;
    }
  });
}

// Along curved edges the normals are taken where the edge parameter puts them, also for an edge
// that its last wire uses reversed.
TEST(EdgeQv_Queries, TheNormalsOfTheSideFacesAlongACylindersEdges) {
  Held<ShapeQv> root(CreateTree(BRepPrimAPI_MakeCylinder(5, 10).Shape()));
  ASSERT_TRUE(root);
  std::vector<ShapeQv*> nodes;
  root->ListSubShapes(ShapeType_Edge, nodes);
  ASSERT_EQ(nodes.size(), 2u) << "the two circles; the seam has no node";
  // Remembers whether one of the two circles is used reversed. Without such an edge the loop would
  // pass and leave that case untested, so it is asserted at the end.
  bool reversed = false;
  for (ShapeQv* node : nodes) {
    auto* e = static_cast<EdgeQv*>(node);
    reversed = reversed || e->Shape().Orientation() == TopAbs_REVERSED;
    // The ratios are not symmetric about the middle. A parameter taken from the wrong end, 0.9 for
    // 0.1, would give a normal at another place on the circle and fail on the lateral face.
    for (const double ratio : {0.1, 0.3, 0.8}) {
      const double t = e->GetRange().GetPoint(ratio);
      SMat p;
      e->GetPoint(t, p);
      SMat normals[2];
      ASSERT_EQ(e->GetFaceNormalsAt(t, normals), 2);
      for (unsigned char side = 0; side < 2; ++side) {
        const TopoDS_Face& face = e->GetFace(side)->FaceOc();
        // Finds (u, v) by projecting the point of the edge onto the surface. The expected normal
        // does not depend on the p-curve, so an error in using it cannot cancel out.
        GeomAPI_ProjectPointOnSurf foot(gp_Pnt(p[0], p[1], p[2]), BRep_Tool::Surface(face));
        double u = 0.0, v = 0.0;
        foot.LowerDistanceParameters(u, v);
        BRepAdaptor_Surface surface(face);
        BRepLProp_SLProps props(surface, u, v, 1, 1e-9);
        ASSERT_TRUE(props.IsNormalDefined());
        gp_Dir n = props.Normal();
        // props works on the surface alone, so the orientation of the face has to be added by
        // hand.
        if (face.Orientation() == TopAbs_REVERSED) n.Reverse();
        EXPECT_LT(normals[side].Dist(SMat(n.X(), n.Y(), n.Z())), 1e-9) << "side " << int(side) << " at " << ratio;
      }
    }
  }
  EXPECT_TRUE(reversed) << "the fixture holds an edge node used reversed";
}

TEST(EdgeQv_Queries, AttachFaceByTheFaceOrientation) {
  SkipUnbuilt([] {
    // Faces that do not hold the edge leave the orientation undetermined: the first goes to side 0,
    // the next to side 1.
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 20, 30).Shape();
    Held<FaceQv> f(CreateTree<FaceQv>(Nth(box, TopAbs_FACE, 1)));
    Held<FaceQv> g(CreateTree<FaceQv>(Nth(box, TopAbs_FACE, 2)));
    // Lies far outside the box, at x from 50 to 60, so neither face contains it and neither can
    // say in which direction it is used.
    Held<EdgeQv> e(CreateTree<EdgeQv>(Line(gp_Pnt(50, 0, 0), gp_Pnt(60, 0, 0))));
    EXPECT_EQ(e->AttachFace(f.get()), 0);
    EXPECT_EQ(e->AttachFace(g.get()), 1);
    // The face is on side 0 already. Its side is returned, although both are taken by now.
    EXPECT_EQ(e->AttachFace(f.get()), 0);
  });
}

TEST(EdgeQv_Queries, TheEdgesOfABoxTreeSitBetweenTheirFaces) {
  SkipUnbuilt([] {
    // Built through the tree: each edge between its two faces, side 0 the face that uses it
    // forward, its ends in the order of the faces' wires.
    Held<ShapeQv> root(CreateTree(BRepPrimAPI_MakeBox(10, 20, 30).Shape()));
    ASSERT_TRUE(root);
    std::vector<ShapeQv*> nodes;
    root->ListSubShapes(ShapeType_Edge, nodes);
    ASSERT_EQ(nodes.size(), 12u);
    for (ShapeQv* node : nodes) {
      auto* e = static_cast<EdgeQv*>(node);
      ASSERT_TRUE(e->GetFace(0) && e->GetFace(1));
      EXPECT_NE(e->GetFace(0), e->GetFace(1));
      // The side is tied to the direction of use: forward in the face on side 0, reversed in the
      // one on side 1. Code that reads a side relies on this order.
      EXPECT_EQ(e->GetFace(0)->IsEdgeReversed(e), ETri_False);
      EXPECT_EQ(e->GetFace(1)->IsEdgeReversed(e), ETri_True);
      EXPECT_TRUE(e->IsValidOrientation());
      theState.ClearErrors();
      EXPECT_TRUE(e->IsValid()) << ::testing::PrintToString(Errors());
      SMat normals[2];
      EXPECT_EQ(e->GetFaceNormalsAt(e->GetRange().GetPoint(0.5), normals), 2);
      // The product of two perpendicular unit normals is 0, which also shows that the two sides
      // gave different faces' normals.
      EXPECT_NEAR(normals[0].Prod(normals[1]), 0.0, 1e-9) << "the faces of a box meet square";
      // Nothing but the sides changes, and that is enough to make the orientation invalid. The
      // second swap restores the edge.
      e->SwapSides();
      EXPECT_FALSE(e->IsValidOrientation()) << "each face on the wrong side";
      e->SwapSides();
    }
  });
}

TEST(EdgeQv_Queries, GeometricComparisons) {
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(2, 5).Shape();
  TopoDS_Edge seam;
  // The seam is the straight edge of the cylinder, the other two being circles. It lies at (2, 0,
  // z) with z from 0 to 5.
  for (TopExp_Explorer ex(cylinder, TopAbs_EDGE); ex.More() && seam.IsNull(); ex.Next())
    if (TopoDS_EdgeAdaptor::GetCurve(TopoDS::Edge(ex.Current()))->IsKind(STANDARD_TYPE(Geom_Line)))
      seam = TopoDS::Edge(ex.Current());
  ASSERT_FALSE(seam.IsNull());
  Held<EdgeQv> s(CreateTree<EdgeQv>(seam));
  // The copy has its own OCCT shapes with the same geometry, so the comparisons cannot succeed by
  // identity.
  Held<EdgeQv> copy(CreateTree<EdgeQv>(TopoDS::Edge(BRepBuilderAPI_Copy(seam).Shape())));
  // Begins on the seam and ends 0.1 beside it. It counts as the same within 0.2 and as another
  // edge within 1e-6.
  Held<EdgeQv> beside(CreateTree<EdgeQv>(Line(gp_Pnt(2, 0, 0), gp_Pnt(2, 0.1, 5))));
  Held<VertexQv> v(NewVertex(0, 0, 0));

  EXPECT_TRUE(s->IsSeam(copy.get()));
  EXPECT_FALSE(s->IsSeam(beside.get()));
  EXPECT_FALSE(s->IsSeam(nullptr));
  EXPECT_TRUE(s->IsSameGeometricaly(s.get(), 0));
  EXPECT_TRUE(s->IsSameGeometricaly(copy.get(), 1e-6));
  EXPECT_FALSE(s->IsSameGeometricaly(beside.get(), 1e-6));
  EXPECT_TRUE(s->IsSameGeometricaly(beside.get(), 0.2));
  // A vertex node is accepted as an argument. Being of another kind it is different, however large
  // the tolerance is.
  EXPECT_FALSE(s->IsSameGeometricaly(v.get(), 1.0));
  EXPECT_FALSE(s->IsSameGeometricaly(nullptr, 1.0));
  EXPECT_FALSE(s->IsDegenerated());
}

TEST(EdgeQv_Queries, IntersectionEstimationWithAnOrientedBox) {
  Box cube;
  cube.SetAll(4, 6);
  Box thin;
  thin.SetAll(4, 6);
  // The box is cut down to a thickness of 0.005 in Y. The edge at y = 4 runs along its lower face
  // and must not count as crossing.
  thin.SetUpper(1, 4.005);
  // Holds the box by reference, so cube and thin have to be declared before the table and outlive
  // it.
  struct Row {
    const char* name;
    TopoDS_Edge edge;
    const Box& box;
    bool crosses;
  };
  // The third row marks a limit of the estimate: the edge enters the box by 0.01 at its very end,
  // and because the last point is not sampled the answer is no.
  const Row rows[] = {
      {"through", Line(gp_Pnt(0, 5, 5), gp_Pnt(10, 5, 5)), cube, true},
      {"beside", Line(gp_Pnt(0, 8, 5), gp_Pnt(10, 8, 5)), cube, false},
      {"only the last point inside, which is not sampled", Line(gp_Pnt(0, 5, 5), gp_Pnt(4.01, 5, 5)), cube, false},
      {"a box too thin", Line(gp_Pnt(0, 4, 5), gp_Pnt(10, 4, 5)), thin, false},
  };
  const Frame identity;
  for (const Row& r : rows) {
    Held<EdgeQv> e(CreateTree<EdgeQv>(r.edge));
    BoxOriented box(r.box, identity);
    EXPECT_EQ(e->IsIntersectionEstimation(identity, box), r.crosses) << r.name;
  }
  // The sampled points are taken from the given frame into the box's space.
  Frame shifted;
  // The edge at y = 2 misses the box, which begins at 4. Moved by 3 it runs at y = 5, through the
  // middle.
  shifted.SetOrigin(SMat(0, 3, 0));
  Held<EdgeQv> low(CreateTree<EdgeQv>(Line(gp_Pnt(0, 2, 5), gp_Pnt(10, 2, 5))));
  BoxOriented box(cube, identity);
  EXPECT_FALSE(low->IsIntersectionEstimation(identity, box));
  EXPECT_TRUE(low->IsIntersectionEstimation(shifted, box));
}

TEST(EdgeQv_Queries, StampsAndEntityReachTheEnds) {
  Held<EdgeQv> e(CreateTree<EdgeQv>(Line(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0))));
  VertexQv* v1 = e->GetVertex(1);
  // Makes the vertex newer than the edge. UpdateModifiedTime then takes over the later stamp, and
  // the edge counts as out of date.
  v1->SetModifiedNow();
  EXPECT_GT(v1->GetTimeModified(), e->GetTimeModified());
  EXPECT_EQ(e->UpdateModifiedTime(), v1->GetTimeModified()) << "an edge is as new as its vertices";
  EXPECT_TRUE(e->IsOutOfDate());

  Entity* entity = new Entity;
  // Attaching to the edge passes the entity on to both end nodes, and attaching null takes it away
  // again.
  e->AttachEntity(entity);
  EXPECT_EQ(e->GetVertex(0)->GetEntity(), entity);
  EXPECT_EQ(v1->GetEntity(), entity);
  e->AttachEntity(nullptr);
  EXPECT_EQ(v1->GetEntity(), nullptr);
  // Gives back the creation reference after the entity was detached, so that no node is left
  // pointing to it.
  entity->Release();
}

// ---- "SampleEdge" ------------------------------------------------------------------------------

TEST(EdgeQv_SampleEdge, AnswersAndKeys) {
  Held<EdgeQv> e(CreateTree<EdgeQv>(Circle(10)));
  EXPECT_FALSE(e->Execute("SampleEdge", nullptr));
  struct Row {
    const char* name;
    bool withDeflection;
    double deflection;
  };
  // The three ways to be refused: the key is absent, its value is 1e306 and counts as missing, or
  // the deflection is 0 and yields no points. The dictionary must then be left without results.
  const Row refused[] = {{"no deflection", false, 0}, {"a missing double", true, 1e306}, {"no point", true, 0.0}};
  for (const Row& r : refused) {
    Dictionary d;
    if (r.withDeflection) d.SetDouble("Deflection", r.deflection);
    EXPECT_FALSE(e->Execute("SampleEdge", &d)) << r.name;
    EXPECT_FALSE(d.Has("Sampling") || d.Has("n") || d.Has("Length")) << r.name;
  }

  Dictionary d;
  d.SetDouble("Deflection", 0.01);
  ASSERT_TRUE(e->Execute("SampleEdge", &d));
  // The samples are one array of 3 * n doubles, x, y and z for each point in turn.
  const int n = d.GetInt("n");
  auto* xyz = static_cast<double*>(d.GetPointer("Sampling"));
  ASSERT_GE(n, 2);
  ASSERT_TRUE(xyz);
  for (int i = 0; i < n; ++i)
    EXPECT_NEAR(std::hypot(xyz[3 * i], xyz[3 * i + 1]), 10.0, 1e-9) << "sample " << i << " lies on the circle";
  // The circumference is about 62.83. Chords that stay within 0.01 of a circle of radius 10 add up
  // to some 0.02 less, so the tolerance of 0.05 allows for a length measured along them.
  EXPECT_NEAR(d.GetDouble("Length"), 2 * M_PI * 10, 0.05);
  // The dictionary passes on a bare pointer, and the array belongs to the caller from then on. It
  // was made with new[], so it needs delete[].
  delete[] xyz;

  Dictionary base;
  EXPECT_TRUE(e->Execute("GetType", &base)) << "other commands go to the node base";
  EXPECT_EQ(base.GetInt("ShapeType_QV"), ShapeType_Edge);
  EXPECT_FALSE(e->Execute("Unknown", &base));
}

// ---- Copying and placement ---------------------------------------------------------------------

TEST(EdgeQv_Copy, PlacingTheEdgeMovesItsVertices) {
  Held<EdgeQv> e(CreateTree<EdgeQv>(Line(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0))));
  VertexQv* v0 = e->GetVertex(0);
  Frame f;
  f.SetOrigin(SMat(0, 0, 4));
  // Gives the edge a new placement, 4 up along Z. The vertex nodes stay the same objects and take
  // the shapes that the placed edge now contains, so pointers kept elsewhere remain good.
  e->SetLocation(f);
  EXPECT_EQ(e->GetVertex(0), v0) << "the nodes stay";
  EXPECT_LT(PointOf(v0).Dist(SMat(0, 0, 4)), 1e-12);
  EXPECT_LT(PointOf(e->GetVertex(1)).Dist(SMat(1, 0, 4)), 1e-12);
  EXPECT_TRUE(v0->IsSame(Stored(e->EdgeOc(), 0)));
}

TEST(EdgeQv_Copy, ASharedVertexTakesItsNewShapeOncePerPass) {
  BRep_Builder b;
  TopoDS_Vertex A, B, C;
  b.MakeVertex(A, gp_Pnt(0, 0, 0), 1e-7);
  b.MakeVertex(B, gp_Pnt(5, 0, 0), 1e-7);
  b.MakeVertex(C, gp_Pnt(5, 5, 0), 1e-7);
  const TopoDS_Edge ab = BRepBuilderAPI_MakeEdge(A, B).Edge();
  const TopoDS_Edge bc = BRepBuilderAPI_MakeEdge(B, C).Edge();
  Held<ShellQv> shell(new ShellQv);
  Held<EdgeQv> e1(static_cast<EdgeQv*>(ShapeQv::Create(ab, shell.get(), nullptr)));
  Held<EdgeQv> e2(static_cast<EdgeQv*>(ShapeQv::Create(bc, shell.get(), nullptr)));
  VertexQv* shared = e1->GetVertex(1);
  const TopLoc_Location moved = Translation(0, 0, 3);
  // Starts a pass: the mark says that a vertex already has its new shape. A mark left over from an
  // earlier pass would make the vertex be skipped and keep its old place.
  for (VertexQv* v : shell->GetVertices()) v->SetAttributeCopyMark(false);
  // The first edge moves A and B by 3 along Z and marks them. B is the node that the second edge
  // shares.
  e1->CopyAttributes(ab.Moved(moved));
  EXPECT_TRUE(shared->GetAttributeCopyMark());
  EXPECT_LT(PointOf(shared).Dist(SMat(5, 0, 3)), 1e-12);
  const uint64_t stamp = shared->GetTimeModified();
  // B is marked and passed over, C is not marked and gets its new place. The unchanged stamp on B
  // shows that it was not set a second time to the same shape.
  e2->CopyAttributes(bc.Moved(moved));
  EXPECT_EQ(shared->GetTimeModified(), stamp) << "the second edge passes it over";
  EXPECT_LT(PointOf(e2->GetVertex(1)).Dist(SMat(5, 5, 3)), 1e-12);
}

TEST(EdgeQv_Copy, UpdateAndCopyOcShapesFollowTheEndOrder) {
  const TopoDS_Edge line = Line(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
  for (const TopoDS_Edge& inWire : {line, TopoDS::Edge(line.Reversed())}) {
    Held<EdgeQv> e(CreateTree<EdgeQv>(line));
    // The vertex nodes hold stale shapes; Update gives them the edge's again, by stored orientation,
    // whatever the orientation the edge has in its wire.
    e->GetVertex(0)->AssignShape(BRepBuilderAPI_MakeVertex(gp_Pnt(9, 9, 9)).Vertex());
    // Both nodes now have vertices that do not belong to the edge, at (9, 9, 9) and (8, 8, 8).
    // Update has to replace both from the OCCT edge.
    e->GetVertex(1)->AssignShape(BRepBuilderAPI_MakeVertex(gp_Pnt(8, 8, 8)).Vertex());
    e->SetShape(inWire);
    e->Update();
    // The expected vertices are read from the forward line in both passes. If Update went by the
    // direction of use, the reversed pass would exchange the two ends.
    EXPECT_TRUE(e->GetVertex(0)->IsSame(Stored(line, 0))) << inWire.Orientation();
    EXPECT_TRUE(e->GetVertex(1)->IsSame(Stored(line, 1))) << inWire.Orientation();
  }

  Held<EdgeQv> target(CreateTree<EdgeQv>(line));
  const TopoDS_Edge copy = TopoDS::Edge(BRepBuilderAPI_Copy(line).Shape());
  Held<EdgeQv> source(CreateTree<EdgeQv>(copy));
  // The target takes over the shapes of the edge and of its ends, end 0 from end 0 and end 1 from
  // end 1, and keeps its own nodes.
  target->CopyOcShapes(source.get());
  EXPECT_TRUE(target->IsSame(copy));
  EXPECT_TRUE(target->GetVertex(0)->IsSame(source->GetVertex(0)->Shape()));
  EXPECT_TRUE(target->GetVertex(1)->IsSame(source->GetVertex(1)->Shape()));
  EXPECT_NE(target->GetVertex(0), source->GetVertex(0)) << "the nodes stay, the shapes are copied";
}

TEST(EdgeQv_Copy, ACopyHoldsNoEndReference) {
  Held<EdgeQv> e(CreateTree<EdgeQv>(Line(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0))));
  VertexQv* v0 = e->GetVertex(0);
  const int32_t count = v0->GetRefCount();
  {
    // The copy constructor takes over the pointers to the end nodes but no references, and its
    // slots are unmarked accordingly.
    Held<EdgeQv> copy(new EdgeQv(*e.get()));
    EXPECT_EQ(copy->GetVertex(0), v0);
    EXPECT_FALSE(copy->EndHoldsReference(0));
    Held<VertexQv> w(NewVertex(0, 0, 0));
    // Replaces an end that the copy does not own a reference to. Giving one back here, or when the
    // copy is destroyed at the end of the block, would take it from the original edge.
    copy->SetEnd(0, w.get());
    w->MarkKept();  // the slot's reference is never given back
  }
  EXPECT_EQ(v0->GetRefCount(), count) << "the copy gave back nothing it did not take";
}
