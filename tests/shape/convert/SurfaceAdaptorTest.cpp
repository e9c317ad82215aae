/*
 * Checks the static helpers of SurfaceAdaptor against Open CASCADE surfaces whose type, points,
 * normals and bounds can be worked out by hand. Small builders make a sphere, a flat B-spline or
 * the surface of a shape's first face; the tests hand such handles to the helpers and compare what
 * comes back, mostly through output arguments, with closed-form values. A null surface handle is
 * an ordinary input here, with its own expected answer in several tests. One test reads a BREP
 * file below QV_OCCT_DATA_DIR and stops at once if that cannot be read.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeSegment.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include "host/bounds/Sphere.h"
#include "host/linalg/PointArray.h"
#include "host/linalg/SMat.h"
#include "host/meshcore/Mesh.h"
#include "host/meshcore/Vertex.h"
#include "host/planar/Range2D.h"
#include "shape/convert/SurfaceAdaptor.h"

using QV::PointArray;
using QV::Range2D;
using QV::SMat;
using QV::SurfaceAdaptor;

namespace {

const double kPi = std::acos(-1.0);

// The main axis is Z, so U is the longitude (0 to 2 pi) and V the latitude (-pi/2 to pi/2). With r
// = 2 at the origin, (u, v) = (0, 0) is the point (2, 0, 0) and (0, pi/2) is the pole (0, 0, 2).
Handle(Geom_Surface) Sphere(double r, const gp_Pnt& centre = gp_Pnt(0, 0, 0)) {
  return new Geom_SphericalSurface(gp_Ax3(centre, gp::DZ()), r);
}

// The surface of the first face of a shape.
Handle(Geom_Surface) FirstFaceSurface(const TopoDS_Shape& shape) {
  // The shape must hold at least one face, as More() is not asked before Current(). For a cylinder
  // or a cone the curved side is visited before the planar caps, and the expected types below
  // depend on that order.
  TopExp_Explorer ex(shape, TopAbs_FACE);
  return BRep_Tool::Surface(TopoDS::Face(ex.Current()));
}

// A patch of degree 1 by 1 where the point at (u, v) is simply (u, v, 0). The multiplicity 2 is
// the degree plus one, so the surface reaches its corner poles, and 2 + 2 - 1 - 1 gives the two
// poles per direction that the constructor insists on.
Handle(Geom_BSplineSurface) FlatBSpline() {
  TColgp_Array2OfPnt poles(1, 2, 1, 2);
  poles(1, 1) = gp_Pnt(0, 0, 0);
  poles(1, 2) = gp_Pnt(0, 1, 0);
  poles(2, 1) = gp_Pnt(1, 0, 0);
  poles(2, 2) = gp_Pnt(1, 1, 0);
  TColStd_Array1OfReal knots(1, 2);
  knots(1) = 0;
  knots(2) = 1;
  TColStd_Array1OfInteger mults(1, 2);
  mults(1) = mults(2) = 2;
  return new Geom_BSplineSurface(poles, knots, knots, mults, mults, 1, 1);
}

}  // namespace

// The expected values are the bare numbers behind the enumerators, so renumbering the enum fails
// here even if the classification itself still works.
TEST(SurfaceAdaptor, SurfaceTypeOfPrimitiveFaces) {
  struct Case {
    const char* name;
    TopoDS_Shape shape;
    int expected;
  } cases[] = {
      {"sphere", BRepPrimAPI_MakeSphere(10.0).Shape(), 6},
      {"cylinder", BRepPrimAPI_MakeCylinder(2.0, 5.0).Shape(), 4},
      {"cone", BRepPrimAPI_MakeCone(3.0, 1.0, 4.0).Shape(), 5},
      {"torus", BRepPrimAPI_MakeTorus(5.0, 1.0).Shape(), 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(int(SurfaceAdaptor::GetSurfaceType(FirstFaceSurface(c.shape))), c.expected) << c.name;
}

TEST(SurfaceAdaptor, SurfaceTypeOfOtherClasses) {
  const Handle(Geom_Surface) plane = new Geom_Plane(gp::XOY());
  TColgp_Array2OfPnt bezierPoles(1, 2, 1, 2);
  bezierPoles(1, 1) = gp_Pnt(0, 0, 0);
  bezierPoles(1, 2) = gp_Pnt(0, 1, 0);
  bezierPoles(2, 1) = gp_Pnt(1, 0, 0);
  bezierPoles(2, 2) = gp_Pnt(1, 1, 1);
  // A line parallel to Z gives a cylinder when revolved about Z and a plane when extruded along X.
  // The table still expects revolution and extrusion: the answer goes by the class of the surface,
  // not by its shape. In the same way the trimmed and the offset surface are not looked through to
  // the plane they are built on.
  const Handle(Geom_Curve) line = new Geom_Line(gp_Pnt(1, 0, 0), gp::DZ());
  struct Case {
    const char* name;
    Handle(Geom_Surface) surface;
    ESurfaceType_QV expected;
  } cases[] = {
      {"null", Handle(Geom_Surface)(), ESurfaceType_Unknown},
      {"B-spline (tested before Bezier)", FlatBSpline(), ESurfaceType_BSpline},
      {"Bezier", new Geom_BezierSurface(bezierPoles), ESurfaceType_Bezier},
      {"plane", plane, ESurfaceType_Plane},
      {"trimmed", new Geom_RectangularTrimmedSurface(plane, 0.0, 1.0, 0.0, 1.0), ESurfaceType_RectangularTrimmed},
      {"revolution", new Geom_SurfaceOfRevolution(line, gp::OZ()), ESurfaceType_Revolution},
      {"extrusion", new Geom_SurfaceOfLinearExtrusion(line, gp::DX()), ESurfaceType_LinearExtrusion},
      {"offset", new Geom_OffsetSurface(plane, 2.0), ESurfaceType_Offset},
  };
  for (const Case& c : cases) EXPECT_EQ(SurfaceAdaptor::GetSurfaceType(c.surface), c.expected) << c.name;
}

TEST(SurfaceAdaptor, SurfaceTypeOfEveryFaceOfARealFile) {
  TopoDS_Shape shape;
  BRep_Builder builder;
  ASSERT_TRUE(BRepTools::Read(shape, (std::string(QV_OCCT_DATA_DIR) + "/occ/Motor-c.brep").c_str(), builder));
  int faces = 0;
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next(), ++faces) {
    const Handle(Geom_Surface) s = BRep_Tool::Surface(TopoDS::Face(ex.Current()));
    EXPECT_NE(SurfaceAdaptor::GetSurfaceType(s), ESurfaceType_Unknown) << s->DynamicType()->Name();
  }
  // Without this a file with no faces would pass, since the loop would have checked nothing.
  EXPECT_GT(faces, 0);
}

TEST(SurfaceAdaptor, SampleGridRunsOverTheBoundsWithUOuter) {
  const Handle(Geom_Surface) patch =
      new Geom_RectangularTrimmedSurface(new Geom_Plane(gp::XOY()), 0.0, 10.0, 0.0, 20.0);
  PointArray grid;
  SurfaceAdaptor::SampleGrid(patch, 10, 10, grid);
  // The two counts are steps, not points: 10 steps per direction give 11 x 11 = 121 points. A step
  // is 10 / 10 = 1 in U and 20 / 10 = 2 in V, and the point of U step i and V step j sits at index
  // 11 * i + j.
  ASSERT_EQ(grid.GetSize(), 121);
  EXPECT_TRUE(SMat::IsSame(grid[0], SMat(0, 0, 0), 1e-12));
  EXPECT_TRUE(SMat::IsSame(grid[1], SMat(0, 2, 0), 1e-12));   // V runs inside
  EXPECT_TRUE(SMat::IsSame(grid[11], SMat(1, 0, 0), 1e-12));  // the next U row
  EXPECT_TRUE(SMat::IsSame(grid[120], SMat(10, 20, 0), 1e-12));

  PointArray none;
  SurfaceAdaptor::SampleGrid(patch, -1, 10, none);
  SurfaceAdaptor::SampleGrid(Handle(Geom_Surface)(), 10, 10, none);
  // Both refused calls share one array, so a point added by either the negative count or the null
  // surface would show up here.
  EXPECT_EQ(none.GetSize(), 0);
}

TEST(SurfaceAdaptor, AnUnboundedSurfaceIsSampledOverLimitedBounds) {
  // A plane from -10 to 10 in U and V, a cylinder unbounded upwards from z = 1 to 10 (each
  // unlimited bound becomes -10 or 10); the bounding sphere of the plane is finite.
  const struct {
    const char* name;
    Handle(Geom_Surface) surface;
    SMat first, last;
  } cases[] = {
      {"plane", new Geom_Plane(gp::XOY()), SMat(-10, -10, 0), SMat(10, 10, 0)},
      {"cylinder above z = 1",
       new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp::XOY(), 2.0), 1.0, 2e100, false),
       SMat(2, 0, 1), SMat(2, 0, 10)},
  };
  for (const auto& c : cases) {
    PointArray grid;
    SurfaceAdaptor::SampleGrid(c.surface, 10, 10, grid);
    ASSERT_EQ(grid.GetSize(), 121) << c.name;
    // The cylinder patch keeps its real lower bound 1 in V; the upper one, 2e100, is the value
    // OCCT uses for infinity and becomes 10. U still runs the full turn from 0 to 2 pi, so the
    // first and the last point both lie at angle 0 and differ in z alone.
    EXPECT_TRUE(SMat::IsSame(grid[0], c.first, 1e-9)) << c.name;
    EXPECT_TRUE(SMat::IsSame(grid[120], c.last, 1e-9)) << c.name;
  }
  QV::Sphere sphere;
  SurfaceAdaptor::GetBoundingSphere(cases[0].surface, sphere);
  EXPECT_NEAR(sphere.centre.Length(), 0.0, 1e-9);
  // The sampled square runs from -10 to 10 both ways, so its corners lie sqrt(100 + 100), about
  // 14.14, from the centre.
  EXPECT_NEAR(sphere.radius, 10 * std::sqrt(2.0), 1e-9);
}

TEST(SurfaceAdaptor, BoundingSphereEnclosesTheGrid) {
  const Handle(Geom_Surface) torus = new Geom_ToroidalSurface(gp_Ax3(gp_Pnt(1, 2, 3), gp::DZ()), 5.0, 1.0);
  QV::Sphere sphere;
  SurfaceAdaptor::GetBoundingSphere(torus, sphere);
  PointArray grid;
  SurfaceAdaptor::SampleGrid(torus, 10, 10, grid);
  for (int i = 0; i < grid.GetSize(); ++i) EXPECT_LE(sphere.centre.Dist(grid[i]), sphere.radius + 1e-12) << i;
  // The centre need not be exact: anything within 1 of the torus's own centre passes.
  EXPECT_NEAR(sphere.centre.Dist(SMat(1, 2, 3)), 0.0, 1.0);
  // With 10 steps round the turn, grid points 0 (u = 0) and 55 (u = pi) lie opposite each other on
  // the outer equator, whose radius is 5 + 1. They are 12 apart, so no sphere that holds both can
  // have a radius below 6.
  EXPECT_GE(sphere.radius, 6.0 - 1e-9);
}

TEST(SurfaceAdaptor, ProjectionAndDistance) {
  const Handle(Geom_Surface) sphere = Sphere(2.0);
  gp_Pnt foot;
  double uv[2] = {-1, -1};
  ASSERT_TRUE(SurfaceAdaptor::ProjectPoint(sphere, SMat(5, 0, 0), &foot, uv));
  EXPECT_NEAR(foot.Distance(gp_Pnt(2, 0, 0)), 0.0, 1e-7);
  // The parameters are checked by evaluating the surface, not by their values: on the seam u = 0
  // and u = 2 pi name the same point and either would be right.
  EXPECT_NEAR(sphere->Value(uv[0], uv[1]).Distance(foot), 0.0, 1e-7);

  double f[3] = {0, 0, 0};
  // The point lies 4 from the centre of a sphere of radius 2, so the distance is 2 and the foot is
  // (0, 2, 0). The parameter output may be null, and in the call after this one the foot may be as
  // well.
  EXPECT_NEAR(SurfaceAdaptor::GetPointDistance(sphere, SMat(0, 4, 0), f, nullptr), 2.0, 1e-7);
  EXPECT_NEAR(f[1], 2.0, 1e-7);
  EXPECT_TRUE(SurfaceAdaptor::ProjectPoint(sphere, SMat(0, 3, 0), nullptr, nullptr));
  EXPECT_FALSE(SurfaceAdaptor::ProjectPoint(Handle(Geom_Surface)(), SMat(0, 3, 0), nullptr, nullptr));
  // A null surface answers -1, which no real distance can be, so callers can tell the two apart.
  EXPECT_EQ(SurfaceAdaptor::GetPointDistance(Handle(Geom_Surface)(), SMat(0, 3, 0), f, uv), -1.0);
}

TEST(SurfaceAdaptor, ProjectCurveAndIsoCurves) {
  const Handle(Geom_Surface) plane = new Geom_Plane(gp::XOY());
  // The raw pointer is safe to take from the temporary maker because OCCT counts references inside
  // the object: the new handle holds its own reference before the maker goes away at the end of
  // the statement.
  const Handle(Geom_Curve) segment = GC_MakeSegment(gp_Pnt(0, 0, 5), gp_Pnt(3, 4, 7)).Value().get();
  Handle(Geom_Curve) projected;
  SurfaceAdaptor::ProjectCurve(projected, plane, segment);
  ASSERT_FALSE(projected.IsNull());
  EXPECT_NEAR(projected->Value(projected->FirstParameter()).Distance(gp_Pnt(0, 0, 0)), 0.0, 1e-9);
  // Projecting onto z = 0 drops the height, so the end (3, 4, 7) lands on (3, 4, 0), and the
  // direction of the segment is kept.
  EXPECT_NEAR(projected->Value(projected->LastParameter()).Distance(gp_Pnt(3, 4, 0)), 0.0, 1e-9);

  const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 2.0);
  Handle(Geom_Curve) iso;
  SurfaceAdaptor::GetIsoCurve(iso, cylinder, true, kPi / 2);  // a ruling line at u = pi/2
  ASSERT_FALSE(iso.IsNull());
  // With U fixed, the curve's parameter is V, the height; u = pi/2 points along +Y, so parameter 3
  // gives (0, 2, 3). With V fixed, as in the next call, the parameter is the angle instead.
  EXPECT_NEAR(iso->Value(3.0).Distance(gp_Pnt(0, 2, 3)), 0.0, 1e-12);
  SurfaceAdaptor::GetIsoCurve(iso, cylinder, false, 3.0);  // the circle at height 3
  EXPECT_NEAR(iso->Value(0.0).Distance(gp_Pnt(2, 0, 3)), 0.0, 1e-12);
}

TEST(SurfaceAdaptor, NormalsOfPlanesSpheresAndPoles) {
  // A plane answers its axis, whatever the parameters.
  const Handle(Geom_Surface) tilted = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 1));
  double n[3] = {0, 0, 0};
  const double anywhere[2] = {100.0, -50.0};
  ASSERT_TRUE(SurfaceAdaptor::GetNormal(tilted, anywhere, n));
  // gp_Dir scales (0, 1, 1) to unit length, hence 1 / sqrt(2) for both components.
  EXPECT_NEAR(n[1], std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(n[2], std::sqrt(0.5), 1e-12);

  const Handle(Geom_Surface) sphere = Sphere(2.0);
  const double equator[2] = {0.0, 0.0};
  ASSERT_TRUE(SurfaceAdaptor::GetNormal(sphere, equator, n));
  EXPECT_NEAR(n[0], 1.0, 1e-12);
  gp_Pnt p;
  gp_Dir d;
  SurfaceAdaptor::GetPointAndNormal(sphere, equator, p, d);
  EXPECT_NEAR(p.Distance(gp_Pnt(2, 0, 0)), 0.0, 1e-12);
  EXPECT_NEAR(d.X(), 1.0, 1e-12);

  // At the pole D1U x D1V all but vanishes: the normal GeomLProp_SLProps defines there.
  const double pole[2] = {0.0, kPi / 2};
  ASSERT_TRUE(SurfaceAdaptor::GetNormal(sphere, pole, n));
  EXPECT_NEAR(n[2], 1.0, 1e-12);
  SurfaceAdaptor::GetPointAndNormal(sphere, pole, p, d);
  EXPECT_NEAR(p.Distance(gp_Pnt(0, 0, 2)), 0.0, 1e-12);
  EXPECT_NEAR(d.Z(), 1.0, 1e-12);

  // A Bezier patch whose edge u = 0 collapses into one point has no normal there at all: the short
  // vector is kept and the answer is false.
  TColgp_Array2OfPnt poles(1, 2, 1, 2);
  poles(1, 1) = poles(1, 2) = gp_Pnt(0, 0, 0);
  poles(2, 1) = gp_Pnt(1, 0, 0);
  poles(2, 2) = gp_Pnt(1, 1, 0);
  const Handle(Geom_Surface) collapsed = new Geom_BezierSurface(poles);
  // The patch is S(u, v) = (u, u * v, 0). At u = 0 its V derivative (0, u, 0) is zero, so the
  // cross product with the U derivative (1, 0.5, 0) is zero too.
  const double apex[2] = {0.0, 0.5};
  // The two calls report the same failure differently: this one has to fill a gp_Dir, which cannot
  // hold a zero vector, and throws, while GetNormal returns a flag.
  EXPECT_THROW(SurfaceAdaptor::GetPointAndNormal(collapsed, apex, p, d), Standard_ConstructionError);
  EXPECT_FALSE(SurfaceAdaptor::GetNormal(collapsed, apex, n));
}

TEST(SurfaceAdaptor, BoundsClosureAndDegeneratedNaturalEdges) {
  const Handle(Geom_Surface) plane = new Geom_Plane(gp::XOY());
  const Handle(Geom_Surface) sphere = Sphere(2.0);
  const Handle(Geom_Surface) torus = new Geom_ToroidalSurface(gp::XOY(), 5.0, 1.0);
  const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 2.0);

  Range2D r;
  SurfaceAdaptor::GetUVRange(r, sphere);
  // Range2D takes the U limits first and then the V limits.
  EXPECT_TRUE(Range2D::IsSame(r, Range2D(0, 2 * kPi, -kPi / 2, kPi / 2), 1e-12));

  EXPECT_TRUE(SurfaceAdaptor::IsInfinite(plane));
  // One unlimited direction is enough: the cylinder is bounded in U but not in V.
  EXPECT_TRUE(SurfaceAdaptor::IsInfinite(cylinder));
  EXPECT_FALSE(SurfaceAdaptor::IsInfinite(sphere));
  // The trimmed patch is judged by its own bounds, not by those of the infinite plane below it.
  EXPECT_FALSE(SurfaceAdaptor::IsInfinite(new Geom_RectangularTrimmedSurface(plane, 0.0, 1.0, 0.0, 1.0)));

  EXPECT_TRUE(SurfaceAdaptor::IsClosedBoth(torus));
  EXPECT_FALSE(SurfaceAdaptor::IsClosedBoth(sphere));  // closed in U only
  EXPECT_FALSE(SurfaceAdaptor::IsClosedBoth(Handle(Geom_Surface)()));

  // The V iso curves at the sphere's poles are points; its meridians and the cylinder's are not.
  EXPECT_TRUE(SurfaceAdaptor::IsNaturalEdgeDegenerated(sphere, false, false));
  EXPECT_TRUE(SurfaceAdaptor::IsNaturalEdgeDegenerated(sphere, false, true));
  EXPECT_FALSE(SurfaceAdaptor::IsNaturalEdgeDegenerated(sphere, true, false));
  // The V iso curve at the end of the torus's range is a circle of radius 5 + 1 = 6, a real edge.
  EXPECT_FALSE(SurfaceAdaptor::IsNaturalEdgeDegenerated(torus, false, true));
}

TEST(SurfaceAdaptor, CoarseMeshOfACylinderPatch) {
  const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 2.0);
  QV::Mesh mesh;
  SurfaceAdaptor::MakeMesh(cylinder, Range2D(0, kPi / 2, 0, 3), mesh);
  // As in SampleGrid, 10 steps each way make 11 x 11 vertices; each of the 100 cells is split into
  // two triangles.
  EXPECT_EQ(mesh.GetVertexCount(), 121);
  EXPECT_EQ(mesh.GetSimplexCount(), 200);  // 100 quadrilaterals
  EXPECT_EQ(mesh.GetExLayer(), nullptr);   // the edged view is gone
  for (int i = 0; i < mesh.GetVertexCount(); ++i) {
    const QV::Vertex* v = mesh.GetVertex(i);
    const SMat& p = v->GetPoint();
    EXPECT_NEAR(std::hypot(p[0], p[1]), 2.0, 1e-12) << i;
    // The recalculated normal stays on the vertex and points away from the axis.
    SMat radial(p[0], p[1], 0);
    radial.Normalize(1e-12);
    // 0.99 allows a tilt of about 8 degrees. The patch spans 90 degrees in 10 steps, so a flat
    // facet's normal is 4.5 degrees off the radius at its corners, a cosine of about 0.997. A
    // normal that points inwards gives a negative product.
    EXPECT_GT(v->GetNormal(0).Prod(radial), 0.99) << i;
  }

  QV::Mesh untouched;
  SurfaceAdaptor::MakeMesh(Handle(Geom_Surface)(), Range2D(0, 1, 0, 1), untouched);
  EXPECT_EQ(untouched.GetVertexCount(), 0);
  EXPECT_EQ(untouched.GetSimplexCount(), 0);
}

TEST(SurfaceAdaptor, LocationCodes) {
  // Codes 2 and 7 swap and the other three listed stay as they are, so mirroring any of these
  // twice leads back to the start.
  const std::pair<int, int> mirror[] = {{2, 7}, {7, 2}, {5, 5}, {4, 4}, {0, 0}};
  for (const auto& m : mirror) EXPECT_EQ(SurfaceAdaptor::MirrorLocation(m.first), m.second) << m.first;

  const std::pair<TopAbs_State, PointVsSurfaceLocation_QV> states[] = {
      {TopAbs_IN, PointVsSurfaceLocation_Inside},
      {TopAbs_OUT, PointVsSurfaceLocation_Outside},
      {TopAbs_ON, PointVsSurfaceLocation_On},
      {TopAbs_UNKNOWN, PointVsSurfaceLocation_Undetermined},
  };
  for (const auto& s : states) EXPECT_EQ(SurfaceAdaptor::StateToPointLocation(s.first), s.second) << s.first;
}
