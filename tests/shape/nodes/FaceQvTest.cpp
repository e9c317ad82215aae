/*
 * Checks the face and surface nodes against OCCT shapes built in memory or read from data files.
 * Helpers build the inputs: bare faces on a whole surface, faces that lack their seam or apex
 * edge, and primitives. Most tests then wrap a face in one of two owners: Node attaches the shape
 * and stops there, so no wire nodes exist, while Tree holds a face with its wires and shell and
 * breaks the reference cycle between them at the end. The tests go from surface queries through
 * normals, rays and validity to edits of the wire list, seams and placements. Errors collect in
 * the global theState, so a test that reads them clears them just before the call it checks.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

#include "host/bounds/Box.h"
#include "host/curves/BoxOriented.h"
#include "host/linalg/Frame.h"
#include "host/linalg/Ray.h"
#include "host/linalg/SMat.h"
#include "host/meshcore/SimplIntersInfoEx.h"
#include "host/model/StateGeom.h"
#include "host/planar/PointArray2D.h"
#include "platform/mfc/core/CPtrList.h"
#include "shape/convert/ShapeAdaptor.h"
#include "shape/convert/TopoDS_FaceAdaptor.h"
#include "shape/nodes/CompoundQv.h"
#include "shape/nodes/EdgeQv.h"
#include "shape/nodes/FaceQv.h"
#include "shape/nodes/NodeMap.h"
#include "shape/nodes/ShellQv.h"
#include "shape/nodes/SurfaceQv.h"
#include "shape/nodes/VertexQv.h"
#include "shape/nodes/WireQv.h"
#include "tests/shape/nodes/NodeTestSupport.h"
#include "tests/support/OcctDataFiles.h"
#include "tests/support/TestShapes.h"

using namespace QV;
using qvtest::Errors;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The face of the shape on the plane z = level (normal along Z).
TopoDS_Face PlaneFaceAt(const TopoDS_Shape& shape, double level) {
  // The first match in explorer order wins, so the level has to single out one face. For the 10 x
  // 20 x 30 box, level 0 gives the bottom and level 30 the top.
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Face& f = TopoDS::Face(ex.Current());
    BRepAdaptor_Surface s(f);
    // IsParallel accepts opposite directions too, so a bottom face is found whichever way its
    // plane's axis points. Comparing only the Z of the plane's origin is enough because the normal
    // is already known to run along Z, which puts the whole plane at that height.
    if (s.GetType() == GeomAbs_Plane && s.Plane().Axis().Direction().IsParallel(gp::DZ(), 1e-9) &&
        std::fabs(s.Plane().Location().Z() - level) < 1e-9)
      return f;
  }
  // A null face means that no plane lies at the level. Node leaves its FaceQv without a shape in
  // that case, so a wrong level shows up as failed expectations in the test.
  return TopoDS_Face();
}

// Returns the first face of that surface type in explorer order, or a null face if there is none.
// A shape with several such faces needs a further check by the caller.
TopoDS_Face FaceOfType(const TopoDS_Shape& shape, GeomAbs_SurfaceType type) {
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next())
    if (BRepAdaptor_Surface(TopoDS::Face(ex.Current())).GetType() == type) return TopoDS::Face(ex.Current());
  return TopoDS_Face();
}

// A face on the whole surface, without wires.
TopoDS_Face BareFace(const Handle(Geom_Surface) & surface) {
  TopoDS_Face face;
  // The face gets a surface and a tolerance but no wire, so its extent is that of the surface:
  // endless for a plane, one full turn for a cylinder's U.
  BRep_Builder().MakeFace(face, surface, 1e-7);
  return face;
}

Handle(Geom_Surface) Plane() { return new Geom_Plane(gp::XOY()); }
Handle(Geom_Surface) Cylinder() { return new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 5.0); }
// The half-angle is 30 degrees and the radius 5 at v = 0. The radius at v is 5 + v * sin(30
// degrees), so it reaches zero at v = -10. The tests on the apex depend on that number.
Handle(Geom_Surface) Cone() { return new Geom_ConicalSurface(gp_Ax3(gp::XOY()), kPi / 6, 5.0); }
Handle(Geom_Surface) Sphere() { return new Geom_SphericalSurface(gp_Ax3(gp::XOY()), 10.0); }
Handle(Geom_Surface) Torus() { return new Geom_ToroidalSurface(gp_Ax3(gp::XOY()), 10.0, 3.0); }

// A B-spline surface closed in V only: a cylinder band with its parameters exchanged.
Handle(Geom_Surface) ClosedInVOnly() {
  Handle(Geom_BSplineSurface) s =
      GeomConvert::SurfaceToBSplineSurface(new Geom_RectangularTrimmedSurface(Cylinder(), 0.0, 2 * kPi, 0.0, 10.0));
  // Before the exchange U runs round the cylinder and is closed, and V runs along the height from
  // 0 to 10. Swapping them leaves U open and V closed. ExchangeUV belongs to the B-spline class,
  // which is why the band is converted first.
  s->ExchangeUV();
  return s;
}

// The comparison is strict, so a tolerance of 0 would fail even for equal vectors. Callers that
// want "unchanged" pass 1e-15 instead. A failure is not fatal, and the text in what tells which
// call it came from.
void ExpectNear(const SMat& a, const SMat& b, double tol, const std::string& what = "") {
  EXPECT_LT(a.Dist(b), tol) << what << ": (" << a.ToStdString(6, false) << ") against (" << b.ToStdString(6, false)
                            << ")";
}

// A face node over a shape, built without its wire nodes; the test holds its reference.
struct Node {
  // AttachShape alone creates no wire nodes, so GetWireCount is 0 even when the OCCT face has
  // wires. Tests use this to look at surface behaviour by itself. A null shape is not attached at
  // all, which gives the "no shape" case.
  explicit Node(const TopoDS_Shape& shape = TopoDS_Shape()) : face(new FaceQv) {
    if (!shape.IsNull()) face->AttachShape(shape);
  }
  ~Node() { face->Release(); }
  // The destructor releases one reference, so a copy would release the same one twice.
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  FaceQv* operator->() const { return face; }
  FaceQv* face;
};

// The node tree of a face built by ShapeQv::Create. A stand-alone face and the shell it makes for
// itself hold each other (kept on purpose); the fixture lets go of both, emptying the shell first.
struct Tree {
  // The cast is not checked: the shape must be a face, because Create picks the node class from
  // the kind of shape it is given.
  explicit Tree(const TopoDS_Shape& shape) : face(static_cast<FaceQv*>(ShapeQv::Create(shape, nullptr, nullptr))) {}
  // A node that builds its wires in its first Init.
  explicit Tree(FaceQv* node) : face(node) {}
  // The order matters. The shell is reached through the face, so it has to be emptied while the
  // face is still held. With Release alone, the reference held by the shell would keep both alive
  // after the test.
  ~Tree() {
    if (!face) return;
    // OwnsAssembly limits the clearing to a shell that the face made for itself. Passing false
    // asks only for a shell that is already there, so cleaning up does not create one.
    if (ShellQv* shell = face->OwnsAssembly() ? face->GetAssemblyShell(false) : nullptr) shell->Clear();
    face->Release();
  }
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;
  FaceQv* operator->() const { return face; }
  FaceQv* face;
};

// A face on the cylinder of radius 5 about Z bounded by full circles at the heights given (the
// first used forward, the others reversed), without seam edge: two circles bound the band
// between them.
TopoDS_Face CylinderFaceWithoutSeam(const std::vector<double>& heights = {0.0, 10.0}) {
  // The same surface handle serves the face and the p-curves of its circles. OCCT finds a p-curve
  // by its surface, so a second, equal cylinder would leave the face without p-curves for its
  // edges.
  const Handle(Geom_Surface) surface = Cylinder();
  BRep_Builder b;
  TopoDS_Face face;
  b.MakeFace(face, surface, 1e-7);
  for (size_t i = 0; i < heights.size(); ++i) {
    TopoDS_Edge circle =
        BRepBuilderAPI_MakeEdge(new Geom2d_Line(gp_Pnt2d(0, heights[i]), gp_Dir2d(1, 0)), surface, 0, 2 * kPi).Edge();
    // An edge made from a 2D curve on a surface has no 3D curve yet. BuildCurves3d computes it
    // from the p-curve, and without it the edge would have no shape in space.
    BRepLib::BuildCurves3d(circle);
    TopoDS_Wire w;
    b.MakeWire(w);
    // The material lies to the left of a wire in the parameter plane. The circle at v = 0 runs
    // towards +U and has the band above it on its left. The circle at v = 10 must run towards -U
    // to have the band below it on its left.
    b.Add(w, i == 0 ? circle : TopoDS::Edge(circle.Reversed()));
    b.Add(face, w);
  }
  // Says that the wires bound the face and not the natural limits of the surface, which are
  // infinite in V here.
  b.NaturalRestriction(face, false);
  return face;
}

// Measures in space between the edge and a vertex made at p. If the computation fails, the huge
// result makes a "less than" check fail, so the failure cannot pass for a hit.
double DistanceToEdge(const TopoDS_Edge& edge, const SMat& p) {
  BRepExtrema_DistShapeShape extrema(edge, BRepBuilderAPI_MakeVertex(gp_Pnt(p[0], p[1], p[2])).Vertex());
  return extrema.IsDone() ? extrema.Value() : 1e307;
}

// The lateral face of a cone (base radius 5, apex at (0, 0, 10)) bounded by its base circle only.
TopoDS_Face ConeFaceBoundedByItsCircle() {
  const TopoDS_Face lateral = FaceOfType(BRepPrimAPI_MakeCone(5.0, 0.0, 10.0).Shape(), GeomAbs_Cone);
  TopLoc_Location location;
  // The surface and its location are read separately and passed on together below. The base
  // circle's p-curve is registered for exactly this pair, so the new face finds it without any
  // rebuilding.
  const Handle(Geom_Surface)& surface = BRep_Tool::Surface(lateral, location);
  BRep_Builder b;
  TopoDS_Face face;
  b.MakeFace(face, surface, location, 1e-7);
  for (TopExp_Explorer ex(lateral, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
    // The lateral face of the primitive has three distinct edges: the base circle, the seam and
    // the collapsed edge at the apex. Skipping degenerated and closed edges leaves just the
    // circle.
    if (BRep_Tool::Degenerated(e) || BRep_Tool::IsClosed(e, lateral)) continue;
    TopoDS_Wire w;
    b.MakeWire(w);
    b.Add(w, e);
    b.Add(face, w);
  }
  b.NaturalRestriction(face, false);
  // The new face starts out forward. Taking over the original's orientation keeps its normal on
  // the same side.
  face.Orientation(lateral.Orientation());
  return face;
}

}  // namespace

// ---- SurfaceQv ---------------------------------------------------------------------------------

TEST(SurfaceQv_Closure, ClosedDirectionsAndDegeneratedNaturalEdges) {
  // One row holds a surface and the answers expected for it. The lower and upper flags concern the
  // two ends of V, since of these surfaces only the sphere and the cone collapse, and they do it
  // in V.
  struct Row {
    const char* name;
    Handle(Geom_Surface) surface;
    bool closedU, closedV, geometricallyClosed;
    bool degeneratedLowerV, degeneratedUpperV;
  };
  const Row rows[] = {
      {"plane", Plane(), false, false, false, false, false},
      {"cylinder", Cylinder(), true, false, false, false, false},  // V unbounded: never degenerated
      {"cone", Cone(), true, false, false, false, false},
      // From the apex (v = -10) to v = 5: one end collapses, the other does not.
      {"cone from its apex", new Geom_RectangularTrimmedSurface(Cone(), -10.0, 5.0, false), true, false, false, true,
       false},
      {"sphere", Sphere(), true, false, true, true, true},  // both poles collapse
      {"torus", Torus(), true, true, true, false, false},
      {"closed in V only", ClosedInVOnly(), false, true, false, false, false},
      {"null", Handle(Geom_Surface)(), false, false, false, false, false},
  };
  for (const Row& r : rows) {
    // The null surface goes through the same calls as the others: a SurfaceQv without a surface
    // has to answer false to each question and not raise.
    const SurfaceQv s(r.surface);
    EXPECT_EQ(s.IsNull(), r.surface.IsNull()) << r.name;
    EXPECT_EQ(s.IsClosed(true), r.closedU) << r.name;
    EXPECT_EQ(s.IsClosed(false), r.closedV) << r.name;
    // This asks whether the surface encloses a volume by itself. A torus does because it is closed
    // in both directions. A sphere does although V is open, because both ends of V shrink to a
    // point. A cylinder is closed in U only and does not.
    EXPECT_EQ(s.IsGeometricallyClosed(), r.geometricallyClosed) << r.name;
    EXPECT_EQ(s.IsNaturalEdgeDegenerated(false, ETri_False), r.degeneratedLowerV) << r.name;
    EXPECT_EQ(s.IsNaturalEdgeDegenerated(false, ETri_True), r.degeneratedUpperV) << r.name;
    // The undetermined value asks about both ends at once. The cone cut at its apex is degenerated
    // at the lower end and not at the upper, so the combined answer is false.
    EXPECT_EQ(s.IsNaturalEdgeDegenerated(false, ETri_Undetermined), r.degeneratedLowerV && r.degeneratedUpperV)
        << r.name;
  }
  // With true the question is about the edges at the ends of U. On a sphere these are half circles
  // from pole to pole, which have length, unlike the two ends of V.
  EXPECT_FALSE(SurfaceQv(Sphere()).IsNaturalEdgeDegenerated(true, ETri_True)) << "a meridian is no point";
}

TEST(SurfaceQv_Range, BoundsOfEachDirection) {
  const SurfaceQv sphere(Sphere());
  EXPECT_TRUE(sphere.GetRange(true).IsSame(Range(0.0, 2 * kPi), 1e-12));
  EXPECT_TRUE(sphere.GetRange(false).IsSame(Range(-kPi / 2, kPi / 2), 1e-12));
  // Two extreme answers have to stay apart: an endless direction gives a full range, while a
  // missing surface gives an empty one.
  EXPECT_TRUE(SurfaceQv(Cylinder()).GetRange(false).IsFull());
  EXPECT_TRUE(SurfaceQv().GetRange(true).IsEmpty());
}

TEST(SurfaceQv_Projection, TheNearestFootOfEveryPoint) {
  // Points 0.5 above the inside of a wavy B-spline surface: OCCT's first solution is often not the
  // nearest.
  TColgp_Array2OfPnt grid(1, 6, 1, 6);
  // The heights swing between about -3 and 3 over a grid with steps of 2, so a point near the
  // surface can have several feet of its perpendicular on neighbouring waves.
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) grid(i, j) = gp_Pnt(2.0 * i, 2.0 * j, 3.0 * std::sin(1.3 * i) * std::cos(1.1 * j));
  const Handle(Geom_Surface) surface(GeomAPI_PointsToBSplineSurface(grid).Surface());
  const SurfaceQv s(surface);
  double u1 = 0, u2 = 0, v1 = 0, v2 = 0;
  surface->Bounds(u1, u2, v1, v2);
  for (int i = 1; i < 10; ++i) {
    for (int j = 1; j < 10; ++j) {
      // The factors run from 1/10 to 9/10, so the samples stay inside the patch and no foot is
      // forced onto its border.
      const gp_Pnt on = surface->Value(u1 + (u2 - u1) * i / 10, v1 + (v2 - v1) * j / 10);
      const SMat p(on.X(), on.Y(), on.Z() + 0.5);
      double uv[2] = {0, 0};
      const double d = s.GetPointUV(p, uv);
      ASSERT_GE(d, 0.0);
      // The point was lifted by 0.5 along Z from a point of the surface, so the nearest distance
      // can be at most 0.5. It is smaller where the surface slopes, hence an upper bound and not
      // an equality.
      EXPECT_LE(d, 0.5 + 1e-7) << i << ", " << j;
      const gp_Pnt foot = surface->Value(uv[0], uv[1]);
      // Evaluates the surface at the returned parameters and measures again. This ties the two
      // results together: a right distance with the parameters of another solution would fail
      // here.
      EXPECT_NEAR(foot.Distance(gp_Pnt(p[0], p[1], p[2])), d, 1e-7);
    }
  }
  double uv[2] = {0, 0};
  // No distance is negative, so -1 can stand for "no surface to project on". Callers have to test
  // for it before they compare distances.
  EXPECT_EQ(SurfaceQv().GetPointUV(SMat(1, 2, 3), uv), -1.0);
  // The point at z = 9 lies inside the sphere of radius 10. The pole at z = 10 is 1 away and the
  // opposite pole 19, and both are feet of a perpendicular.
  EXPECT_NEAR(SurfaceQv(Sphere()).GetPointUV(SMat(0, 0, 9), uv), 1.0, 1e-9) << "inside: the near pole";
}

// ---- Surface and parameter bounds --------------------------------------------------------------

TEST(FaceQv_Surface, FaceWithoutShapeOrSurfaceAnswersWithoutOcct) {
  TopoDS_Face noSurface;
  // This MakeFace gives the face a TShape but no surface. The shape is therefore not null, which
  // makes it a different case from a node without any shape.
  BRep_Builder().MakeFace(noSurface);
  // Both states must give the same answers, so one block of checks serves both, and the trace
  // tells which of them failed.
  for (const TopoDS_Shape& shape : {TopoDS_Shape(), TopoDS_Shape(noSurface)}) {
    Node node(shape);
    SCOPED_TRACE(shape.IsNull() ? "no shape" : "no surface");
    EXPECT_TRUE(node->GetSurface().IsNull());
    EXPECT_TRUE(node->GetSurfaceQv().IsNull());
    EXPECT_FALSE(node->IsSurface());
    EXPECT_TRUE(node->IsEmpty());
    EXPECT_TRUE(node->IsInitOK());
    EXPECT_FALSE(node->IsClosed(ETri_Undetermined));
    EXPECT_FALSE(node->IsNaturalEdgeDegenerated(false, true));
    EXPECT_TRUE(node->GetRanges().IsEmpty());
    // The direction is filled with a known value first. The normal calls return false, and the
    // value still being there shows that they wrote nothing.
    Ray ray(SMat(1, 2, 3), SMat(0, 1, 0));
    EXPECT_FALSE(node->GetNormalSurface(0, 0, ray));
    EXPECT_FALSE(node->GetNormal(0, 0, ray));
    ExpectNear(ray.direction, SMat(0, 1, 0), 1e-15, "normal untouched");
    SMat p(7, 7, 7);
    node->GetPoint(0, 0, p);
    ExpectNear(p, SMat(7, 7, 7), 1e-15, "point untouched");
    double uv[2] = {0, 0};
    EXPECT_EQ(node->GetPointUV(SMat(1, 1, 1), uv), -1.0);
    // The keyword asks for natural wires only where there is a surface to take them from.
    EXPECT_FALSE(node->Is("NeedNaturalWires", nullptr));
  }
}

TEST(FaceQv_Surface, AnotherKindOfShapeRaises) {
  // Attaching an edge to a face node is accepted, since this line is outside the checks for
  // exceptions. The wrong kind is reported only when the node needs its face.
  Node node(TopExp_Explorer(Box10x20x30(), TopAbs_EDGE).Current());
  EXPECT_THROW(node->GetSurface(), Standard_TypeMismatch);
  EXPECT_THROW(node->FaceOc(), Standard_TypeMismatch);
  EXPECT_THROW(node->IsSurface(), Standard_TypeMismatch);
}

TEST(FaceQv_Surface, ALocatedFaceIsEvaluatedInItsPlacement) {
  const TopoDS_Face stored = BareFace(Plane());
  // The surface stored in the face lies at z = 0, and the move changes only the location of the
  // face. Points and projections must nevertheless be given at z = 5.
  Node node(stored.Moved(Translation(0, 0, 5)));
  SMat p;
  node->GetPoint(1, 2, p);
  ExpectNear(p, SMat(1, 2, 5), 1e-12);
  double uv[2] = {0, 0};
  // The point (3, 4, 8) is 3 above the placed plane at z = 5. Measured against the stored plane
  // the distance would be 8. The parameters stay 3 and 4, since a shift along Z does not change
  // them.
  EXPECT_NEAR(node->GetPointUV(SMat(3, 4, 8), uv), 3.0, 1e-9);
  EXPECT_NEAR(uv[0], 3.0, 1e-9);
  EXPECT_NEAR(uv[1], 4.0, 1e-9);
  EXPECT_NE(node->GetSurface(), BRep_Tool::Surface(stored)) << "a placed copy of the stored surface";
}

TEST(FaceQv_Ranges, FaceBoundsRatiosAndClampedSurfaceBounds) {
  Node top(PlaneFaceAt(Box10x20x30(), 30.0));
  std::vector<SMat> corners;
  for (const double r : {0.0, 1.0}) {
    for (const double s : {0.0, 1.0}) {
      double uv[2];
      // Ratios run from 0 to 1 across the face's own parameter bounds and not across the surface,
      // whose plane is endless.
      top->RatiosToParams(r, s, uv);
      SMat p;
      top->GetPoint(uv[0], uv[1], p);
      corners.push_back(p);
    }
  }
  // The ratios span the face: its four corners, the middle at (0.5, 0.5).
  for (const SMat& c : corners) {
    EXPECT_NEAR(c[2], 30.0, 1e-12);
    // Which corner belongs to which ratio depends on the axes of the plane, so each coordinate is
    // only required to lie at one end or the other.
    EXPECT_TRUE((std::fabs(c[0]) < 1e-9 || std::fabs(c[0] - 10) < 1e-9) &&
                (std::fabs(c[1]) < 1e-9 || std::fabs(c[1] - 20) < 1e-9))
        << c.ToStdString(3, true);
  }
  // The ratios were visited in the order (0, 0), (0, 1), (1, 0), (1, 1), so entries 0 and 3 are
  // diagonal. Their sum is (10, 20, 60) for either diagonal. This rules out four copies of one
  // corner, which the loop above would accept.
  ExpectNear(corners[0] + corners[3], SMat(10, 20, 60), 1e-9, "opposite corners");
  double mid[2];
  top->RatiosToParams(0.5, 0.5, mid);
  SMat centre;
  top->GetPoint(mid[0], mid[1], centre);
  ExpectNear(centre, SMat(5, 10, 30), 1e-9);

  Node plane(BareFace(Plane()));
  // The clamped form cuts an endless direction to exactly 1e7 on each side, hence the tolerance of
  // 0. The other form gives the bounds as OCCT reports them, many orders of magnitude larger.
  const Range2D clamped = plane->GetSurfaceRange(true);
  EXPECT_TRUE(Range2D::IsSame(clamped, Range2D(-1e7, 1e7, -1e7, 1e7), 0.0));
  const Range2D natural = plane->GetSurfaceRange(false);
  EXPECT_GT(std::fabs(natural.u.lower), 1e10);
  EXPECT_GT(std::fabs(natural.v.upper), 1e10);
}

TEST(FaceQv_Ranges, Finiteness) {
  struct Row {
    const char* name;
    TopoDS_Face face;
    bool finiteU, finiteV, finiteBoth;
  };
  const Row rows[] = {
      {"box face", PlaneFaceAt(Box10x20x30(), 30.0), true, true, true},
      {"infinite cylinder", TopoDS_FaceAdaptor::MakeCylindricalFace(gp_Cylinder(gp::XOY(), 5.0)), true, false, false},
      {"infinite plane", BareFace(Plane()), false, false, false},
  };
  for (const Row& r : rows) {
    Node node(r.face);
    // True asks about U, false about V, and undetermined about both together. The endless cylinder
    // is finite in U because one turn is 2 * pi, but not in V, so its combined answer is false.
    EXPECT_EQ(node->IsFinite(ETri_True), r.finiteU) << r.name;
    EXPECT_EQ(node->IsFinite(ETri_False), r.finiteV) << r.name;
    EXPECT_EQ(node->IsFinite(ETri_Undetermined), r.finiteBoth) << r.name;
  }
}

TEST(FaceQv_Closure, ClosedDirections) {
  struct Row {
    const char* name;
    TopoDS_Face face;
    bool closedU, closedV;
    int closedParameter;
  };
  const Row rows[] = {
      {"torus", BareFace(Torus()), true, true, 0},    {"cylinder", BareFace(Cylinder()), true, false, 0},
      {"sphere", BareFace(Sphere()), true, false, 0}, {"closed in V only", BareFace(ClosedInVOnly()), false, true, 1},
      {"plane", BareFace(Plane()), false, false, -1}, {"box face", PlaneFaceAt(Box10x20x30(), 0.0), false, false, -1},
  };
  for (const Row& r : rows) {
    Node node(r.face);
    EXPECT_EQ(node->IsClosed(ETri_True), r.closedU) << r.name;
    EXPECT_EQ(node->IsClosed(ETri_False), r.closedV) << r.name;
    // Here the undetermined value means "in either direction", while for IsFinite it means "in
    // both". IsClosedBoth covers the stricter question.
    EXPECT_EQ(node->IsClosed(ETri_Undetermined), r.closedU || r.closedV) << r.name;
    EXPECT_EQ(node->IsClosedBoth(), r.closedU && r.closedV) << r.name;
    // The result is 0 for U, 1 for V and -1 for neither. The torus is closed in both and gives 0,
    // so U is preferred.
    EXPECT_EQ(node->FindClosedParameter(), r.closedParameter) << r.name;
  }
}

// ---- Normals -----------------------------------------------------------------------------------

TEST(FaceQv_Normals, TheFacesOrientationTurnsTheNormalOnly) {
  const TopoDS_Shape box = Box10x20x30();
  // Counts the reversed faces that were met. Without one, the branch that matters most would be
  // skipped and the test would still pass.
  int reversed = 0;
  for (TopExp_Explorer ex(box, TopAbs_FACE); ex.More(); ex.Next()) {
    Node node(ex.Current());
    Ray outward, surface;
    ASSERT_TRUE(node->GetNormalRatios(0.5, 0.5, outward));
    // The parameters (0, 0) serve as well as any others because a plane has the same normal
    // everywhere. This call gives the surface's normal, while the one before it also takes the
    // face's orientation into account.
    ASSERT_TRUE(node->GetNormalSurface(0, 0, surface));
    // The box's faces point away from its centre.
    const SMat away = outward.origin - SMat(5, 10, 15);
    // The origin of the ray is the middle of the face, so the vector from the box's centre (5, 10,
    // 15) to it points outwards. A positive product means that the normal does too.
    EXPECT_GT(outward.direction.Prod(away), 0.0) << outward.origin.ToStdString(2, true);
    EXPECT_NEAR(outward.direction.Length(), 1.0, 1e-12);
    // Both vectors have length 1 and are parallel, so the product is 1 or -1 and only its sign
    // carries information.
    const double sign = outward.direction.Prod(surface.direction);
    EXPECT_NEAR(std::fabs(sign), 1.0, 1e-12);
    if (ex.Current().Orientation() == TopAbs_REVERSED) {
      ++reversed;
      EXPECT_LT(sign, 0.0) << "a reversed face turns the surface's normal";
    } else {
      EXPECT_GT(sign, 0.0);
    }
    SMat n;
    node->GetNormal(0, 0, n);
    ExpectNear(n, outward.direction, 1e-12, "the plain direction form");
  }
  EXPECT_GT(reversed, 0) << "the fixture must hold reversed faces";
}

TEST(FaceQv_Normals, SingularPointsAreNotSmooth) {
  // A sphere's pole still has a normal; a cone's apex has none, and the direction is left.
  Node sphere(BareFace(Sphere()));
  Ray pole;
  // False means here that the point is singular, not that nothing was computed: the ray still
  // receives the pole and its normal. At the cone's apex below the result is false too, but the
  // direction stays as it was.
  EXPECT_FALSE(sphere->GetNormalSurface(0.3, kPi / 2, pole));
  ExpectNear(pole.origin, SMat(0, 0, 10), 1e-9, "pole");
  ExpectNear(pole.direction, SMat(0, 0, 1), 1e-9, "normal at the pole");
  EXPECT_FALSE(sphere->IsSmoothSurfaceAt(QV2D{0.3, kPi / 2}));
  EXPECT_TRUE(sphere->IsSmoothSurfaceAt(QV2D{0.3, 0.0}));

  Node cone(BareFace(Cone()));
  // The distance from v = 0 to the apex along the cone's side is 5 / sin(30 degrees) = 10, so the
  // apex is at v = -10.
  const double apex = -5.0 / std::sin(kPi / 6);
  // A direction of (7, 7, 7) cannot be a unit normal, so finding it again after both calls shows
  // that neither wrote to it.
  Ray ray(SMat(), SMat(7, 7, 7));
  EXPECT_FALSE(cone->GetNormalSurface(1.0, apex, ray));
  EXPECT_FALSE(cone->GetNormal(1.0, apex, ray));
  ExpectNear(ray.direction, SMat(7, 7, 7), 1e-15, "no normal at the apex");
  EXPECT_FALSE(cone->IsSmoothSurfaceAt(QV2D{1.0, apex}));
  EXPECT_TRUE(cone->IsSmoothSurfaceAt(QV2D{1.0, 0.0}));
}

TEST(FaceQv_Normals, NormalAtAPointNearTheFace) {
  Node top(PlaneFaceAt(Box10x20x30(), 30.0));
  SMat n(9, 9, 9);
  // The point is 0.0005 above the face and the tolerance is 0.001, so the normal at its foot is
  // accepted. The second call starts 1 above the face and is refused.
  EXPECT_TRUE(top->GetNormalAt(SMat(2, 3, 30.0005), n, 1e-3));
  ExpectNear(n, SMat(0, 0, 1), 1e-12);
  // The first call filled n with the normal, so it has to be set again before the refused call can
  // be shown to leave it alone.
  n.Set(9, 9, 9);
  EXPECT_FALSE(top->GetNormalAt(SMat(2, 3, 31), n, 1e-3)) << "farther than the tolerance";
  ExpectNear(n, SMat(9, 9, 9), 1e-15);
}

TEST(FaceQv_Normals, AGridOfNormals) {
  Node top(PlaneFaceAt(Box10x20x30(), 30.0));
  // A side of n points gives n * n normals, so 2 gives 4 and 3 gives 9. A grid needs two points to
  // span the face, so 0 and 1 give an empty list.
  for (const int n : {0, 1, 2, 3}) {
    CPtrList list;
    top->GetNormals(n, list);
    const int expected = n < 2 ? 0 : n * n;
    ASSERT_EQ(list.GetCount(), expected) << n;
    std::vector<SMat> origins;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
      // Each entry is an array of six floats, the point first and then the direction. The values
      // have only float precision, which is why these checks use 1e-6 and 1e-5.
      auto* values = static_cast<float*>(list.GetNext(pos));
      origins.emplace_back(values[0], values[1], values[2]);
      ExpectNear(SMat(values[3], values[4], values[5]), SMat(0, 0, 1), 1e-6, "direction");
      // The list holds plain pointers and the arrays belong to the caller, so each has to be freed
      // here with the array form of delete.
      delete[] values;
    }
    if (n != 3) continue;
    // Ratios (0, 0), (0, 0.5), (0, 1), (0.5, 0) ... (1, 1), the U ratio outside.
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        double uv[2];
        top->RatiosToParams(0.5 * i, 0.5 * j, uv);
        SMat p;
        top->GetPoint(uv[0], uv[1], p);
        // The V ratio runs fastest, so the point for ratios i / 2 and j / 2 is at index 3 * i + j.
        // For i = j = 1 that is entry 4, the middle of the face.
        ExpectNear(origins[size_t(3 * i + j)], p, 1e-5, "grid point");
      }
    }
    ExpectNear(origins[4], SMat(5, 10, 30), 1e-5, "middle");
  }
}

// ---- Parameters of vertices and edges ----------------------------------------------------------

TEST(FaceQv_EdgeUV, RatiosAndParametersOfTheEdgesPCurve) {
  const Handle(Geom_Surface) surface = Plane();
  Node face(BareFace(surface));
  // A p-curve (t, 0) running over 2 .. 4.
  const TopoDS_Edge edge =
      BRepBuilderAPI_MakeEdge(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), surface, 2.0, 4.0).Edge();
  struct Row {
    TopoDS_Edge edge;
    double ratio;
    double atRatio;  // u of GetEdgeUV
  };
  const Row rows[] = {
      {edge, 0.5, 3.0},
      {edge, 0.0, 2.0},
      {edge, 1.0, 4.0},
      {TopoDS::Edge(edge.Reversed()), 0.0, 4.0},  // a reversed edge reads its curve backwards
  };
  for (const Row& r : rows) {
    auto* node = new EdgeQv;
    // The edge node is given its shape only and is part of no wire. The calls below need no more
    // than the p-curve that the edge has on the face's surface.
    node->AssignShape(r.edge);
    // The ratio follows the direction of the edge. Over the range 2 to 4, ratio 0 is u = 2 for the
    // forward edge and u = 4 for the reversed one, and ratio 0.5 is 3.
    const QV2D at = face->GetEdgeUV(node, r.ratio);
    EXPECT_NEAR(at.x, r.atRatio, 1e-12) << r.ratio;
    EXPECT_NEAR(at.y, 0.0, 1e-12);
    Ray normal;
    EXPECT_TRUE(face->GetEdgeNormalRatio(node, r.ratio, normal));
    ExpectNear(normal.direction, SMat(0, 0, 1), 1e-12, "normal");
    node->Release();
  }
  // A parameter is the p-curve's own, whichever way the edge runs.
  for (const TopoDS_Edge& e : {edge, TopoDS::Edge(edge.Reversed())}) {
    auto* node = new EdgeQv;
    node->AssignShape(e);
    // The value 0.5 lies outside the edge's range of 2 to 4, and the line is still evaluated there
    // without clamping. Read as a ratio, it would have given 3.
    EXPECT_NEAR(face->GetEdgeUVparam(node, 0.5).x, 0.5, 1e-12) << "a parameter, not a ratio";
    EXPECT_NEAR(face->GetEdgeUVparam(node, 3.5).x, 3.5, 1e-12) << "orientation " << e.Orientation();
    node->Release();
  }

  // A null edge quietly gives (0, 0), which is also a valid pair of parameters, so the result
  // alone does not show that the edge was missing. An edge without a p-curve raises instead.
  const QV2D none = face->GetEdgeUV(nullptr, 0.5);
  EXPECT_EQ(none.x, 0.0);
  EXPECT_EQ(none.y, 0.0);
  // OCCT makes p-curves on planes as they are asked for; a cylinder has only those it was given.
  Node cylinder(BareFace(Cylinder()));
  auto* elsewhere = new EdgeQv;
  // This edge does lie on the cylinder of radius 5, at x = 5 and y = 0. It was made from two
  // points in space, though, so it has no p-curve there, and lying on the surface is not enough.
  elsewhere->AssignShape(BRepBuilderAPI_MakeEdge(gp_Pnt(5, 0, 0), gp_Pnt(5, 0, 1)).Edge());
  EXPECT_THROW(cylinder->GetEdgeUV(elsewhere, 0.5), Standard_NoSuchObject) << "no p-curve on the face";
  EXPECT_THROW(cylinder->GetEdgeUVparam(elsewhere, 0.5), Standard_NoSuchObject);
  Node noSurface;
  EXPECT_THROW(noSurface->GetEdgeUV(elsewhere, 0.5), Standard_NoSuchObject);
  elsewhere->Release();
}

TEST(FaceQv_VertexUV, ParametersAndNormalOfAVertex) {
  Node face(BareFace(Sphere()));
  TopoDS_Vertex v;
  BRep_Builder b;
  b.MakeVertex(v, gp_Pnt(0, 0, 10), 1e-7);
  // Stores the parameters with the vertex for this face. At the pole each value of U gives the
  // same point, so the 0.5 expected below can only come from this record and not from a
  // projection.
  b.UpdateVertex(v, 0.5, kPi / 2, face->FaceOc(), 1e-7);
  auto* node = new VertexQv;
  node->AssignShape(v);
  const QV2D uv = face->GetVertexUV(node);
  EXPECT_NEAR(uv.x, 0.5, 1e-12);
  EXPECT_NEAR(uv.y, kPi / 2, 1e-12);
  SMat n;
  face->GetVertexNormal(node, n);
  ExpectNear(n, SMat(0, 0, 1), 1e-9);
  EXPECT_FALSE(face->IsSmoothSurfaceAt(node)) << "a pole";
  node->Release();
  // The two calls treat a missing vertex differently: the parameters cannot be given and the call
  // raises, while the question about smoothness is answered with false.
  EXPECT_THROW(face->GetVertexUV(nullptr), Standard_NullObject);
  // The cast selects the overload for vertices, since a bare nullptr does not say which one is
  // meant.
  EXPECT_FALSE(face->IsSmoothSurfaceAt(static_cast<VertexQv*>(nullptr)));
}

// ---- Rays and boxes ----------------------------------------------------------------------------

TEST(FaceQv_Ray, FirstHitAlongTheWholeLine) {
  Node top(PlaneFaceAt(Box10x20x30(), 30.0));
  struct Row {
    SMat origin, direction;
    double t;
  };
  const Row rows[] = {
      {SMat(5, 5, 50), SMat(0, 0, -1), 20.0},
      {SMat(5, 5, 10), SMat(0, 0, -1), -20.0},  // the face behind the origin
      {SMat(2, 3, 31), SMat(0, 0, 1), -1.0},
  };
  for (const Row& r : rows) {
    Ray ray(r.origin, r.direction);
    SimplIntersInfoEx info;
    // The parameter is signed and measured from the origin along the direction. From z = 10
    // looking down, the face at z = 30 is behind, so t is -20 and still counts as a hit.
    EXPECT_NEAR(top->GetRayIntersection(ray, 1e-3, &info), r.t, 1e-9);
    EXPECT_TRUE(info.hit);
    EXPECT_EQ(info.object, top.face);
    EXPECT_NEAR(info.t, r.t, 1e-9);
    ExpectNear(info.point, SMat(r.origin[0], r.origin[1], 30), 1e-9, "hit point");
    SMat atUV;
    // The reported u and v are the surface's own parameters, not ratios, so GetPoint takes them
    // directly and must return to the hit point.
    top->GetPoint(info.u, info.v, atUV);
    ExpectNear(atUV, info.point, 1e-9, "surface parameters of the hit");
    // The node has no wire nodes, so there is no vertex or edge to name, whatever the position of
    // the hit.
    EXPECT_EQ(info.elementKind, SimplIntersInfoEx::NoElement);
  }
  Ray miss(SMat(50, 50, 50), SMat(0, 0, -1));
  SimplIntersInfoEx untouched;
  // The 42 is a marker. A miss must leave the caller's record as it was, so that results of
  // several faces can be gathered in one record.
  untouched.t = 42;
  EXPECT_EQ(top->GetRayIntersection(miss, 1e-3, &untouched), 1e307);
  EXPECT_FALSE(untouched.hit);
  EXPECT_EQ(untouched.t, 42);
  // The record is optional, and the distance alone tells a miss by the value 1e307.
  EXPECT_EQ(top->GetRayIntersection(miss, 1e-3, nullptr), 1e307);
}

TEST(FaceQv_Ray, BoundaryHitsNameTheVertexOrEdge) {
  // The box's top face alone, and the same face in the box's tree, where its edges and vertices
  // are shared with the side faces.
  const TopoDS_Shape box = Box10x20x30();
  const TopoDS_Face face = PlaneFaceAt(box, 30.0);
  Tree alone(face);
  // In the whole box each edge of the top also belongs to a side face, and each vertex to two of
  // them. The hit must still be described from the top face's point of view.
  qvtest::Held<> tree(ShapeQv::Create(box, nullptr, nullptr));
  for (FaceQv* top : {alone.face, tree->FindFace(face)}) {
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->GetWireCount(), 1);
    WireQv* wire = top->GetWire(0);
    struct Row {
      SMat origin;
      int kind;
    };
    // The origins are 20 above the face: one over the inside, two over corners, and two over
    // points on a side away from its ends. A corner also lies on two edges, and the vertex has to
    // win there.
    const Row rows[] = {
        {SMat(4, 6, 50), SimplIntersInfoEx::NoElement},       {SMat(0, 0, 50), SimplIntersInfoEx::VertexElement},
        {SMat(10, 20, 50), SimplIntersInfoEx::VertexElement}, {SMat(5, 0, 50), SimplIntersInfoEx::EdgeElement},
        {SMat(10, 7, 50), SimplIntersInfoEx::EdgeElement},
    };
    for (const Row& r : rows) {
      Ray ray(r.origin, SMat(0, 0, -1));
      SimplIntersInfoEx info;
      EXPECT_NEAR(top->GetRayIntersection(ray, 1e-3, &info), 20.0, 1e-9);
      EXPECT_EQ(info.object, top);
      ASSERT_EQ(info.elementKind, r.kind) << r.origin.ToStdString(0, true);
      const SMat at(r.origin[0], r.origin[1], 30);
      if (r.kind == SimplIntersInfoEx::VertexElement) {
        auto* vertex = dynamic_cast<VertexQv*>(info.element);
        ASSERT_NE(vertex, nullptr);
        SMat p;
        vertex->Get(p);
        ExpectNear(p, at, 1e-9, "the vertex met");
        // The number is the position in the wire. It agrees with a search in the wire because this
        // face has just one.
        EXPECT_EQ(info.elementNumber, wire->FindVertex(vertex)) << "its position in the face's only wire";
      } else if (r.kind == SimplIntersInfoEx::EdgeElement) {
        auto* edge = dynamic_cast<EdgeQv*>(info.element);
        ASSERT_NE(edge, nullptr);
        EXPECT_LT(DistanceToEdge(edge->EdgeOc2(), at), 1e-9) << "the edge met runs through the hit";
        // The cast picks the overload that takes a general node.
        EXPECT_EQ(info.elementNumber, wire->FindEdge(static_cast<const ShapeQv*>(edge)));
      } else {
        EXPECT_EQ(info.element, nullptr);
      }
    }
  }
}

TEST(FaceQv_Ray, EstimationAgainstAnOrientedBox) {
  const TopoDS_Shape box = Box10x20x30();
  // This box floats from z = 40 to z = 50 above the shape, with the same outline. Its floor is 10
  // above the top face, which gives the expected distance of 10.
  Box above;
  above.SetLower(0, 0);
  above.SetUpper(0, 10);
  above.SetLower(1, 0);
  above.SetUpper(1, 20);
  above.SetLower(2, 40);
  above.SetUpper(2, 50);
  BoxOriented looking(above, Frame());
  // Upside down: the box's third axis is -Z, its floor at z = -10.
  Frame flipped;
  flipped.SetOrigin(SMat(0, 0, -10));
  // Only the first and third axes are given. With X and -Z fixed, the second axis of a
  // right-handed frame is -Y.
  ASSERT_TRUE(flipped.SetAxes(0, SMat(1, 0, 0), 2, SMat(0, 0, -1), false));
  Box below;
  below.SetLower(0, 0);
  below.SetUpper(0, 10);
  // Since the second axis is -Y, the local range from -20 to 0 covers the world's y from 0 to 20.
  // The local heights 0 to 10 become z = -10 to z = -20, so the floor is 10 below the bottom face.
  below.SetLower(1, -20);
  below.SetUpper(1, 0);
  below.SetLower(2, 0);
  below.SetUpper(2, 10);
  BoxOriented lookingUp(below, flipped);
  struct Row {
    const char* name;
    TopoDS_Face face;
    BoxOriented* box;
    double t;
  };
  const Row rows[] = {
      {"top seen from above", PlaneFaceAt(box, 30), &looking, 10.0},
      {"bottom seen from above: its back", PlaneFaceAt(box, 0), &looking, 1e307},
      {"bottom seen from below", PlaneFaceAt(box, 0), &lookingUp, 10.0},
      {"top seen from below: its back", PlaneFaceAt(box, 30), &lookingUp, 1e307},
  };
  for (const Row& r : rows) {
    Node node(r.face);
    SimplIntersInfoEx info;
    EXPECT_NEAR(node->GetInfPrizmIntersectionEstimation(*r.box, &info), r.t, 1e-9) << r.name;
    // The expected value doubles as the flag: 1e307 is above the limit of 1e306 and means no hit.
    // A face turned away counts as not met, although it lies in front of the box's floor.
    EXPECT_EQ(info.hit, r.t < 1e306) << r.name;
    EXPECT_EQ(node->IsVisible(*r.box), r.t < 1e306) << r.name;
  }
}

TEST(FaceQv_Ray, VisibilityOfAFaceTheRaysMiss) {
  // A small square inside the box, away from the five rays: its normals decide.
  const TopoDS_Face small =
      BRepBuilderAPI_MakeFace(gp_Pln(gp_Ax3(gp_Pnt(0, 0, 5), gp::DZ(), gp::DX())), 2, 3, 2, 3).Face();
  Box room;
  room.SetAll(0, 10);
  BoxOriented box(room, Frame());
  struct Row {
    // The type is the general shape and not the face, because Reversed returns a TopoDS_Shape.
    TopoDS_Shape face;
    bool visible;
  };
  // The two rows share geometry and differ only in orientation. The upward normal faces the side
  // the box looks from, so only the first is visible.
  const Row rows[] = {{small, true}, {small.Reversed(), false}};
  for (const Row& r : rows) {
    Node node(r.face);
    // The square covers 2 to 3 in x and y, and none of the rays meets it. The estimate is
    // therefore "no hit" for both rows, and IsVisible needs a second criterion.
    EXPECT_EQ(node->GetInfPrizmIntersectionEstimation(box, nullptr), 1e307);
    EXPECT_EQ(node->IsVisible(box), r.visible);
  }
}

// ---- Node operations ---------------------------------------------------------------------------

TEST(FaceQv_Keywords, NeedNaturalWires) {
  TopoDS_Face noSurface;
  BRep_Builder().MakeFace(noSurface);
  struct Row {
    const char* name;
    TopoDS_Face face;
    bool need;
  };
  const Row rows[] = {
      {"plane", BareFace(Plane()), true},    {"cylinder", BareFace(Cylinder()), true},
      {"sphere", BareFace(Sphere()), false}, {"torus", BareFace(Torus()), false},
      {"no surface", noSurface, false},
  };
  for (const Row& r : rows) {
    Node node(r.face);
    // The need follows from whether the surface closes on itself. A plane and a cylinder have open
    // ends that a wire must bound, while a sphere and a torus are complete without one.
    EXPECT_EQ(node->Is("NeedNaturalWires", nullptr), r.need) << r.name;
    EXPECT_FALSE(node->Is("CompoundQv", nullptr)) << "the base keywords are not consulted";
    // A null keyword is answered with false and not read.
    EXPECT_FALSE(node->Is(nullptr, nullptr));
  }
}

TEST(FaceQv_State, EmptinessAndInitialisation) {
  TopoDS_Face noSurface;
  BRep_Builder().MakeFace(noSurface);
  struct Row {
    const char* name;
    TopoDS_Shape face;
    bool empty, initOK;
  };
  const Row rows[] = {
      {"no shape", TopoDS_Shape(), true, true},
      {"no surface", noSurface, true, true},
      {"bare surface", BareFace(Plane()), false, true},
      {"wires without nodes", PlaneFaceAt(Box10x20x30(), 0), false, false},
  };
  // The two questions are independent. A node without anything to build counts as initialised,
  // even if it is empty. The box face has an OCCT wire for which no node was made, so it is not
  // empty but not initialised either.
  for (const Row& r : rows) {
    Node node(r.face);
    EXPECT_EQ(node->IsEmpty(), r.empty) << r.name;
    EXPECT_EQ(node->IsInitOK(), r.initOK) << r.name;
  }
}

TEST(FaceQv_State, ListingABareFace) {
  Node node(BareFace(Plane()));
  // The face lists itself under its own type. The second call gets the same vector on purpose:
  // what is already listed must not be added again.
  const std::vector<ShapeQv*> self{node.face};
  for (const ShapeType_QV type : {ShapeType_Face, ShapeType_All}) {
    std::vector<ShapeQv*> out;
    node->ListSubShapes(type, out);
    node->ListSubShapes(type, out);
    EXPECT_EQ(out, self) << "once, for " << type;
  }
  for (const ShapeType_QV type : {ShapeType_Shell, ShapeType_Wire, ShapeType_Vertex}) {
    std::vector<ShapeQv*> out;
    node->ListSubShapes(type, out);
    EXPECT_TRUE(out.empty()) << type;
  }
  TopoDS_Shape copy;
  node->CopyAttributesTo(copy);
  // IsEqual compares the TShape, the location and the orientation, so this is stricter than
  // finding the same face somewhere else or turned round.
  EXPECT_TRUE(copy.IsEqual(node->Shape()));
  EXPECT_FALSE(node->RemoveSubShape(nullptr));
  EXPECT_FALSE(node->RemoveSubShape(node.face)) << "only wires";
}

TEST(FaceQv_Shells, TwoShellSlots) {
  Node face(BareFace(Plane()));
  ShellQv* shells[3] = {new ShellQv, new ShellQv, new ShellQv};
  // The result tells whether a shell was attached before: false for the first and true for the
  // later ones. It does not report success, since the shell is stored each time.
  EXPECT_FALSE(face->AttachShell(shells[0]));
  EXPECT_TRUE(face->AttachShell(shells[1]));
  EXPECT_TRUE(face->AttachShell(shells[2])) << "a third shell overwrites the second";
  EXPECT_EQ(face->GetShell(0), shells[0]);
  EXPECT_EQ(face->GetShell(1), shells[2]);
  for (ShellQv* s : shells) {
    EXPECT_EQ(s->GetRefCount(), 1) << "shell slots hold no references";
    s->Release();
  }
}

TEST(FaceQv_Shells, SwapExternalSide) {
  struct Row {
    TopAbs_Orientation from, to;
  };
  // Whatever is not reversed becomes reversed, so internal and external faces do not keep their
  // state. Only a reversed face becomes forward.
  const Row rows[] = {{TopAbs_FORWARD, TopAbs_REVERSED},
                      {TopAbs_REVERSED, TopAbs_FORWARD},
                      {TopAbs_INTERNAL, TopAbs_REVERSED},
                      {TopAbs_EXTERNAL, TopAbs_REVERSED}};
  for (const Row& r : rows) {
    Node face(BareFace(Plane()).Oriented(r.from));
    const uint64_t before = face->GetTimeModified();
    face->SwapExternalSide();
    EXPECT_EQ(face->Shape().Orientation(), r.to) << r.from;
    // The stamp must grow strictly, or users of the node could not tell that the face was turned.
    EXPECT_GT(face->GetTimeModified(), before);
  }
  // Swapping twice restores a forward face. It would not restore an internal one, which would go
  // to reversed and then to forward.
  Node twice(BareFace(Plane()));
  twice->SwapExternalSide();
  twice->SwapExternalSide();
  EXPECT_EQ(twice->Shape().Orientation(), TopAbs_FORWARD);
}

TEST(FaceQv_Validity, AFaceWithoutWires) {
  struct Row {
    const char* name;
    TopoDS_Face face;
    bool checkSurface;
    bool valid;
    const char* message;  // before the node description, or null for none
  };
  const Row rows[] = {
      {"plane, surface checked", BareFace(Plane()), true, false, "Face without wires has surface, which is not closed"},
      {"plane, OCCT check", BareFace(Plane()), false, true, nullptr},
      {"torus, surface checked", BareFace(Torus()), true, true, nullptr},
      {"sphere, surface checked", BareFace(Sphere()), true, true, nullptr},
  };
  for (const Row& r : rows) {
    Node node(r.face);
    // Errors are gathered in global state across tests, so old entries would spoil the exact
    // comparison below.
    theState.ClearErrors();
    // The flag turns on the requirement that a face without wires lies on a closed surface. The
    // plane fails only with it, while a torus and a sphere pass.
    EXPECT_EQ(node->IsValidEx(r.checkSurface), r.valid) << r.name;
    std::vector<std::string> expected;
    // The text ends with the node's hash, which differs from run to run, so the expected message
    // is put together here from the node itself.
    if (r.message) expected.push_back(std::string(r.message) + ". Face hash: " + std::to_string(node->GetHash()));
    EXPECT_EQ(Errors(), expected) << r.name;
  }
  Node plane(BareFace(Plane()));
  theState.ClearErrors();
  EXPECT_TRUE(plane->IsValid()) << "the node check without the surface test";
  EXPECT_EQ(theState.GetErrorCount(), 0);
}

TEST(FaceQv_Build, FromASurface) {
  Node face;
  Handle(Geom_Surface) plane = Plane();
  face->Init(plane);
  // Compares handles, not geometry: the face uses the very surface that was passed in and no copy
  // of it.
  EXPECT_EQ(BRep_Tool::Surface(face->FaceOc()), plane);
  EXPECT_EQ(ShapeAdaptor::GetCount(face->Shape(), TopAbs_WIRE), 0) << "the whole surface";
  EXPECT_EQ(BRep_Tool::Tolerance(face->FaceOc()), 1e-7);
  EXPECT_EQ(face->GetWireCount(), 0);
  EXPECT_TRUE(face->IsUpToDate());
}

TEST(FaceQv_Build, SetSurface) {
  Node face(BareFace(Plane()));
  Handle(Geom_Surface) other = new Geom_Plane(gp_Pln(gp_Pnt(0, 0, 3), gp::DZ()));
  uint64_t before = face->GetTimeModified();
  face->SetSurface(other);
  EXPECT_EQ(face->GetSurface(), other);
  EXPECT_EQ(ShapeAdaptor::GetCount(face->Shape(), TopAbs_WIRE), 0);
  EXPECT_GT(face->GetTimeModified(), before);

  // A face without wires on a closed surface takes its natural boundary, also without a parent.
  Handle(Geom_Surface) sphere = Sphere();
  // The plane set before left the face without wires. The sphere is closed, so its natural
  // boundary is added at once, and OCCT must accept the result.
  face->SetSurface(sphere);
  EXPECT_EQ(BRep_Tool::Surface(face->FaceOc()), sphere);
  EXPECT_GT(ShapeAdaptor::GetCount(face->Shape(), TopAbs_WIRE), 0);
  EXPECT_TRUE(BRepCheck_Analyzer(face->Shape()).IsValid());

  Node none;
  EXPECT_THROW(none->SetSurface(sphere), Standard_NullObject);
}

// The OCCT wire and the polygon raise because there is no OCCT face to receive them. A null wire
// node is refused with false before that matters.
TEST(FaceQv_Wires, AddingWiresToAFaceWithoutShapeRaises) {
  Node none;
  TopoDS_Wire wire;
  BRep_Builder().MakeWire(wire);
  EXPECT_THROW(none->AddWire(wire), Standard_NullObject);
  PointArray2D square;
  square.Add(0, 0);
  square.Add(1, 0);
  square.Add(1, 1);
  EXPECT_THROW(none->AddWire(square), Standard_NullObject);
  // The failed calls must not leave a wire node behind in the list.
  EXPECT_EQ(none->GetWireCount(), 0);
  EXPECT_FALSE(none->AddWire(static_cast<WireQv*>(nullptr)));
}

// ---- Trees of faces ----------------------------------------------------------------------------

TEST(FaceQv_Tree, TheBoxTopFace) {
  const TopoDS_Face face = PlaneFaceAt(Box10x20x30(), 30);
  Tree top(face);
  ASSERT_EQ(top->GetWireCount(), 1);
  WireQv* wire = top->GetWire(0);
  EXPECT_EQ(wire->GetEdgeCount(), 4);
  EXPECT_EQ(wire->GetVertexCount(), 4);
  EXPECT_EQ(wire->GetFace(), top.face);
  EXPECT_TRUE(top->IsValid());
  EXPECT_TRUE(top->IsInitOK());
  EXPECT_FALSE(top->IsEmpty());
  EXPECT_FALSE(top->Is("NeedNaturalWires", nullptr)) << "the face lists a wire";
  // An index past the end raises and does not return null, so callers have to stay below
  // GetWireCount.
  EXPECT_THROW(top->GetWire(1), std::out_of_range);

  std::vector<ShapeQv*> all;
  top->ListSubShapes(ShapeType_All, all);
  ASSERT_EQ(all.size(), 10u) << "the face, its wire, 4 edges, 4 vertices";
  // The face comes first in its own listing, ahead of its parts.
  EXPECT_EQ(all[0], top.face);
  std::vector<ShapeQv*> faces;
  top->ListSubShapes(ShapeType_Face, faces);
  EXPECT_EQ(faces, std::vector<ShapeQv*>{top.face});

  const TopoDS_Wire occtWire = TopoDS::Wire(TopExp_Explorer(face, TopAbs_WIRE).Current());
  EXPECT_EQ(top->FindWire(occtWire), 0);
  // The second argument says whether the location may be ignored. With false, a moved copy of the
  // wire is not found. With true it is, because it shares its TShape with the listed one.
  EXPECT_EQ(top->FindWire2(occtWire, false), wire);
  EXPECT_EQ(top->FindWire2(TopoDS::Wire(occtWire.Moved(Translation(1, 0, 0))), false), nullptr);
  EXPECT_EQ(top->FindWire2(TopoDS::Wire(occtWire.Moved(Translation(1, 0, 0))), true), wire);
  for (int i = 0; i < wire->GetEdgeCount(); ++i) {
    EdgeQv* edge = wire->GetEdge(i);
    // The pair holds the wire's index first and then the edge's index within that wire. With one
    // wire the total index equals the second number.
    EXPECT_EQ(top->FindEdge(edge), NPair(0, i));
    EXPECT_EQ(top->FindEdge(edge->EdgeOc2()), NPair(0, i));
    EXPECT_EQ(top->FindWire(edge), wire);
    NPair at(0, i);
    EXPECT_EQ(top->GetTotalEdgeIndex(at), i);
    std::vector<ShapeQv*> ancestors;
    EXPECT_TRUE(top->ListAncestors(edge, ShapeType_Face, ancestors));
    EXPECT_EQ(ancestors, std::vector<ShapeQv*>{top.face});
  }
  VertexQv* vertex = wire->GetVertex(2);
  EXPECT_EQ(top->FindVertex(vertex), NPair(0, 2));
  std::vector<ShapeQv*> wires;
  EXPECT_TRUE(top->ListAncestors(vertex, ShapeType_Wire, wires));
  EXPECT_EQ(wires, std::vector<ShapeQv*>{wire});
  std::vector<ShapeQv*> none;
  // The result says whether the node was found below the face, not whether an ancestor was listed.
  // Here it is true while the list stays empty. For the face itself it is false, as it is not one
  // of its own parts.
  EXPECT_TRUE(top->ListAncestors(wire, ShapeType_Shell, none)) << "the wire lies in the face";
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(top->ListAncestors(top.face, ShapeType_Shell, none));
  // A default pair stands for "not found", so a missing edge needs no separate check before the
  // search.
  EXPECT_EQ(top->FindEdge(static_cast<const EdgeQv*>(nullptr)), NPair());
  EXPECT_EQ(top->IsEdgeReversed(nullptr), ETri_Undetermined);
}

TEST(FaceQv_Tree, RemovingAWireKeepsTheFacesReference) {
  Tree top(PlaneFaceAt(Box10x20x30(), 30));
  ASSERT_EQ(top->GetWireCount(), 1);
  WireQv* wire = top->GetWire(0);
  // Remembers the count instead of assuming a number, because the wire may be held by more than
  // the face's list.
  const long count = long(wire->GetRefCount());
  // Removes the wire from the list and from the OCCT face, but leaves the list's reference to the
  // caller. Whoever removes a wire this way has to release it.
  EXPECT_TRUE(top->RemoveSubShape(wire));
  EXPECT_EQ(top->GetWireCount(), 0);
  EXPECT_EQ(ShapeAdaptor::GetCount(top->Shape(), TopAbs_WIRE), 0) << "the OCCT wire left the face";
  EXPECT_EQ(long(wire->GetRefCount()), count) << "the removal gives back nothing";
  EXPECT_FALSE(top->RemoveSubShape(wire)) << "no longer listed";
  EXPECT_FALSE(top->RemoveWire(wire));

  // The wire goes back: the OCCT face holds it again, the node lists it with a new reference.
  EXPECT_TRUE(top->AddWire(wire));
  // Adding takes a fresh reference and does not reuse the one left over from the removal, so the
  // count is one higher than at the start.
  EXPECT_EQ(top->GetWireCount(), 1);
  EXPECT_EQ(ShapeAdaptor::GetCount(top->Shape(), TopAbs_WIRE), 1);
  EXPECT_EQ(long(wire->GetRefCount()), count + 1);
  EXPECT_FALSE(top->AddWire(wire)) << "already listed";
  // This call changes only the OCCT face and not the list: true takes the wire out and false puts
  // it back.
  top->UpdateWireShape(wire, true);
  EXPECT_EQ(ShapeAdaptor::GetCount(top->Shape(), TopAbs_WIRE), 0);
  top->UpdateWireShape(wire, false);
  EXPECT_EQ(ShapeAdaptor::GetCount(top->Shape(), TopAbs_WIRE), 1);
  EXPECT_TRUE(top->RemoveWire(wire));
  EXPECT_EQ(ShapeAdaptor::GetCount(top->Shape(), TopAbs_WIRE), 1) << "RemoveWire leaves the OCCT face";
  // Two references are left over: the one from the first removal, and the one that AddWire took
  // and RemoveWire did not give back. Both have to be released here.
  wire->Release();  // the references the two removals kept
  wire->Release();
}

TEST(FaceQv_Tree, APolygonInTheParameterPlaneOfAPlacedFace) {
  // On a cylinder: OCCT makes no p-curves of its own there, so those found are the face's.
  Node face(BareFace(Cylinder()).Moved(Translation(0, 0, 5)));
  PointArray2D square;
  // The points are parameters, not positions: u is an angle from 0 to 1 radian and v a height from
  // 0 to 2 on the surface.
  for (const auto& p : {Point2D(0, 0), Point2D(1, 0), Point2D(1, 2), Point2D(0, 2)}) square.Add(p);
  WireQv* wire = face->AddWire(square);
  ASSERT_NE(wire, nullptr);
  EXPECT_EQ(face->GetWireCount(), 1);
  EXPECT_EQ(wire->GetEdgeCount(), 4);
  EXPECT_EQ(wire->GetRefCount(), 1) << "the face holds the only reference";
  EXPECT_FALSE(BRep_Tool::NaturalRestriction(face->FaceOc()));
  // The p-curves are registered where the placed face finds them.
  int edges = 0;
  for (TopExp_Explorer ex(face->Shape(), TopAbs_EDGE); ex.More(); ex.Next(), ++edges) {
    double first = 0, last = 0;
    // The lookup goes through the placed face, so the surface's location is part of the key. A
    // p-curve stored without the shift of 5 would not be found.
    EXPECT_FALSE(BRep_Tool::CurveOnSurface(TopoDS::Edge(ex.Current()), face->FaceOc(), first, last).IsNull());
  }
  EXPECT_EQ(edges, 4);
  TopTools_IndexedMapOfShape vertices;
  TopExp::MapShapes(face->Shape(), TopAbs_VERTEX, vertices);
  // Neighbouring edges must share their corner. Four separate edges with two ends each would give
  // eight distinct vertices here.
  ASSERT_EQ(vertices.Extent(), 4);
  for (int i = 1; i <= vertices.Extent(); ++i) {
    const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(vertices(i)));
    EXPECT_NEAR(std::hypot(p.X(), p.Y()), 5.0, 1e-7) << "on the placed cylinder";
    // The height is v plus the shift: 0 + 5 = 5 and 2 + 5 = 7. The shift runs along the axis, so
    // the radius checked above stays 5.
    EXPECT_TRUE(std::fabs(p.Z() - 5) < 1e-7 || std::fabs(p.Z() - 7) < 1e-7) << p.Z();
  }
  EXPECT_TRUE(BRepCheck_Analyzer(face->Shape()).IsValid());

  PointArray2D none;
  // An array without points makes no wire and is answered with null, while two equal neighbours
  // would need an edge without length and raise.
  EXPECT_EQ(face->AddWire(none), nullptr);
  PointArray2D repeated;
  repeated.Add(0, 0);
  repeated.Add(0, 0);
  repeated.Add(1, 1);
  EXPECT_THROW(face->AddWire(repeated), Standard_ConstructionError);
  TopoDS_Wire again = wire->WireOc();
  EXPECT_EQ(face->AddWire(again), nullptr) << "already listed";
}

TEST(FaceQv_Tree, FromAWireAndNewWiresAndVertices) {
  const TopoDS_Face top = PlaneFaceAt(Box10x20x30(), 30);
  auto* node = new FaceQv;
  // The wire alone is given, and the node has to find the surface itself. The four edges lie in
  // one plane, which the type check below confirms.
  node->Init(TopoDS::Wire(TopExp_Explorer(top, TopAbs_WIRE).Current()));
  // From here on Tree owns the node. The declaration comes after Init because Init made the wires
  // and the shell that Tree's destructor takes apart.
  Tree face(node);
  EXPECT_EQ(face->GetWireCount(), 1);
  EXPECT_EQ(face->GetWire(0)->GetEdgeCount(), 4);
  EXPECT_TRUE(BRepAdaptor_Surface(face->FaceOc()).GetType() == GeomAbs_Plane);
  EXPECT_TRUE(face->IsUpToDate());

  // A vertex of the face's shell at a surface point.
  double uv[2];
  face->RatiosToParams(0.5, 0.5, uv);
  // The vertex belongs to the shell that the face works with, not to a wire. It is therefore
  // looked up in the shell below.
  VertexQv* vertex = face->CreateVertex(uv[0], uv[1]);
  ASSERT_NE(vertex, nullptr);
  SMat p;
  vertex->Get(p);
  ExpectNear(p, SMat(5, 10, 30), 1e-9);
  EXPECT_GE(face->GetAssemblyShell(false)->FindVertex(vertex), 0);

  // A new empty wire on a bare cylinder, which stops being its surface's natural restriction.
  Node cylinder(BareFace(Cylinder()));
  // The wire has no edges yet, but it is added to the OCCT face as well as to the list, so both
  // counts become 1.
  WireQv* wire = cylinder->CreateWire();
  ASSERT_NE(wire, nullptr);
  EXPECT_EQ(cylinder->GetWireCount(), 1);
  EXPECT_EQ(wire->GetFace(), cylinder.face);
  EXPECT_EQ(ShapeAdaptor::GetCount(cylinder->Shape(), TopAbs_WIRE), 1);
  EXPECT_FALSE(BRep_Tool::NaturalRestriction(cylinder->FaceOc()));
  Node none;
  EXPECT_EQ(none->CreateWire(), nullptr);
}

// ---- Seams -------------------------------------------------------------------------------------

TEST(FaceQv_Seams, ACylindersLateralFace) {
  const TopoDS_Face lateral = FaceOfType(BRepPrimAPI_MakeCylinder(5.0, 10.0).Shape(), GeomAbs_Cylinder);
  Tree face(lateral);
  // The seam is taken out of the wire nodes; the two circles are two wires, the OCCT face keeps
  // its seam.
  ASSERT_EQ(face->GetWireCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(face->GetWire(i)->GetEdgeCount(), 1);
    // Each circle starts and ends in the same vertex, so one edge is enough to close its wire.
    EXPECT_TRUE(face->GetWire(i)->GetEdge(0)->IsClosed());
  }
  EXPECT_NE(face->GetWire(0)->GetEdge(0), face->GetWire(1)->GetEdge(0));
  // Wire 1, edge 0. The total index counts the edges of the wires before it, which is 1, and adds
  // the edge's own position 0.
  NPair second(1, 0);
  EXPECT_EQ(face->GetTotalEdgeIndex(second), 1) << "after the one edge of wire 0";
  EXPECT_TRUE(face->Shape().IsSame(lateral));
  // The explorer visits an edge as often as it is used, so the seam counts twice although it is
  // one edge.
  EXPECT_EQ(ShapeAdaptor::GetCount(face->Shape(), TopAbs_EDGE), 4) << "two circles and the seam twice";
  EXPECT_EQ(face->GetWireIndexMap(), nullptr);
  theState.ClearErrors();
  EXPECT_TRUE(face->IsValid());
  EXPECT_TRUE(face->IsValidEx(true));
  EXPECT_EQ(theState.GetErrorCount(), 0);

  // A new placement reaches both wires: the one split off shares the OCCT wire.
  Frame moved;
  moved.SetOrigin(SMat(0, 0, 7));
  // There are two wire nodes but just one OCCT wire, so matching them by position would find
  // nothing for the second node.
  face->SetLocation(moved);
  const TopoDS_Shape placedWire = TopExp_Explorer(face->Shape(), TopAbs_WIRE).Current();
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(face->GetWire(i)->IsSame(placedWire)) << "wire " << i;
  EXPECT_TRUE(face->IsValid());
}

TEST(FaceQv_Seams, AFaceWithoutItsSeamGetsOne) {
  auto* node = new FaceQv;
  // The shape is attached without building wires, so that the Init call below does the work and
  // its result can be checked.
  node->AttachShape(CylinderFaceWithoutSeam());
  Tree face(node);
  // The result tells the caller that the OCCT face was replaced, so shapes copied from the node
  // earlier no longer match it.
  EXPECT_EQ(face->Init(nullptr), ShapeQv::InitShapeRebuilt);
  ASSERT_EQ(face->GetWireCount(), 2);
  int seams = 0;
  // Counts uses, not distinct edges: a seam has to appear forward and reversed to join the two
  // circles in one wire.
  for (TopExp_Explorer ex(face->Shape(), TopAbs_EDGE); ex.More(); ex.Next())
    if (BRep_Tool::IsClosed(TopoDS::Edge(ex.Current()), face->FaceOc())) ++seams;
  EXPECT_EQ(seams, 2) << "one seam edge, used twice";
  EXPECT_TRUE(BRepCheck_Analyzer(face->Shape()).IsValid());
  EXPECT_TRUE(face->IsValid());
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(ShapeAdaptor::IsChild(face->Shape(), face->GetWire(i)->GetEdge(0)->Shape()));
  // The face now has its seam, so a second Init must find nothing to add. Without this, each Init
  // would rebuild the shape again.
  EXPECT_EQ(face->Init(nullptr), ShapeQv::InitDone) << "nothing more to do";
}

TEST(FaceQv_Seams, AConeFaceGetsItsApexEdge) {
  auto* node = new FaceQv;
  node->AttachShape(ConeFaceBoundedByItsCircle());
  Tree face(node);
  EXPECT_EQ(face->Init(nullptr), ShapeQv::InitShapeRebuilt);
  EXPECT_TRUE(BRepCheck_Analyzer(face->Shape()).IsValid());
  int degenerated = 0;
  for (TopExp_Explorer ex(face->Shape(), TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
    // At the apex a full turn in U maps to one point. OCCT describes that stretch by an edge that
    // has a range and a p-curve but no length.
    if (!BRep_Tool::Degenerated(e)) continue;
    ++degenerated;
    TopoDS_Vertex first, last;
    TopExp::Vertices(e, first, last);
    EXPECT_TRUE(first.IsSame(last)) << "one vertex, used forward and reversed";
    EXPECT_NEAR(BRep_Tool::Pnt(first).Distance(gp_Pnt(0, 0, 10)), 0.0, 1e-9) << "at the apex";
    double from = 0, to = 0;
    BRep_Tool::Range(e, from, to);
    // The range has to cover the whole turn, 2 * pi, so that the wire closes in the parameter
    // plane.
    EXPECT_NEAR(to - from, 6.28318530717958, 1e-12);
  }
  EXPECT_EQ(degenerated, 1);
  ASSERT_EQ(face->GetWireCount(), 2) << "the circle and the apex";
  // The order counts: the wire with edges stays first, and the apex wire is added behind it.
  EXPECT_FALSE(face->GetWire(0)->IsApex());
  EXPECT_TRUE(face->GetWire(1)->IsApex());
  SMat apex;
  face->GetWire(1)->GetVertex(0)->Get(apex);
  ExpectNear(apex, SMat(0, 0, 10), 1e-9, "the apex wire's vertex");
  EXPECT_TRUE(face->IsValid());
}

TEST(FaceQv_Seams, NoSeamWhereTheWiresDoNotAllowOne) {
  // Three circles on a cylinder, and a patch of a cylinder that does not go round.
  const TopoDS_Face patch = BRepBuilderAPI_MakeFace(gp_Cylinder(gp::XOY(), 5.0), 1.0, 2.0, 1.0, 2.0).Face();
  for (const TopoDS_Face& shape : {CylinderFaceWithoutSeam({0, 5, 10}), patch}) {
    auto* node = new FaceQv;
    node->AttachShape(shape);
    // Tree still takes the face apart at the end, although nothing was rebuilt, because Init made
    // its wires and shell.
    Tree face(node);
    // One seam can join two circles, and three leave no such pairing. The patch spans only 1
    // radian, from u = 1 to u = 2, so it has no place where a seam could lie.
    EXPECT_EQ(face->Init(nullptr), ShapeQv::InitDone);
    // IsEqual also covers location and orientation, so even a rebuilt copy with the same geometry
    // would fail here.
    EXPECT_TRUE(face->Shape().IsEqual(shape)) << "nothing changed";
  }
}

TEST(FaceQv_Seams, SeamsTakenOutOfPrimitiveFaces) {
  // A wire left without edges leaves the face, which then maps its OCCT wires; a vertex that no
  // edge keeps at a singular point becomes an apex wire.
  struct Row {
    const char* name;
    TopoDS_Face face;
    int wires;
    bool apex;       // the last wire is an apex wire
    bool wireIndex;  // the face maps its OCCT wires
  };
  // The cone keeps its base circle and the hemisphere its equator, and each has one singular point
  // that becomes the apex wire. The full sphere has nothing but its seam and two poles, so no wire
  // is left.
  const Row rows[] = {
      {"cone", FaceOfType(BRepPrimAPI_MakeCone(5.0, 0.0, 10.0).Shape(), GeomAbs_Cone), 2, true, false},
      {"hemisphere", FaceOfType(BRepPrimAPI_MakeSphere(10.0, 0.0, kPi / 2).Shape(), GeomAbs_Sphere), 2, true, false},
      {"sphere", FaceOfType(BRepPrimAPI_MakeSphere(10.0).Shape(), GeomAbs_Sphere), 0, false, true},
  };
  for (const Row& r : rows) {
    Tree face(r.face);
    ASSERT_EQ(face->GetWireCount(), r.wires) << r.name;
    if (r.apex) {
      EXPECT_TRUE(face->GetWire(r.wires - 1)->IsApex()) << r.name;
      EXPECT_FALSE(face->GetWire(0)->IsApex()) << r.name;
    }
    ASSERT_EQ(face->GetWireIndexMap() != nullptr, r.wireIndex) << r.name;
    if (r.wireIndex) {
      // A map that exists but is empty differs from no map at all. It says that the OCCT face has
      // a wire for which no node is listed, so positions in the two lists must not be matched.
      EXPECT_TRUE(face->GetWireIndexMap()->empty()) << "no listed wire stands for the OCCT one";
    }
    EXPECT_TRUE(face->Shape().IsEqual(r.face)) << r.name << ": the OCCT face keeps its seam";
    theState.ClearErrors();
    EXPECT_TRUE(face->IsValid()) << r.name;
    EXPECT_EQ(Errors(), std::vector<std::string>()) << r.name;

    // A new placement reaches the face whatever its wires.
    Frame moved;
    moved.SetOrigin(SMat(0, 0, 7));
    face->SetLocation(moved);
    // For the sphere this cannot go through a wire node, since there is none, so the face must
    // take the placement itself.
    EXPECT_FALSE(face->Shape().Location().IsIdentity()) << r.name;
    EXPECT_TRUE(face->IsValid()) << r.name;
    if (r.apex) {
      TopTools_IndexedMapOfShape vertices;
      TopExp::MapShapes(face->Shape(), TopAbs_VERTEX, vertices);
      // The vertex of the apex wire belongs to the OCCT face and must be the placed one. Contains
      // compares the location too, so a vertex left at the old place would not be found.
      EXPECT_TRUE(vertices.Contains(face->GetWire(r.wires - 1)->GetVertex(0)->Shape()))
          << r.name << ": the apex, placed";
    }
  }
}

TEST(FaceQv_Seams, FacesOfFilesAreValidAsOcctFindsThem) {
  // Whole spheres (bearing balls) keep no wire once their seam is out; a sphere face of Ball.brep
  // bounded by five edges runs through both poles, so its seams leave two vertices without edges.
  for (const char* name : {"occ/Axis_of_bearing.brep", "occ/Ball.brep", "occ/bottle.brep"}) {
    const TopoDS_Shape shape = qvtest::DataShape(name);
    ASSERT_FALSE(shape.IsNull()) << name;
    qvtest::Held<> root(ShapeQv::Create(shape, nullptr, nullptr));
    std::vector<ShapeQv*> faces;
    root->ListSubShapes(ShapeType_Face, faces);
    for (ShapeQv* node : faces) {
      const auto* face = static_cast<FaceQv*>(node);
      for (const WireQv* w : face->GetWires()) {
        // An apex wire consists of a vertex without edges, so the rule checked below does not hold
        // for it.
        if (w->IsApex()) continue;
        for (const VertexQv* v : w->GetVertices()) {
          // Taking seams out removes edges, and a vertex that only they used must leave the wire's
          // list with them.
          const bool onAnEdge = std::any_of(w->GetEdges().begin(), w->GetEdges().end(),
                                            [v](const EdgeQv* e) { return e->FindVertex(v) >= 0; });
          EXPECT_TRUE(onAnEdge) << name << ": a wire lists a vertex that none of its edges has";
        }
      }
      theState.ClearErrors();
      // The expected value is OCCT's verdict and not simply true. A file may hold a face that OCCT
      // rejects, and then the node has to reject it as well.
      EXPECT_EQ(face->IsValidEx(true), BRepCheck_Analyzer(face->Shape()).IsValid())
          << name << ": " << ::testing::PrintToString(Errors());
    }
  }
}

TEST(FaceQv_DataFiles, APlacementMovesEveryNodeOfTheTree) {
  // Every face, wire, edge and vertex node of a placed tree (apex wires with their vertex) holds
  // the shape it held, moved by the placement: split wires, apex wires and wires that use one
  // edge twice in two places (files that instance their geometry) included.
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(1, 2, 3));
  Frame moved;
  moved.SetOrigin(SMat(1, 2, 3));
  for (const qvtest::DataFile& file : qvtest::ReadableDataFiles(true)) {
    if (!file.shape.Location().IsIdentity()) continue;  // a placement replaces the root's own
    SCOPED_TRACE(file.name);
    qvtest::Held<> root(ShapeQv::Create(file.shape, nullptr, nullptr));
    std::vector<ShapeQv*> nodes;
    root->ListSubShapes(ShapeType_All, nodes);
    // The loop runs over a copy because it appends to nodes, which could move the vector's storage
    // and end the validity of its iterators. The vertices of apex wires are added by hand to take
    // part in the comparison.
    for (ShapeQv* n : std::vector<ShapeQv*>(nodes))
      if (auto* w = dynamic_cast<WireQv*>(n))
        if (w->IsApex()) nodes.push_back(w->GetVertex(0));
    std::vector<TopoDS_Shape> before;
    // The shapes are copied before the placement. Keeping only the nodes would compare each shape
    // with itself afterwards.
    for (const ShapeQv* n : nodes) before.push_back(n->Shape());
    root->SetLocation(moved);
    int wrong = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
      const TopoDS_Shape& now = nodes[i]->Shape();
      // The shift is multiplied from the left, so it acts after the location the part already had
      // inside the tree.
      const gp_Trsf want = shift * before[i].Location().Transformation();
      const gp_Trsf got = now.Location().Transformation();
      // The placement may change only the location. Another TShape means that the node was given
      // the shape of some other part, even if that part lies in the same place.
      bool same = now.TShape() == before[i].TShape();
      // A gp_Trsf has three rows and four columns, numbered from 1, with the translation in column
      // 4.
      for (int r = 1; r <= 3 && same; ++r)
        for (int c = 1; c <= 4 && same; ++c) same = std::fabs(want.Value(r, c) - got.Value(r, c)) < 1e-9;
      // Bad nodes are counted and reported once for each file, since a single mistake in a large
      // tree could otherwise print thousands of failures.
      wrong += same ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0) << "of " << nodes.size() << " nodes";
  }
}

TEST(FaceQv_Seams, WiresOfTheNaturalSeamLeaveTheFace) {
  // A natural restriction of a cylinder bounded by two separate copies of its seam line.
  const Handle(Geom_Surface) surface = Cylinder();
  BRep_Builder b;
  TopoDS_Face face;
  b.MakeFace(face, surface, 1e-7);
  // The parameters 0 and 2 * pi give the same line in space, x = 5 and y = 0. Each pass makes its
  // own edge, so the two wires share neither edges nor vertices.
  for (const double u : {0.0, 2 * kPi}) {
    TopoDS_Edge line =
        BRepBuilderAPI_MakeEdge(new Geom2d_Line(gp_Pnt2d(u, 0), gp_Dir2d(0, 1)), surface, 0.0, 10.0).Edge();
    BRepLib::BuildCurves3d(line);
    TopoDS_Wire w;
    b.MakeWire(w);
    b.Add(w, line);
    b.Add(face, w);
  }
  // The removal applies only to a face that is marked as the natural restriction of a closed
  // surface. The box face further down is not one, and its wire stays.
  b.NaturalRestriction(face, true);
  Tree node(face);
  ASSERT_EQ(node->GetWireCount(), 2);
  WireQv* wires[2] = {node->GetWire(0), node->GetWire(1)};
  // The extra references keep the wires alive after the face drops them, so that their counts can
  // be read.
  for (WireQv* w : wires) w->AddRef();
  EXPECT_TRUE(node->RemoveNaturalSeamWires());
  EXPECT_EQ(node->GetWireCount(), 0);
  for (WireQv* w : wires) {
    // Only the test's reference is left. This differs from RemoveSubShape, which leaves the list's
    // reference to the caller.
    EXPECT_EQ(w->GetRefCount(), 1) << "the face gave its reference back";
    w->Release();
  }
  EXPECT_FALSE(node->RemoveNaturalSeamWires()) << "nothing left to remove";

  Tree top(PlaneFaceAt(Box10x20x30(), 30));
  EXPECT_FALSE(top->RemoveNaturalSeamWires()) << "not a natural restriction of a closed surface";
  Node none;
  EXPECT_FALSE(none->RemoveNaturalSeamWires());
}

TEST(FaceQv_Validity, TheFirstFailingWireIsNamed) {
  // An open wire of three sides of a square.
  BRepBuilderAPI_MakePolygon three(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0));
  const TopoDS_Face plane = BareFace(Plane());
  // Copying a TopoDS_Face copies the handle and not the geometry, so the wire added next goes into
  // the TShape that both variables share. Only open is used from there on.
  TopoDS_Face open = plane;
  BRep_Builder().Add(open, three.Wire());
  BRep_Builder().NaturalRestriction(open, false);

  struct Row {
    const char* name;
    TopoDS_Face face;
    // The damage is done after the tree is built, so that the check meets a state that building
    // the tree would not produce. The open wire is already faulty in the shape and needs no
    // change.
    std::function<void(FaceQv*)> spoil;
    const char* message;
  };
  const Row rows[] = {
      {"null wire", PlaneFaceAt(Box10x20x30(), 30), [](FaceQv* f) { f->GetWire(0)->DetachShape(); },
       "Null shape in wire 0"},
      {"wire left the face", PlaneFaceAt(Box10x20x30(), 30), [](FaceQv* f) { f->UpdateWireShape(f->GetWire(0), true); },
       "Cant find shape of wire 0"},
      {"open wire", open, [](FaceQv*) {}, "non-closed wire 0"},
      {"empty wire", BareFace(Plane()), [](FaceQv* f) { f->CreateWire(); }, "Empty wire 0"},
      {"moved vertex", PlaneFaceAt(Box10x20x30(), 30),
       [](FaceQv* f) {
         // The vertex is moved away from the corner while the edges keep their curves, so their
         // ends no longer meet it. The wire still has its nodes, its shape and its place in the
         // face.
         BRep_Builder().UpdateVertex(f->GetWire(0)->GetVertex(0)->VertexOc(), gp_Pnt(-5, -5, 30), 1e-7);
       },
       "Invalid wire 0"},
  };
  for (const Row& r : rows) {
    Tree face(r.face);
    r.spoil(face.face);
    theState.ClearErrors();
    EXPECT_FALSE(face->IsValid()) << r.name;
    const std::vector<std::string> errors = Errors();
    ASSERT_FALSE(errors.empty()) << r.name;
    // Only the last message is compared. A check further down may report its own reason first, and
    // the face then adds the line that names the wire.
    EXPECT_EQ(errors.back(), qvtest::Message(r.message, "Face", face.face)) << r.name;
  }
}

TEST(FaceQv_Tree, GeometricSameness) {
  const TopoDS_Shape box = Box10x20x30();
  const TopoDS_Face top = PlaneFaceAt(box, 30);
  // Two separate trees are built over one OCCT face, so a and b differ as nodes and agree as
  // shapes. The third face is lifted by 1e-9, far less than the tolerance of 1e-6 used for it.
  Tree a(top), b(top), moved(top.Moved(Translation(0, 0, 1e-9))), bottom(PlaneFaceAt(box, 0));
  Node bare(top), bare2(PlaneFaceAt(box, 0));
  // With a tolerance of 0 only identity can succeed: the same node here, and the same OCCT face in
  // the next check.
  EXPECT_TRUE(a->IsSameGeometricaly(a.face, 0.0));
  EXPECT_TRUE(a->IsSameGeometricaly(b.face, 0.0)) << "the same OCCT face";
  EXPECT_TRUE(a->IsSameGeometricaly(moved.face, 1e-6)) << "wire by wire within the tolerance";
  EXPECT_FALSE(a->IsSameGeometricaly(bottom.face, 1e-6));
  EXPECT_FALSE(a->IsSameGeometricaly(bare2.face, 1e-6)) << "the wire counts differ";
  // The comparison works on the listed wires. Two nodes without wires are the same for it,
  // although their faces lie 30 apart.
  EXPECT_TRUE(bare->IsSameGeometricaly(bare2.face, 1e-6)) << "two faces without wires";
  EXPECT_FALSE(a->IsSameGeometricaly(nullptr, 1e-6));
  EXPECT_FALSE(a->IsSameGeometricaly(a->GetWire(0), 1e-6)) << "not a face";
}

TEST(FaceQv_Tree, AnOffsetFaceJoinsACompound) {
  Tree square(PlaneFaceAt(Box10x20x30(), 30));
  auto* out = static_cast<CompoundQv*>(ShapeQv::CreateShape(ShapeType_Compound));
  EXPECT_TRUE(square->CreateOffset(2.0, out));
  ASSERT_EQ(out->GetShapeCount(), 1);
  auto* offset = dynamic_cast<FaceQv*>(out->GetFirstShape());
  ASSERT_NE(offset, nullptr);
  SMat p;
  double uv[2];
  offset->RatiosToParams(0.5, 0.5, uv);
  offset->GetPoint(uv[0], uv[1], p);
  // The top face lies at z = 30 and its normal points up, so an offset of 2 leads to z = 32. A
  // wrong sign would give 28.
  ExpectNear(p, SMat(5, 10, 32), 1e-7, "two above the top face");
  EXPECT_EQ(offset->GetRefCount(), 2) << "the compound's, and its own shell's (kept)";
  // Without a compound there is nothing to receive the new face, and the call fails without
  // raising.
  EXPECT_FALSE(square->CreateOffset(2.0, nullptr));
  // The offset face and its own shell hold each other: let go of both.
  offset->GetAssemblyShell(false)->Clear();
  out->Release();
}

TEST(FaceQv_Tree, EveryWirePastTheOcctWiresTakesTheLastOne) {
  // Four listed wires, a placed face of one OCCT wire: all four take that wire. (The new wires go
  // into the face's own TShape, so the one-wire face is a copy made before.)
  const TopoDS_Face top = PlaneFaceAt(Box10x20x30(), 30);
  const TopoDS_Shape placed = BRepBuilderAPI_Copy(top).Shape().Moved(Translation(0, 0, 3));
  Tree face(top);
  // Each call adds an empty wire to the node and to the OCCT face, which makes four listed wires
  // against the one in the copy.
  for (int i = 0; i < 3; ++i) ASSERT_NE(face->CreateWire(), nullptr);
  ASSERT_EQ(face->GetWireCount(), 4);
  ASSERT_EQ(ShapeAdaptor::GetCount(placed, TopAbs_WIRE), 1);
  face->CopyAttributes(placed);
  // The node takes over the shape as it was given, with its location, even though the copy does
  // not share its TShape.
  EXPECT_TRUE(face->Shape().IsEqual(placed));
  const TopoDS_Shape wire = TopExp_Explorer(placed, TopAbs_WIRE).Current();
  // Wire 0 takes OCCT wire 0. Wires 1 to 3 have no counterpart of their own and fall back to the
  // last one, which is wire 0 again.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(face->GetWire(i)->IsSame(wire)) << "wire " << i;
}

TEST(FaceQv_Tree, AWireSplitOffAtItsSeamTakesTheWireItCameFrom) {
  // The side of a cylinder with a hole drilled into it: two OCCT wires, the outer one (its two
  // circles joined by the seam) listed as two wires. A new placement must give each wire node the
  // placed OCCT wire it stands for, and each edge node its placed edge.
  const TopoDS_Shape drilled =
      BRepAlgoAPI_Cut(BRepPrimAPI_MakeCylinder(5, 10).Shape(),
                      BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 5), gp::DY()), 1, 10).Shape())
          .Shape();
  // The wall of the hole is a cylinder too, so the first cylindrical face is not certain to be the
  // outer one. The count of two OCCT wires checks that the right face was taken.
  Tree face(FaceOfType(drilled, GeomAbs_Cylinder));
  ASSERT_EQ(ShapeAdaptor::GetCount(face->Shape(), TopAbs_WIRE), 2);
  // Three wires are listed: one circle, the outline of the hole, and the other circle, which was
  // split off and put at the end. Matching by position would give the third node no wire, so the
  // split link has to lead it to the first.
  ASSERT_EQ(face->GetWireCount(), 3);
  const WireSplitLink* link = face->GetWire(2)->GetSplitLink();
  ASSERT_TRUE(link && link->from == face->GetWire(0)) << "the last wire is split off the first";

  std::vector<TopoDS_Shape> before;  // the wires' and edges' shapes, wire by wire
  for (const WireQv* w : face->GetWires()) {
    before.push_back(w->Shape());
    for (const EdgeQv* e : w->GetEdges()) before.push_back(e->Shape());
  }

  Frame moved;
  moved.SetOrigin(SMat(1, 2, 3));
  face->SetLocation(moved);
  TopTools_IndexedMapOfShape placed;
  TopExp::MapShapes(face->Shape(), placed);
  // This index walks through the saved shapes in the order they were stored, each wire followed by
  // its edges. It is right only as long as the placement leaves the node lists unchanged.
  size_t k = 0;
  for (const WireQv* w : face->GetWires()) {
    const std::string what = "wire " + std::to_string(face->FindWire(w));
    // IsPartner means the same TShape, and IsSame adds the same location. One holding without the
    // other says that the shape was kept and only its place changed.
    EXPECT_TRUE(w->IsPartner(before[k]) && !w->IsSame(before[k])) << what << " holds its wire, placed";
    // A right TShape is not enough: the map holds the parts as the placed face has them, so a part
    // with a doubled or missing shift would not be found.
    EXPECT_TRUE(placed.Contains(w->Shape())) << what;
    ++k;
    for (const EdgeQv* e : w->GetEdges()) {
      EXPECT_TRUE(e->IsPartner(before[k]) && !e->IsSame(before[k]))
          << "an edge of " << what << " holds its edge, placed";
      EXPECT_TRUE(placed.Contains(e->Shape())) << "an edge of " << what;
      ++k;
    }
  }
}

TEST(FaceQv_Tree, AWireWithAShellOfItsOwnJoinsTheFacesShell) {
  const TopoDS_Wire square =
      BRepBuilderAPI_MakePolygon(gp_Pnt(1, 1, 0), gp_Pnt(2, 1, 0), gp_Pnt(2, 2, 0), gp_Pnt(1, 2, 0), true).Wire();
  auto* wire = static_cast<WireQv*>(ShapeQv::Create(square, nullptr, nullptr));
  ASSERT_TRUE(wire->OwnsAssembly());
  // A wire made by itself works with a shell of its own, which holds its four edges. The pointer
  // is kept to find out later whether that shell still exists.
  ShellQv* own = wire->GetAssemblyShell(false);
  ASSERT_EQ(own->GetEdges().size(), 4u);

  Node face(BareFace(Plane()));
  EXPECT_TRUE(face->AddWire(wire));
  EXPECT_EQ(ShapeAdaptor::GetCount(face->Shape(), TopAbs_WIRE), 1) << "the OCCT wire joined the OCCT face";
  EXPECT_FALSE(BRep_Tool::NaturalRestriction(face->FaceOc()));
  EXPECT_EQ(wire->GetFace(), face.face);
  ShellQv* shell = face->GetAssemblyShell(false);
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(wire->GetAssemblyShell(false), shell);
  // The pointer is only handed to IsLive and not followed, since the shell it named is gone by
  // now.
  EXPECT_FALSE(RefObj::IsLive(own)) << "the wire's own shell is given back";
  EXPECT_EQ(shell->GetEdges().size(), 4u);
  EXPECT_EQ(shell->GetVertices().size(), 4u);
  for (EdgeQv* e : wire->GetEdges()) EXPECT_GE(shell->FindEdge(e), 0);
  // One reference is the test's, from Create, and the other was taken by the face's list.
  EXPECT_EQ(wire->GetRefCount(), 2);
  // The node stays alive through the face's reference, so it can still be passed in the next line.
  wire->Release();
  EXPECT_FALSE(face->AddWire(wire)) << "already listed";
}

TEST(FaceQv_Tree, CopyingFromAFaceThatMapsAWireTheCopyLacks) {
  // A band of a cylinder with a third wire that is only its seam, used both ways: that wire keeps
  // no edge and leaves the list, and the face maps its two OCCT circles to their wires.
  TopoDS_Face band = CylinderFaceWithoutSeam();
  BRep_Builder b;
  TopoDS_Edge seam;
  b.MakeEdge(seam, new Geom_Line(gp_Pnt(5, 0, 0), gp::DZ()), 1e-7);
  // One edge gets two p-curves, at u = 2 * pi and at u = 0, because both sides of the cut stand
  // for the same line in space. This is how OCCT marks an edge as a seam.
  b.UpdateEdge(seam, new Geom2d_Line(gp_Pnt2d(2 * kPi, 0), gp_Dir2d(0, 1)),
               new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), Cylinder(), TopLoc_Location(), 1e-7);
  b.Range(seam, 0, 10);
  // The ends are added by hand because MakeEdge with a curve sets no vertices. The forward one
  // starts the range at 0 and the reversed one ends it at 10.
  b.Add(seam, BRepBuilderAPI_MakeVertex(gp_Pnt(5, 0, 0)).Vertex().Oriented(TopAbs_FORWARD));
  b.Add(seam, BRepBuilderAPI_MakeVertex(gp_Pnt(5, 0, 10)).Vertex().Oriented(TopAbs_REVERSED));
  TopoDS_Wire twice;
  b.MakeWire(twice);
  b.Add(twice, seam);
  // Going up the seam and back down closes the wire, but it encloses nothing.
  b.Add(twice, seam.Reversed());
  b.Add(band, twice);
  Tree other(band);
  ASSERT_EQ(other->GetWireCount(), 2);
  ASSERT_NE(other->GetWireIndexMap(), nullptr);
  // The map has one entry for each of the two circles. The OCCT face has a third wire, the bare
  // seam, which has no entry.
  EXPECT_EQ(other->GetWireIndexMap()->size(), 2u);

  // A copy listing one wire cannot name the other face's second wire.
  Tree one(PlaneFaceAt(Box10x20x30(), 30));
  // Written out instead of using EXPECT_THROW, because the text of the exception is checked as
  // well as its type.
  try {
    // The other face's map names two wires and this copy lists one, so the second has no
    // counterpart and the lookup raises instead of skipping it.
    one->CopyOcShapes(other.face);
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid map<K, T> key");
  }
}
