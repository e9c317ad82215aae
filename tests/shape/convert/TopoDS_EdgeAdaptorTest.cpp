/*
 * Checks TopoDS_EdgeAdaptor on edges built in memory and on shapes from data files: first reading
 * curves, ranges, vertices and p-curves, then changing them, then sampling. An edge stores its
 * parameter range and its vertices separately, so the change tests alter one and check that the
 * other follows, or that neither moves when a call is refused. Ends are counted in two ways, along
 * the edge's orientation or along the curve's range, and the two differ on a reversed edge. Copies
 * of an edge share one TShape, so a change made through one copy shows in the others.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Circ.hxx>
#include <gp_Trsf.hxx>

#include "host/linalg/SMat.h"
#include "shape/convert/TopoDS_EdgeAdaptor.h"
#include "shape/convert/TopoDS_FaceAdaptor.h"
#include "tests/support/OcctDataFiles.h"

using namespace QV;

namespace {

// The line's parameter is the distance from a, so the range is 0 to the length of the segment. The
// points must differ, or there is no edge to return.
TopoDS_Edge Segment(const gp_Pnt& a, const gp_Pnt& b) { return BRepBuilderAPI_MakeEdge(a, b).Edge(); }

// A line edge on the X axis over [first, last] of the line's own parameter.
TopoDS_Edge LineEdge(double first, double last) {
  // The direction has unit length and the line starts at the origin, so a parameter equals the x
  // coordinate: LineEdge(2, 7) runs from (2, 0, 0) to (7, 0, 0). Many expected values below rely
  // on this.
  return BRepBuilderAPI_MakeEdge(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), first, last).Edge();
}

// The edge starts and ends at (r, 0, 0), so its chord is 0 although its length is not.
TopoDS_Edge FullCircle(double r) { return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), r)).Edge(); }

// A failure is reported at a line of this helper, not at the caller's; the table tests add
// SCOPED_TRACE to tell which case it was.
void ExpectPoint(const gp_Pnt& expected, const gp_Pnt& actual, double tol = 1e-12) {
  EXPECT_NEAR(expected.X(), actual.X(), tol);
  EXPECT_NEAR(expected.Y(), actual.Y(), tol);
  EXPECT_NEAR(expected.Z(), actual.Z(), tol);
}

gp_Pnt VertexPoint(const TopoDS_Vertex& v) { return BRep_Tool::Pnt(v); }

// Counts the entries stored directly in the edge, so one vertex used at both ends counts twice.
int CountVertices(const TopoDS_Edge& e) {
  int n = 0;
  for (TopoDS_Iterator it(e); it.More(); it.Next()) ++n;
  return n;
}

// An edge of the box between its faces x = 0 and y = 0 (the edge on the Z axis).
TopoDS_Edge ZAxisEdge(const TopoDS_Shape& box) {
  // The explorer meets an edge once for each face that uses it, and the first hit is returned with
  // the orientation it has there. The result shares its data with the box, so changing it changes
  // the box. A null edge comes back if nothing matches.
  for (TopExp_Explorer ex(box, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
    gp_Pnt a, b;
    TopoDS_EdgeAdaptor::GetEnd(e, 0, a);
    TopoDS_EdgeAdaptor::GetEnd(e, 1, b);
    // Comparing with exactly 0 works because the box has a corner at the origin.
    if (a.X() == 0 && a.Y() == 0 && b.X() == 0 && b.Y() == 0) return e;
  }
  return TopoDS_Edge();
}

// A second p-curve in one representation marks an edge that a closed surface uses twice, which is
// how the seam is told from the other edges. The edge is null if the shape has no seam.
TopoDS_Edge SeamOf(const TopoDS_Shape& shape) {
  for (TopExp_Explorer ex(shape, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
    if (TopoDS_EdgeAdaptor::HasPCurve(e, 1)) return e;
  }
  return TopoDS_Edge();
}

// Counts the 3D curve and the p-curves together; the two p-curves of a seam share one
// representation and count once. The edge must not be null.
int RepresentationCount(const TopoDS_Edge& e) {
  return static_cast<const BRep_TEdge*>(e.TShape().get())->Curves().Size();
}

}  // namespace

// ---- Curve, range and ends -----------------------------------------------------------------------

TEST(TopoDS_EdgeAdaptor_Curve, LocatedAndLocalCurvesAndRange) {
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(0, 0, 5));
  // Moved puts the shift on this copy of the edge and leaves the stored curve alone. GetCurve
  // therefore answers z = 5 and GetCurveLocal z = 0 for the same parameter, and the range is not
  // affected.
  const TopoDS_Edge edge = TopoDS::Edge(LineEdge(2.0, 7.0).Moved(TopLoc_Location(shift)));
  double range[2] = {-1, -1};
  Handle(Geom_Curve) located = TopoDS_EdgeAdaptor::GetCurve(edge, range);
  ASSERT_FALSE(located.IsNull());
  EXPECT_DOUBLE_EQ(2.0, range[0]);
  EXPECT_DOUBLE_EQ(7.0, range[1]);
  ExpectPoint(gp_Pnt(2, 0, 5), located->Value(2.0));
  ExpectPoint(gp_Pnt(2, 0, 0), TopoDS_EdgeAdaptor::GetCurveLocal(edge)->Value(2.0));

  const Range r = TopoDS_EdgeAdaptor::GetRange(edge);
  EXPECT_DOUBLE_EQ(2.0, r.lower);
  EXPECT_DOUBLE_EQ(7.0, r.upper);
  // A null edge is a valid question: it has an empty range and a null curve.
  EXPECT_TRUE(TopoDS_EdgeAdaptor::GetRange(TopoDS_Edge()).IsEmpty());
  EXPECT_TRUE(TopoDS_EdgeAdaptor::GetCurve(TopoDS_Edge()).IsNull());

  Handle(BRep_GCurve) rep = TopoDS_EdgeAdaptor::Get3DCurve(edge);
  ASSERT_FALSE(rep.IsNull());
  EXPECT_TRUE(rep->IsCurve3D());
}

TEST(TopoDS_EdgeAdaptor_Curve, Get3DCurveWithoutOneAnswersTheLastRangedRepresentation) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
  TopoDS_Edge edge = ZAxisEdge(box);
  TopoDS_EdgeAdaptor::Remove3DCurves(edge);
  EXPECT_TRUE(TopoDS_EdgeAdaptor::GetCurve(edge).IsNull());
  EXPECT_TRUE(TopoDS_EdgeAdaptor::HasPCurve(edge));  // p-curves stay
  Handle(BRep_GCurve) rep = TopoDS_EdgeAdaptor::Get3DCurve(edge);
  ASSERT_FALSE(rep.IsNull());
  // The fallback hands out a curve on a surface through the same handle type, so a caller that
  // needs real 3D geometry has to ask IsCurve3D first.
  EXPECT_FALSE(rep->IsCurve3D());
  EXPECT_TRUE(rep->IsCurveOnSurface());

  // A bare edge has a TShape but no representation, vertex or range. It is not the same as a null
  // edge, and many tests below use it as the input that has to be refused.
  TopoDS_Edge bare;
  BRep_Builder().MakeEdge(bare);
  EXPECT_TRUE(TopoDS_EdgeAdaptor::Get3DCurve(bare).IsNull());
}

TEST(TopoDS_EdgeAdaptor_Ends, EndsFollowTheOrientationAndTangentsTheCurve) {
  const TopoDS_Edge forward = Segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
  const TopoDS_Edge reversed = TopoDS::Edge(forward.Reversed());
  const struct {
    const TopoDS_Edge* edge;
    unsigned char end;
    gp_Pnt expected;
  } cases[] = {{&forward, 0, gp_Pnt(0, 0, 0)},
               {&forward, 1, gp_Pnt(10, 0, 0)},
               {&forward, 7, gp_Pnt(10, 0, 0)},
               {&reversed, 0, gp_Pnt(10, 0, 0)},
               {&reversed, 1, gp_Pnt(0, 0, 0)}};
  for (const auto& c : cases) {
    // The cast prints the end as a number; an unsigned char would be written as a character.
    SCOPED_TRACE(int(c.end));
    gp_Pnt p, q;
    gp_Vec d1;
    TopoDS_EdgeAdaptor::GetEnd(*c.edge, c.end, p);
    ExpectPoint(c.expected, p);
    TopoDS_EdgeAdaptor::GetEndTangent(*c.edge, c.end, q, d1);
    ExpectPoint(c.expected, q);
    EXPECT_GT(d1.X(), 0.0);  // the curve's derivative, not turned for the reversed edge
  }
  gp_Pnt mid, at;
  // GetPointAt takes a fraction of the range, 2 + 0.5 * (6 - 2) = 4, while GetPoint below takes
  // the curve parameter itself, so 3 means x = 3.
  TopoDS_EdgeAdaptor::GetPointAt(LineEdge(2.0, 6.0), 0.5, mid);
  ExpectPoint(gp_Pnt(4, 0, 0), mid);
  TopoDS_EdgeAdaptor::GetPoint(LineEdge(2.0, 6.0), 3.0, at);
  ExpectPoint(gp_Pnt(3, 0, 0), at);

  // The odd starting value shows that GetEnd leaves its output alone when the edge has no curve.
  gp_Pnt untouched(7, 7, 7);
  TopoDS_Edge bare;
  BRep_Builder().MakeEdge(bare);
  TopoDS_EdgeAdaptor::GetEnd(bare, 0, untouched);
  ExpectPoint(gp_Pnt(7, 7, 7), untouched);
  EXPECT_EQ(0.0, TopoDS_EdgeAdaptor::GetChordLength(bare));
}

TEST(TopoDS_EdgeAdaptor_Ends, ChordAndSizeEstimate) {
  Handle(Geom_TrimmedCurve) half = GC_MakeArcOfCircle(gp_Circ(gp_Ax2(), 1.0), 0.0, M_PI, true).Value();
  const TopoDS_Edge arc = BRepBuilderAPI_MakeEdge(half).Edge();
  const struct {
    const char* name;
    TopoDS_Edge edge;
    double chord;
    // The estimate equals the chord except for the closed circle, whose chord is 0. There it is 2,
    // the diameter, which is also the distance from the start (1, 0, 0) to the middle of the range
    // at (-1, 0, 0).
    double estimate;
  } cases[] = {{"segment", Segment(gp_Pnt(0, 0, 0), gp_Pnt(3, 4, 0)), 5.0, 5.0},
               {"half circle", arc, 2.0, 2.0},
               {"full circle", FullCircle(1.0), 0.0, 2.0},
               {"quarter", BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 1.0), 0.0, M_PI / 2).Edge(), std::sqrt(2.0),
                std::sqrt(2.0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.chord, TopoDS_EdgeAdaptor::GetChordLength(c.edge), 1e-12);
    EXPECT_NEAR(c.estimate, TopoDS_EdgeAdaptor::GetSizeEstim(c.edge), 1e-12);
  }
}

// ---- Vertices ------------------------------------------------------------------------------------

TEST(TopoDS_EdgeAdaptor_Vertices, TheThreeWaysToAnEndVertex) {
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(0, 0, 1));
  const TopoDS_Edge plain = Segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
  // The edge is lifted by 1 and then reversed, but it still shares its vertices with plain. Its
  // direction starts at (10, 0, 1), its curve range at (0, 0, 1), and the stored vertex at (0, 0,
  // 0), so the three lookups below cannot be mistaken for one another.
  const TopoDS_Edge edge = TopoDS::Edge(plain.Moved(TopLoc_Location(shift)).Reversed());

  // By the edge's direction.
  ExpectPoint(gp_Pnt(10, 0, 1), VertexPoint(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)0)));
  ExpectPoint(gp_Pnt(0, 0, 1), VertexPoint(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)1)));
  // By the place on the curve's range: index 0 the vertex stored FORWARD, at the range's start,
  // with the edge's location.
  TopoDS_Vertex v;
  TopoDS_EdgeAdaptor::GetVertex(edge, 0, v);
  EXPECT_EQ(TopAbs_FORWARD, v.Orientation());
  ExpectPoint(gp_Pnt(0, 0, 1), VertexPoint(v));
  TopoDS_EdgeAdaptor::GetVertex(edge, 1, v);
  EXPECT_EQ(TopAbs_REVERSED, v.Orientation());
  ExpectPoint(gp_Pnt(10, 0, 1), VertexPoint(v));
  TopoDS_Vertex untouched;
  // Index 2 names no end, so the output keeps its null vertex.
  TopoDS_EdgeAdaptor::GetVertex(edge, 2, untouched);
  EXPECT_TRUE(untouched.IsNull());
  // As stored: without the edge's location and orientation.
  TopoDS_Vertex* ref = TopoDS_EdgeAdaptor::GetVertexRef(edge, 0);
  ASSERT_NE(nullptr, ref);
  EXPECT_EQ(TopAbs_FORWARD, ref->Orientation());
  ExpectPoint(gp_Pnt(0, 0, 0), VertexPoint(*ref));
  ASSERT_NE(nullptr, TopoDS_EdgeAdaptor::GetVertexRef(edge, 1));
  ExpectPoint(gp_Pnt(10, 0, 0), VertexPoint(*TopoDS_EdgeAdaptor::GetVertexRef(edge, 1)));
  // The pointer is the stored entry: every edge on the same data sees a change through it.
  ref->Orientation(TopAbs_INTERNAL);
  // The lookup goes by the stored orientation. Once the first vertex is INTERNAL, no FORWARD one
  // is left and end 0 has no answer, here seen through the other edge on the same data.
  EXPECT_EQ(nullptr, TopoDS_EdgeAdaptor::GetVertexRef(plain, 0));
  TopoDS_Edge bare;
  BRep_Builder().MakeEdge(bare);
  EXPECT_EQ(nullptr, TopoDS_EdgeAdaptor::GetVertexRef(bare, 0));
}

TEST(TopoDS_EdgeAdaptor_Vertices, ParametersFromVertices) {
  const TopoDS_Edge edge = LineEdge(2.0, 7.0);
  EXPECT_NEAR(2.0, TopoDS_EdgeAdaptor::GetParamFromVertex(edge, 0), 1e-9);
  EXPECT_NEAR(7.0, TopoDS_EdgeAdaptor::GetParamFromVertex(edge, 1), 1e-9);
  const Range r = TopoDS_EdgeAdaptor::GetRangeFromVertices(edge);
  EXPECT_NEAR(2.0, r.lower, 1e-9);
  EXPECT_NEAR(7.0, r.upper, 1e-9);
  SMat p;
  TopoDS_EdgeAdaptor::GetEndFromVertex(edge, 1, p);
  EXPECT_NEAR(7.0, p[0], 1e-12);

  TopoDS_Edge bare;
  BRep_Builder().MakeEdge(bare);
  // -1e307 is the mark for "no parameter" and is compared exactly. Callers have to test for it
  // before using the number as a limit.
  EXPECT_EQ(-1e307, TopoDS_EdgeAdaptor::GetParamFromVertex(bare, 0));
  // A curve but no vertex at that end: no parameter either.
  TopoDS_Edge oneVertex = LineEdge(0.0, 4.0);
  TopoDS_Vertex last = TopoDS_EdgeAdaptor::GetVertex(oneVertex, (unsigned char)1);
  // The builder changes a shape's children only while its Free flag is set and raises
  // TopoDS_FrozenShape otherwise, so the flag must come before Remove.
  oneVertex.TShape()->Free(true);
  BRep_Builder().Remove(oneVertex, last);
  EXPECT_EQ(-1e307, TopoDS_EdgeAdaptor::GetParamFromVertex(oneVertex, 1));
  // The other end still has its vertex and keeps its parameter.
  EXPECT_NEAR(0.0, TopoDS_EdgeAdaptor::GetParamFromVertex(oneVertex, 0), 1e-9);
}

// ---- P-curves ------------------------------------------------------------------------------------

TEST(TopoDS_EdgeAdaptor_PCurves, FindsTestsAndReRangesThePCurveOfAFace) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
  TopoDS_Edge edge = ZAxisEdge(box);
  TopTools_IndexedDataMapOfShapeListOfShape map;
  TopExp::MapShapesAndAncestors(box, TopAbs_EDGE, TopAbs_FACE, map);
  // Keys are compared without orientation, so the edge is found whichever way round the explorer
  // returned it. An edge of a box has exactly two faces in its list, and these are the first and
  // the last.
  const TopoDS_Face f1 = TopoDS::Face(map.FindFromKey(edge).First());
  const TopoDS_Face f2 = TopoDS::Face(map.FindFromKey(edge).Last());

  double first = -1, last = -1, range[2] = {-1, -1};
  Handle(Geom2d_Curve) c1 = TopoDS_EdgeAdaptor::GetPCurve(edge, f1, first, last);
  ASSERT_FALSE(c1.IsNull());
  EXPECT_FALSE(TopoDS_EdgeAdaptor::GetPCurve(edge, f2, range).IsNull());
  // The edge has one range for both faces, so the limits read with the p-curve of f2 equal those
  // read with f1.
  EXPECT_DOUBLE_EQ(first, range[0]);
  EXPECT_DOUBLE_EQ(last, range[1]);

  Handle(BRep_GCurve) rep = TopoDS_EdgeAdaptor::GetPCurveReperesentation(edge, c1);
  ASSERT_FALSE(rep.IsNull());
  // This compares handles: the representation must hold this very curve object, not an equal one.
  EXPECT_EQ(c1, rep->PCurve());
  EXPECT_TRUE(TopoDS_EdgeAdaptor::GetPCurveReperesentation(edge, Handle(Geom2d_Curve)()).IsNull());

  EXPECT_TRUE(TopoDS_EdgeAdaptor::HasPCurve(edge));
  EXPECT_TRUE(TopoDS_EdgeAdaptor::HasPCurve(edge, 0));
  // Index 1 asks for the second p-curve of a single representation, which a seam has. The box edge
  // does have two p-curves, but in two representations, one per face.
  EXPECT_FALSE(TopoDS_EdgeAdaptor::HasPCurve(edge, 1));
  EXPECT_FALSE(TopoDS_EdgeAdaptor::HasPCurve(edge, 2));
  EXPECT_TRUE(TopoDS_EdgeAdaptor::HasPCurve(edge, f1));
  // A face on a plane answers a p-curve computed on the fly; one on a cylinder does not.
  const TopoDS_Face far =
      TopoDS::Face(TopExp_Explorer(BRepPrimAPI_MakeCylinder(1.0, 1.0).Shape(), TopAbs_FACE).Current());
  // Makes sure that the explorer gave the curved side. On a planar cap the next check would fail,
  // since a p-curve is worked out there even if none is stored.
  ASSERT_EQ(GeomAbs_Cylinder, BRepAdaptor_Surface(far).GetType());
  EXPECT_FALSE(TopoDS_EdgeAdaptor::HasPCurve(edge, far));
  EXPECT_FALSE(TopoDS_EdgeAdaptor::HasPCurve(edge, TopoDS_Face()));

  TopoDS_EdgeAdaptor::SetPCurveRange(edge, f1, 0.25, 0.5);
  // rep is a handle to the stored representation itself, so the new range shows in it without a
  // second lookup.
  EXPECT_DOUBLE_EQ(0.25, rep->First());
  EXPECT_DOUBLE_EQ(0.5, rep->Last());
  TopoDS_EdgeAdaptor::SetPCurveRange(edge, far, 3.0, 4.0);  // no p-curve there: nothing
  EXPECT_DOUBLE_EQ(0.25, rep->First());
}

TEST(TopoDS_EdgeAdaptor_PCurves, RemovingTheSecondPCurveKeepsTheFirstFacesRepresentation) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
  TopoDS_Edge edge = ZAxisEdge(box);
  TopTools_IndexedDataMapOfShapeListOfShape map;
  TopExp::MapShapesAndAncestors(box, TopAbs_EDGE, TopAbs_FACE, map);
  const TopoDS_Face f1 = TopoDS::Face(map.FindFromKey(edge).First());
  const TopoDS_Face f2 = TopoDS::Face(map.FindFromKey(edge).Last());
  const int before = RepresentationCount(edge);

  // A null curve matches no representation, so nothing is removed.
  TopoDS_EdgeAdaptor::RemovePCurve(edge, Handle(Geom2d_Curve)());
  EXPECT_EQ(before, RepresentationCount(edge));
  Handle(Geom2d_Curve) c2 = TopoDS_EdgeAdaptor::GetPCurve(edge, f2);
  TopoDS_EdgeAdaptor::RemovePCurve(edge, c2);
  // Each face of the box has its own representation on the edge, so exactly one goes and the 3D
  // curve and that of f1 stay.
  EXPECT_EQ(before - 1, RepresentationCount(edge));
  EXPECT_TRUE(TopoDS_EdgeAdaptor::GetPCurveReperesentation(edge, c2).IsNull());
  // The curve is looked up among the stored representations, because a p-curve from GetPCurve
  // alone proves nothing: on a planar face it may be computed on the fly.
  EXPECT_FALSE(TopoDS_EdgeAdaptor::GetPCurveReperesentation(edge, TopoDS_EdgeAdaptor::GetPCurve(edge, f1)).IsNull());
  EXPECT_FALSE(TopoDS_EdgeAdaptor::GetCurve(edge).IsNull());
}

TEST(TopoDS_EdgeAdaptor_PCurves, ASeamCarriesBothPCurvesInOneRepresentation) {
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape();
  TopoDS_Edge seam = SeamOf(cylinder);
  ASSERT_FALSE(seam.IsNull());
  // The list is a reference into the edge's shared data, so it is read before RemovePCurve changes
  // it. The curve found is kept by its own handle and outlives the removal.
  const BRep_ListOfCurveRepresentation& list = static_cast<const BRep_TEdge*>(seam.TShape().get())->Curves();
  Handle(Geom2d_Curve) second;
  for (BRep_ListIteratorOfListOfCurveRepresentation it(list); it.More(); it.Next())
    if (it.Value()->IsCurveOnClosedSurface()) second = it.Value()->PCurve2();
  ASSERT_FALSE(second.IsNull());
  EXPECT_FALSE(TopoDS_EdgeAdaptor::GetPCurveReperesentation(seam, second).IsNull());
  TopoDS_EdgeAdaptor::RemovePCurve(seam, second);
  EXPECT_FALSE(TopoDS_EdgeAdaptor::HasPCurve(seam, 1));
  EXPECT_FALSE(TopoDS_EdgeAdaptor::HasPCurve(seam, 0));  // the whole seam representation went
}

// ---- Tests ---------------------------------------------------------------------------------------

TEST(TopoDS_EdgeAdaptor, ZeroLengthAndDegenerated) {
  // The tolerance is far larger than the circle, so the answer false cannot come from its size; it
  // comes from the edge being closed.
  EXPECT_FALSE(TopoDS_EdgeAdaptor::IsZeroLength(FullCircle(1.0), 1e9));
  // A full circle on two vertices at one point, as MakeEdge makes it, is not short either; an arc
  // of the same circle is as long as its chord.
  TopoDS_Edge twoVertices;
  TopoDS_EdgeAdaptor::MakeEdge(new Geom_Circle(gp_Ax2(), 1.0), twoVertices);
  EXPECT_FALSE(TopoDS_EdgeAdaptor::IsZeroLength(twoVertices, 1e9));
  // On a unit circle an angle of 1e-4 is an arc of 1e-4, well below the tolerance 1e-3.
  const TopoDS_Edge arc = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 1.0), 0.0, 1e-4).Edge();
  EXPECT_TRUE(TopoDS_EdgeAdaptor::IsZeroLength(arc, 1e-3));
  TopoDS_Edge marked = Segment(gp_Pnt(0, 0, 0), gp_Pnt(1e-4, 0, 0));
  // The same short segment passes as zero length further down. The Closed flag alone turns the
  // answer round, so the flag is taken at its word.
  marked.Closed(true);
  EXPECT_FALSE(TopoDS_EdgeAdaptor::IsZeroLength(marked, 1e-3));
  // A degenerated edge (a sphere's pole) has one vertex at both ends and no length.
  TopoDS_Edge pole;
  for (TopExp_Explorer ex(BRepPrimAPI_MakeSphere(1.0).Shape(), TopAbs_EDGE); ex.More(); ex.Next())
    if (BRep_Tool::Degenerated(TopoDS::Edge(ex.Current()))) pole = TopoDS::Edge(ex.Current());
  ASSERT_FALSE(pole.IsNull());
  EXPECT_TRUE(TopoDS_EdgeAdaptor::IsZeroLength(pole, 1e-3));
  EXPECT_TRUE(TopoDS_EdgeAdaptor::IsZeroLength(Segment(gp_Pnt(0, 0, 0), gp_Pnt(1e-4, 0, 0)), 1e-3));
  EXPECT_FALSE(TopoDS_EdgeAdaptor::IsZeroLength(Segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)), 1e-3));

  TopoDS_Edge edge = Segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
  EXPECT_FALSE(TopoDS_EdgeAdaptor::IsDegenerated(edge));
  // This sets a flag and can be undone; the segment need not be a point for it. BRep_Tool must see
  // the same flag, so that OCCT's own algorithms agree with the adaptor.
  TopoDS_EdgeAdaptor::SetDegenerated(edge, true);
  EXPECT_TRUE(TopoDS_EdgeAdaptor::IsDegenerated(edge));
  EXPECT_TRUE(BRep_Tool::Degenerated(edge));
  TopoDS_EdgeAdaptor::SetDegenerated(edge, false);
  EXPECT_FALSE(TopoDS_EdgeAdaptor::IsDegenerated(edge));
}

TEST(TopoDS_EdgeAdaptor, GeometricSameness) {
  const TopoDS_Edge e = Segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
  // The arc shares both ends with the segment, but its middle (5, 1, 0) lies 1 from the segment's
  // middle (5, 0, 0). That is why the table expects a difference at tolerance 0.5 and sameness at
  // 1.5.
  Handle(Geom_TrimmedCurve) arc = GC_MakeArcOfCircle(gp_Pnt(0, 0, 0), gp_Pnt(5, 1, 0), gp_Pnt(10, 0, 0)).Value();
  gp_Trsf far;
  far.SetTranslation(gp_Vec(0, 0, 50));
  // Direction does not count, and a reversed copy is the same even at tolerance 0. Shared data is
  // not enough, though: the moved copy has the same TShape but lies 50 away.
  const struct {
    const char* name;
    TopoDS_Edge other;
    double tol;
    bool same;
  } cases[] = {
      {"reversed copy", TopoDS::Edge(e.Reversed()), 0.0, true},
      {"another edge, same ends and middle", Segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)), 1e-9, true},
      {"another edge, opposite direction", Segment(gp_Pnt(10, 0, 0), gp_Pnt(0, 0, 0)), 1e-9, true},
      {"same ends, other middle", BRepBuilderAPI_MakeEdge(arc).Edge(), 0.5, false},
      {"same ends, middle within tol", BRepBuilderAPI_MakeEdge(arc).Edge(), 1.5, true},
      {"moved copy of the same data", TopoDS::Edge(e.Moved(TopLoc_Location(far))), 1.0, false},
      {"shorter", Segment(gp_Pnt(0, 0, 0), gp_Pnt(9, 0, 0)), 0.1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.same, TopoDS_EdgeAdaptor::IsSameGeometry(e, c.other, c.tol)) << c.name;
}

// ---- Adjacent faces ------------------------------------------------------------------------------

TEST(TopoDS_EdgeAdaptor_Faces, DistinctFacesOfAnEdge) {
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape();
  // The seam occurs twice in its one face and is still counted as one face. The foreign edge runs
  // along the box's Z edge but is a different object, so it has no faces there: edges are matched
  // by identity, not by position.
  const struct {
    const char* name;
    TopoDS_Edge edge;
    TopoDS_Shape shape;
    int n;
  } cases[] = {{"box edge", ZAxisEdge(box), box, 2},
               {"reversed box edge", TopoDS::Edge(ZAxisEdge(box).Reversed()), box, 2},
               {"cylinder seam", SeamOf(cylinder), cylinder, 1},
               {"foreign edge", Segment(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1)), box, 0},
               {"null shape", ZAxisEdge(box), TopoDS_Shape(), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TopoDS_Face faces[2];
    ASSERT_EQ(c.n, TopoDS_EdgeAdaptor::GetFaces(c.edge, c.shape, faces));
    for (int i = 0; i < c.n; ++i) {
      bool holds = false;
      // IsSame ignores orientation, which matters here as a face may use the edge the other way
      // round.
      for (TopExp_Explorer ex(faces[i], TopAbs_EDGE); ex.More(); ex.Next()) holds |= ex.Current().IsSame(c.edge);
      EXPECT_TRUE(holds);
    }
    if (c.n == 2) {
      EXPECT_FALSE(faces[0].IsSame(faces[1]));
    }
  }
}

TEST(TopoDS_EdgeAdaptor_Faces, UVAndNormalsOfTheAdjacentFaces) {
  // The box edge on the Z axis lies between the faces x = 0 and y = 0, whose outward normals are
  // -X and -Y.
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(2, 3, 4).Shape();
  const TopoDS_Edge edge = ZAxisEdge(box);
  const gp_Pnt p(0, 0, 1.5);
  TopoDS_Face faces[2];
  gp_Pnt2d uv[2];
  gp_Vec normals[2];
  ASSERT_EQ(2, TopoDS_EdgeAdaptor::GetAdjacentFaceUV(edge, p, box, faces, uv));
  // The parameters are checked by mapping them back to 3D on their own face, so the test does not
  // depend on how the box lays out U and V.
  for (int i = 0; i < 2; ++i) {
    gp_Pnt on;
    TopoDS_FaceAdaptor::GetPoint(faces[i], uv[i].X(), uv[i].Y(), on);
    EXPECT_LT(on.Distance(p), 1e-9);
  }
  ASSERT_EQ(2, TopoDS_EdgeAdaptor::GetAdjacentFaceNormals(edge, p, box, faces, normals));
  // The order of the two faces is not fixed by the test, so each expected direction is collected
  // in a flag.
  bool minusX = false, minusY = false;
  for (const gp_Vec& n : normals) {
    // gp_Dir raises an exception for a zero vector, so the length has to be checked before d is
    // built.
    ASSERT_GT(n.Magnitude(), 1e-9);
    const gp_Dir d(n);
    minusX |= d.IsEqual(gp_Dir(-1, 0, 0), 1e-9);
    minusY |= d.IsEqual(gp_Dir(0, -1, 0), 1e-9);
  }
  EXPECT_TRUE(minusX);
  EXPECT_TRUE(minusY);
  EXPECT_EQ(
      0, TopoDS_EdgeAdaptor::GetAdjacentFaceNormals(Segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)), p, box, faces, normals));
}

// ---- Construction and changes --------------------------------------------------------------------

TEST(TopoDS_EdgeAdaptor_Make, AnUnboundedLineIsTrimmedWithVerticesAtItsEnds) {
  Handle(Geom_Curve) line = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0));
  TopoDS_Edge edge;
  // The line is infinite, and an edge with vertices needs finite ends. The curve is therefore
  // wrapped in a trimmed curve from -100000 to 100000, and the vertices are put at those
  // parameters.
  TopoDS_EdgeAdaptor::MakeEdge(line, edge);
  ASSERT_FALSE(edge.IsNull());
  double range[2];
  Handle(Geom_Curve) c = TopoDS_EdgeAdaptor::GetCurve(edge, range);
  ASSERT_FALSE(Handle(Geom_TrimmedCurve)::DownCast(c).IsNull());
  EXPECT_DOUBLE_EQ(-100000.0, range[0]);
  EXPECT_DOUBLE_EQ(100000.0, range[1]);
  ExpectPoint(gp_Pnt(0, -100000, 0), VertexPoint(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)0)));
  ExpectPoint(gp_Pnt(0, 100000, 0), VertexPoint(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)1)));
  EXPECT_NEAR(-100000.0, BRep_Tool::Parameter(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)0), edge), 1e-9);
  // The vertex tolerance is larger than the edge's, in line with the BRep rule that a vertex is
  // never more precise than the edges that meet in it.
  EXPECT_DOUBLE_EQ(0.01, BRep_Tool::Tolerance(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)0)));
  EXPECT_DOUBLE_EQ(0.001, BRep_Tool::Tolerance(edge));

  // A trimmed curve beyond the bounds is re-trimmed in place.
  Handle(Geom_TrimmedCurve) wide = new Geom_TrimmedCurve(line, -3e5, 3e5);
  TopoDS_Edge other;
  TopoDS_EdgeAdaptor::MakeEdge(wide, other);
  // The caller's own curve object is changed: its range shrinks from 300000 to 100000 on either
  // side, and the edge refers to that same object. Anyone else who holds the handle sees the new
  // limits.
  EXPECT_DOUBLE_EQ(-100000.0, wide->FirstParameter());
  EXPECT_DOUBLE_EQ(100000.0, wide->LastParameter());
  EXPECT_EQ(wide, TopoDS_EdgeAdaptor::GetCurve(other));

  TopoDS_Edge untouched;
  TopoDS_EdgeAdaptor::MakeEdge(Handle(Geom_Curve)(), untouched);
  EXPECT_TRUE(untouched.IsNull());
}

TEST(TopoDS_EdgeAdaptor_Make, AFullCircleKeepsItsVertexParametersInsideTheRange) {
  Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(), 2.0);
  TopoDS_Edge edge;
  BRep_Builder().MakeEdge(edge);
  const Handle(TopoDS_TShape) data = edge.TShape();
  TopoDS_EdgeAdaptor::MakeEdge(circle, edge);
  EXPECT_EQ(data, edge.TShape());  // an existing edge keeps its shared data
  EXPECT_EQ(2, CountVertices(edge));
  // Both ends lie at (2, 0, 0), so the point alone cannot tell the parameters apart. The start
  // vertex still has to answer 0 and the end vertex 2 pi, or the range would collapse.
  EXPECT_NEAR(0.0, BRep_Tool::Parameter(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)0), edge), 1e-12);
  EXPECT_NEAR(2 * M_PI, BRep_Tool::Parameter(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)1), edge), 1e-12);
  const Range r = TopoDS_EdgeAdaptor::GetRange(edge);
  EXPECT_NEAR(0.0, r.lower, 1e-12);
  EXPECT_NEAR(2 * M_PI, r.upper, 1e-12);
}

TEST(TopoDS_EdgeAdaptor_Change, SetLimitMovesRangeAndVertex) {
  TopoDS_Edge edge = LineEdge(0.0, 10.0);
  ASSERT_TRUE(TopoDS_EdgeAdaptor::SetLimit(edge, 1, 5.0, true));
  Range r = TopoDS_EdgeAdaptor::GetRange(edge);
  EXPECT_DOUBLE_EQ(0.0, r.lower);
  EXPECT_DOUBLE_EQ(5.0, r.upper);
  ExpectPoint(gp_Pnt(5, 0, 0), VertexPoint(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)1)));

  // With the last argument false the range alone moves: it now starts at 1 while the vertex stays
  // at x = 0. The caller is then left to bring the two together.
  ASSERT_TRUE(TopoDS_EdgeAdaptor::SetLimit(edge, 0, 1.0, false));
  EXPECT_DOUBLE_EQ(1.0, TopoDS_EdgeAdaptor::GetRange(edge).lower);
  ExpectPoint(gp_Pnt(0, 0, 0), VertexPoint(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)0)));

  // Outside the curve's own range (a trimmed curve of [0, 10]) or without a curve: false.
  TopoDS_Edge trimmed;
  TopoDS_EdgeAdaptor::MakeEdge(new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0.0, 10.0),
                               trimmed);
  EXPECT_FALSE(TopoDS_EdgeAdaptor::SetLimit(trimmed, 1, 20.0, true));
  // A refused limit must leave the old one in place.
  EXPECT_DOUBLE_EQ(10.0, TopoDS_EdgeAdaptor::GetRange(trimmed).upper);
  TopoDS_Edge bare;
  BRep_Builder().MakeEdge(bare);
  EXPECT_FALSE(TopoDS_EdgeAdaptor::SetLimit(bare, 0, 0.0, true));
}

TEST(TopoDS_EdgeAdaptor_Change, SetLimitMakesAMissingVertexEvenOnAFrozenEdge) {
  TopoDS_Edge edge = LineEdge(0.0, 4.0);
  TopoDS_Vertex last = TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)1);
  edge.TShape()->Free(true);
  BRep_Builder().Remove(edge, last);
  // The flag is cleared again on purpose: SetLimit has to add a vertex to an edge whose children
  // the builder would refuse to change.
  edge.TShape()->Free(false);
  ASSERT_EQ(1, CountVertices(edge));
  ASSERT_TRUE(TopoDS_EdgeAdaptor::SetLimit(edge, 1, 3.0, true));
  EXPECT_EQ(2, CountVertices(edge));
  TopoDS_Vertex made;
  // This lookup goes by stored orientation, so it also proves that the new vertex was stored as
  // the REVERSED one that an end needs.
  TopoDS_EdgeAdaptor::GetVertex(edge, 1, made);
  ASSERT_FALSE(made.IsNull());
  ExpectPoint(gp_Pnt(3, 0, 0), VertexPoint(made));
}

TEST(TopoDS_EdgeAdaptor_Change, SetRangeAndUpdatesFromVertices) {
  TopoDS_Edge edge = LineEdge(0.0, 10.0);
  const bool both[2] = {true, true};
  // An empty range and one whose lower limit lies above the upper, 5 > 1, are both refused.
  EXPECT_FALSE(TopoDS_EdgeAdaptor::SetRange(edge, Range(), both));
  EXPECT_FALSE(TopoDS_EdgeAdaptor::SetRange(edge, Range(5.0, 1.0), both));
  ASSERT_TRUE(TopoDS_EdgeAdaptor::SetRange(edge, Range(2.0, 8.0), both));
  ExpectPoint(gp_Pnt(2, 0, 0), VertexPoint(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)0)));
  ExpectPoint(gp_Pnt(8, 0, 0), VertexPoint(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)1)));

  // Vertices moved by hand: the range follows them.
  BRep_Builder b;
  // GetVertex returns a copy, but the point belongs to the shared vertex data, so the edge sees
  // the move. Its range does not change until one of the update calls runs.
  b.UpdateVertex(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)0), gp_Pnt(3, 0, 0), 1e-7);
  b.UpdateVertex(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)1), gp_Pnt(6, 0, 0), 1e-7);
  ASSERT_TRUE(TopoDS_EdgeAdaptor::UpdateCurveLimit(edge, 0));
  EXPECT_NEAR(3.0, TopoDS_EdgeAdaptor::GetRange(edge).lower, 1e-9);
  // The one-end update leaves the other limit at 8, although that vertex is already at x = 6.
  // UpdateCurveRange then takes in both ends.
  EXPECT_NEAR(8.0, TopoDS_EdgeAdaptor::GetRange(edge).upper, 1e-9);
  ASSERT_TRUE(TopoDS_EdgeAdaptor::UpdateCurveRange(edge));
  EXPECT_NEAR(6.0, TopoDS_EdgeAdaptor::GetRange(edge).upper, 1e-9);

  // The range moved by hand: the vertices follow it.
  b.Range(edge, 1.0, 9.0);
  ASSERT_TRUE(TopoDS_EdgeAdaptor::UpdateVertices(edge));
  ExpectPoint(gp_Pnt(1, 0, 0), VertexPoint(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)0)));
  ExpectPoint(gp_Pnt(9, 0, 0), VertexPoint(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)1)));

  TopoDS_Edge bare;
  BRep_Builder().MakeEdge(bare);
  EXPECT_FALSE(TopoDS_EdgeAdaptor::UpdateCurveRange(bare));
  EXPECT_FALSE(TopoDS_EdgeAdaptor::UpdateVertices(bare));
  EXPECT_FALSE(TopoDS_EdgeAdaptor::UpdateCurveLimit(bare, 0));
  EXPECT_FALSE(TopoDS_EdgeAdaptor::SetRange(bare, Range(0, 1), both));
}

TEST(TopoDS_EdgeAdaptor_Change, UpdateVerticesSkipsAMissingEnd) {
  TopoDS_Edge edge = LineEdge(0.0, 4.0);
  TopoDS_Vertex first = TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)0);
  edge.TShape()->Free(true);
  BRep_Builder().Remove(edge, first);
  BRep_Builder().Range(edge, 0.0, 2.0);
  // A missing vertex is no failure, and none is created for it, unlike in SetLimit. The remaining
  // one moves to the new upper limit 2.
  ASSERT_TRUE(TopoDS_EdgeAdaptor::UpdateVertices(edge));
  EXPECT_EQ(1, CountVertices(edge));
  ExpectPoint(gp_Pnt(2, 0, 0), VertexPoint(TopoDS_EdgeAdaptor::GetVertex(edge, (unsigned char)1)));
}

// The line edge 0 .. 10 FORWARD and REVERSED: end 0 is the vertex at parameter 0 for both.
class TopoDS_EdgeAdaptor_ReversedEnds : public ::testing::TestWithParam<TopAbs_Orientation> {
 protected:
  // Built anew for each test run, so no change leaks into the next one. Oriented sets the
  // orientation of the edge alone; the curve, the range and the stored vertices are the same for
  // both parameters.
  TopoDS_Edge edge = TopoDS::Edge(LineEdge(0.0, 10.0).Oriented(GetParam()));
  // The stored vertex at the start (0) or end (1) of the curve's range.
  gp_Pnt Stored(int end) const { return VertexPoint(*TopoDS_EdgeAdaptor::GetVertexRef(edge, end)); }
};

// The end given to SetLimit counts along the curve's range, not along the edge's direction, so the
// expected numbers are the same for both orientations.
TEST_P(TopoDS_EdgeAdaptor_ReversedEnds, SetLimitMovesTheVertexOfThatRangeEnd) {
  ASSERT_TRUE(TopoDS_EdgeAdaptor::SetLimit(edge, 0, 2.0, true));
  EXPECT_DOUBLE_EQ(2.0, TopoDS_EdgeAdaptor::GetRange(edge).lower);
  EXPECT_DOUBLE_EQ(10.0, TopoDS_EdgeAdaptor::GetRange(edge).upper);
  ExpectPoint(gp_Pnt(2, 0, 0), Stored(0));
  ExpectPoint(gp_Pnt(10, 0, 0), Stored(1));

  // The flags choose which vertices move; the range always takes both new limits. The start vertex
  // therefore stays at 2 while the range begins at 1.
  const bool onlyLast[2] = {false, true};
  ASSERT_TRUE(TopoDS_EdgeAdaptor::SetRange(edge, Range(1.0, 4.0), onlyLast));
  EXPECT_DOUBLE_EQ(1.0, TopoDS_EdgeAdaptor::GetRange(edge).lower);
  EXPECT_DOUBLE_EQ(4.0, TopoDS_EdgeAdaptor::GetRange(edge).upper);
  ExpectPoint(gp_Pnt(2, 0, 0), Stored(0));
  ExpectPoint(gp_Pnt(4, 0, 0), Stored(1));
}

TEST_P(TopoDS_EdgeAdaptor_ReversedEnds, UpdatesPairEachVertexWithItsRangeEnd) {
  // The range moved by hand: each vertex follows its own end, none is swapped.
  BRep_Builder b;
  b.Range(edge, 1.0, 9.0);
  ASSERT_TRUE(TopoDS_EdgeAdaptor::UpdateVertices(edge));
  ExpectPoint(gp_Pnt(1, 0, 0), Stored(0));
  ExpectPoint(gp_Pnt(9, 0, 0), Stored(1));

  // The vertices moved by hand: the range follows them.
  b.UpdateVertex(*TopoDS_EdgeAdaptor::GetVertexRef(edge, 0), gp_Pnt(3, 0, 0), 1e-7);
  b.UpdateVertex(*TopoDS_EdgeAdaptor::GetVertexRef(edge, 1), gp_Pnt(6, 0, 0), 1e-7);
  EXPECT_NEAR(3.0, TopoDS_EdgeAdaptor::GetParamFromVertex(edge, 0), 1e-9);
  EXPECT_NEAR(6.0, TopoDS_EdgeAdaptor::GetParamFromVertex(edge, 1), 1e-9);
  ASSERT_TRUE(TopoDS_EdgeAdaptor::UpdateCurveLimit(edge, 1));
  EXPECT_NEAR(6.0, TopoDS_EdgeAdaptor::GetRange(edge).upper, 1e-9);
  // The start vertex is already at 3, but only end 1 was asked for, so the lower limit stays at 1.
  EXPECT_NEAR(1.0, TopoDS_EdgeAdaptor::GetRange(edge).lower, 1e-9);
  ASSERT_TRUE(TopoDS_EdgeAdaptor::UpdateCurveRange(edge));
  EXPECT_NEAR(3.0, TopoDS_EdgeAdaptor::GetRange(edge).lower, 1e-9);
  EXPECT_NEAR(6.0, TopoDS_EdgeAdaptor::GetRange(edge).upper, 1e-9);

  // Vertices in the wrong order give no range: nothing changes and the answer says so.
  b.UpdateVertex(*TopoDS_EdgeAdaptor::GetVertexRef(edge, 0), gp_Pnt(8, 0, 0), 1e-7);
  // The start vertex is now at 8 and the end vertex at 6. A line does not close, so no range runs
  // from 8 up to 6, and the limits 3 and 6 remain.
  EXPECT_FALSE(TopoDS_EdgeAdaptor::UpdateCurveRange(edge));
  EXPECT_NEAR(3.0, TopoDS_EdgeAdaptor::GetRange(edge).lower, 1e-9);
  EXPECT_NEAR(6.0, TopoDS_EdgeAdaptor::GetRange(edge).upper, 1e-9);
}

// Runs every TEST_P of the fixture twice, once per orientation; the lambda gives the runs readable
// names.
INSTANTIATE_TEST_SUITE_P(Orientations, TopoDS_EdgeAdaptor_ReversedEnds,
                         ::testing::Values(TopAbs_FORWARD, TopAbs_REVERSED),
                         [](const ::testing::TestParamInfo<TopAbs_Orientation>& info) {
                           return std::string(info.param == TopAbs_FORWARD ? "Forward" : "Reversed");
                         });

// ---- Ranges from vertices on closed and short curves ---------------------------------------------

namespace {

// The seam, where parameters 0 and 2 pi meet, lies at (2, 0, 0).
Handle(Geom_Circle) CircleOfRadius2() { return new Geom_Circle(gp_Ax2(), 2.0); }

// Gives the same point as the circle above at this parameter, also for angles beyond 2 pi.
gp_Pnt OnCircleOfRadius2(double angle) { return gp_Pnt(2 * std::cos(angle), 2 * std::sin(angle), 0); }

// A straight Bezier segment from the origin along X, of parameters 0 .. 1.
Handle(Geom_BezierCurve) StraightBezier(double length) {
  // Two poles make degree 1, so the point at parameter t is (length * t, 0, 0). The parameter
  // always runs from 0 to 1, however short the segment: for a length of 0.005, points very close
  // together still have parameters far apart.
  TColgp_Array1OfPnt poles(1, 2);
  poles(1) = gp_Pnt(0, 0, 0);
  poles(2) = gp_Pnt(length, 0, 0);
  return new Geom_BezierCurve(poles);
}

// The range runs from pi/2 to 5 pi/2, so the edge closes at (0, 2, 0), away from the circle's own
// seam. Both vertices lie at that one point and yet belong to parameters a full turn apart.
TopoDS_Edge FullTurnOfATrimmedCircle() {
  TopoDS_Edge edge;
  TopoDS_EdgeAdaptor::MakeEdge(new Geom_TrimmedCurve(CircleOfRadius2(), M_PI / 2, 5 * M_PI / 2), edge);
  return edge;
}

}  // namespace

TEST(TopoDS_EdgeAdaptor_VertexRange, AnEdgeWhoseVerticesSitAtItsEndsKeepsItsRange) {
  // Where the curve meets itself the vertex parameter is the one at the edge's own end, and a
  // short edge's vertices are not drawn to the curve's start.
  const struct {
    const char* name;
    TopoDS_Edge edge;
  } cases[] = {
      {"arc ending at the circle's period", BRepBuilderAPI_MakeEdge(CircleOfRadius2(), 5 * M_PI / 3, 2 * M_PI).Edge()},
      {"arc running past the period", BRepBuilderAPI_MakeEdge(CircleOfRadius2(), 3 * M_PI / 2, 5 * M_PI / 2).Edge()},
      {"full turn of a trimmed circle", FullTurnOfATrimmedCircle()},
      {"B-spline edge of 0.005", BRepBuilderAPI_MakeEdge(StraightBezier(0.005)).Edge()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The update calls need an edge they can change. The copy shares its data with the table's
    // edge, which is not used again.
    TopoDS_Edge edge = c.edge;
    ASSERT_TRUE(BRepCheck_Analyzer(edge).IsValid());
    const Range before = TopoDS_EdgeAdaptor::GetRange(edge);
    // For the arc from 5 pi/3 to 2 pi the end vertex lies at (2, 0, 0), which is also parameter 0.
    // Answering 0 would put the end before the start, so the value nearest the edge's own end has
    // to win.
    const Range fromVertices = TopoDS_EdgeAdaptor::GetRangeFromVertices(edge);
    EXPECT_NEAR(before.lower, fromVertices.lower, 1e-12);
    EXPECT_NEAR(before.upper, fromVertices.upper, 1e-12);
    // All three updates must change nothing. The ends are also set one by one, as a wrong value
    // for one of them would show in the checks below.
    EXPECT_TRUE(TopoDS_EdgeAdaptor::UpdateCurveLimit(edge, 1));
    EXPECT_TRUE(TopoDS_EdgeAdaptor::UpdateCurveLimit(edge, 0));
    EXPECT_TRUE(TopoDS_EdgeAdaptor::UpdateCurveRange(edge));
    EXPECT_NEAR(before.lower, TopoDS_EdgeAdaptor::GetRange(edge).lower, 1e-12);
    EXPECT_NEAR(before.upper, TopoDS_EdgeAdaptor::GetRange(edge).upper, 1e-12);
    EXPECT_TRUE(BRepCheck_Analyzer(edge).IsValid());
  }
}

TEST(TopoDS_EdgeAdaptor_VertexRange, VerticesMovedRoundACircleGiveTheArcBetweenThem) {
  TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(CircleOfRadius2(), 0.0, M_PI / 2).Edge();
  BRep_Builder b;
  // Moves the stored vertex alone; the range keeps its old limits until an update call follows.
  const auto moveVertex = [&](int end, double angle) {
    b.UpdateVertex(*TopoDS_EdgeAdaptor::GetVertexRef(edge, end), OnCircleOfRadius2(angle), 1e-7);
  };
  // The arc from each vertex counter-clockwise to the other, whatever side of the seam they lie.
  const auto expectArc = [&](double from, double to) {
    const Range r = TopoDS_EdgeAdaptor::GetRange(edge);
    // The range itself may be shifted by whole turns, so its length and its end points are
    // compared instead of its limits. Adding 4 pi keeps fmod's argument positive: from 7 pi/4 to 3
    // pi/2 the difference is -pi/4, which becomes 15 pi/4 and then 7 pi/4.
    EXPECT_NEAR(std::fmod(to - from + 4 * M_PI, 2 * M_PI), r.upper - r.lower, 1e-9);
    const Handle(Geom_Curve) c = TopoDS_EdgeAdaptor::GetCurve(edge);
    ExpectPoint(OnCircleOfRadius2(from), c->Value(r.lower), 1e-9);
    ExpectPoint(OnCircleOfRadius2(to), c->Value(r.upper), 1e-9);
    EXPECT_TRUE(BRepCheck_Analyzer(edge).IsValid());
  };
  moveVertex(1, 3 * M_PI / 2);
  ASSERT_TRUE(TopoDS_EdgeAdaptor::UpdateCurveLimit(edge, 1));
  expectArc(0.0, 3 * M_PI / 2);
  // The start moved past the end's angle: the arc runs through the seam.
  moveVertex(0, 7 * M_PI / 4);
  ASSERT_TRUE(TopoDS_EdgeAdaptor::UpdateCurveLimit(edge, 0));
  // The start angle 7 pi/4 is larger than the end angle 3 pi/2. On a line this would be refused,
  // but on a periodic curve one limit can move by a turn, which gives an arc of 7 pi/4.
  expectArc(7 * M_PI / 4, 3 * M_PI / 2);
  // Both moved at once.
  moveVertex(0, M_PI);
  moveVertex(1, 5 * M_PI / 4);
  ASSERT_TRUE(TopoDS_EdgeAdaptor::UpdateCurveRange(edge));
  expectArc(M_PI, 5 * M_PI / 4);
}

TEST(TopoDS_EdgeAdaptor_VertexRange, ARefusedRangeLeavesTheEdgeAsItWas) {
  // The upper limit lies beyond the Bezier curve's own range: the lower one is not set either.
  TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(StraightBezier(10.0), 0.0, 0.3).Edge();
  const bool both[2] = {true, true};
  // The lower limit 0.5 would be valid by itself, but the upper one, 2, is beyond the curve's end
  // at 1. Writing the lower one first would leave the range 0.5 to 0.3, so both have to be checked
  // before either is set.
  EXPECT_FALSE(TopoDS_EdgeAdaptor::SetRange(edge, Range(0.5, 2.0), both));
  EXPECT_DOUBLE_EQ(0.0, TopoDS_EdgeAdaptor::GetRange(edge).lower);
  EXPECT_DOUBLE_EQ(0.3, TopoDS_EdgeAdaptor::GetRange(edge).upper);
  ExpectPoint(gp_Pnt(0, 0, 0), VertexPoint(*TopoDS_EdgeAdaptor::GetVertexRef(edge, 0)));
  EXPECT_TRUE(BRepCheck_Analyzer(edge).IsValid());

  // A circle is defined at every parameter: a limit past 2 pi is a limit like any other.
  TopoDS_Edge arc = BRepBuilderAPI_MakeEdge(CircleOfRadius2(), 3 * M_PI / 2, 2 * M_PI).Edge();
  ASSERT_TRUE(TopoDS_EdgeAdaptor::SetLimit(arc, 1, 5 * M_PI / 2, true));
  EXPECT_DOUBLE_EQ(5 * M_PI / 2, TopoDS_EdgeAdaptor::GetRange(arc).upper);
  // 5 pi/2 is a full turn plus pi/2, so the vertex lands at the top of the circle.
  ExpectPoint(gp_Pnt(0, 2, 0), VertexPoint(*TopoDS_EdgeAdaptor::GetVertexRef(arc, 1)), 1e-12);
  EXPECT_TRUE(BRepCheck_Analyzer(arc).IsValid());
}

TEST(TopoDS_EdgeAdaptor_VertexRange, EveryEdgeOfTheDataFilesKeepsItsRange) {
  // Ranges updated from the vertices of shapes read as they are: nothing to change, and every
  // shape as valid as it was.
  int edges = 0;
  for (const qvtest::DataFile& file : qvtest::ReadableDataFiles()) {
    // Validity is compared with the shape's own state before the updates, so a file that is not
    // valid to begin with does not fail the test.
    const bool valid = BRepCheck_Analyzer(file.shape).IsValid();
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(file.shape, TopAbs_EDGE, map);
    // The map counts from 1 and holds an edge shared by several faces once.
    for (int i = 1; i <= map.Extent(); ++i) {
      // The copy shares its data with the file's shape, so the updates act on that shape and the
      // validity check after the loop sees them.
      TopoDS_Edge edge = TopoDS::Edge(map(i));
      // An edge without a 3D curve, such as a degenerated one, has nothing to compute a parameter
      // on.
      if (TopoDS_EdgeAdaptor::GetCurve(edge).IsNull()) continue;
      ++edges;
      const Range before = TopoDS_EdgeAdaptor::GetRange(edge);
      const std::string name = file.name + " edge " + std::to_string(i);
      EXPECT_TRUE(TopoDS_EdgeAdaptor::UpdateCurveRange(edge)) << name;
      EXPECT_NEAR(before.lower, TopoDS_EdgeAdaptor::GetRange(edge).lower, 1e-12) << name;
      EXPECT_NEAR(before.upper, TopoDS_EdgeAdaptor::GetRange(edge).upper, 1e-12) << name;
    }
    EXPECT_EQ(valid, BRepCheck_Analyzer(file.shape).IsValid()) << file.name;
  }
  // Guards against a run that passes because the files were missing or most edges were skipped.
  EXPECT_GT(edges, 7000);
}

// ---- Sampling ------------------------------------------------------------------------------------

TEST(TopoDS_EdgeAdaptor_Sampling, SamplesAreThePointsInOrderAndTheLengthIsAdded) {
  int n = -1;
  double length = 5.0;
  // The caller owns the returned array and frees it with delete[]. It holds n points as plain x,
  // y, z triples, so point i starts at index 3 * i.
  double* xyz = TopoDS_EdgeAdaptor::SampleEdge(Segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)), 0.01, n, &length);
  ASSERT_NE(nullptr, xyz);
  ASSERT_GE(n, 2);
  EXPECT_NEAR(0.0, xyz[0], 1e-12);
  EXPECT_NEAR(10.0, xyz[3 * (n - 1)], 1e-12);
  for (int i = 1; i < n; ++i) EXPECT_GT(xyz[3 * i], xyz[3 * (i - 1)]);
  // The length is added to what the variable held before, 5 + 10, so lengths of several edges can
  // be summed. A caller who wants a single length has to start from 0.
  EXPECT_NEAR(15.0, length, 1e-9);
  delete[] xyz;

  // A circle of radius 1 within 0.001: the polyline is a bit shorter than the circle.
  length = 0.0;
  xyz = TopoDS_EdgeAdaptor::SampleEdge(FullCircle(1.0), 0.001, n, &length);
  ASSERT_NE(nullptr, xyz);
  EXPECT_GT(n, 10);
  EXPECT_LT(length, 2 * M_PI);
  // A chord that strays 0.001 from a unit circle spans about 0.089 radians. That makes some 70
  // chords, whose sum falls short of 2 pi by about 0.002, well inside the 0.01 allowed.
  EXPECT_GT(length, 2 * M_PI - 0.01);
  // The samples themselves lie on the circle; the 0.001 applies to the chords between them.
  for (int i = 0; i < n; ++i) EXPECT_NEAR(1.0, std::hypot(xyz[3 * i], xyz[3 * i + 1]), 1e-12);
  delete[] xyz;

  // Set to -1 so that the 0 checked below must have been written by the failed call. The length
  // output may be null.
  n = -1;
  EXPECT_EQ(nullptr, TopoDS_EdgeAdaptor::SampleEdge(TopoDS_Edge(), 0.01, n, nullptr));
  EXPECT_EQ(0, n);
}
