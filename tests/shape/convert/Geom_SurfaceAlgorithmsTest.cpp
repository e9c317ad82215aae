/*
 * Checks on which side of a reference surface points, curves and other surfaces lie, and how two
 * surfaces compare in shape and in normals. The side follows the surface normal: ahead of it is
 * outside, behind it is inside, and closer than the tolerance is on the surface. Shapes that do
 * not meet the reference are located by points of their own, and a sample count of -1 turns the
 * sampling off. Null input and a tolerance of 1e-11 leave a location undetermined. Unbounded
 * curves and planes are judged over -10 to 10.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <GeomAPI_PointsToBSplineSurface.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include "host/linalg/SMat.h"
#include "shape/convert/Geom_SurfaceAlgorithms.h"
#include "tests/support/TestShapes.h"

using QV::Geom_SurfaceAlgorithms;
using QV::SMat;

namespace {

const double kPi = std::acos(-1.0);

Handle(Geom_Surface) Sphere(double r) { return new Geom_SphericalSurface(gp::XOY(), r); }
// The normal is +Z, so points with positive z count as outside this plane and points with negative
// z as inside.
Handle(Geom_Surface) PlaneXY() { return new Geom_Plane(gp::XOY()); }

}  // namespace

TEST(Geom_SurfaceAlgorithms, PointLocation) {
  const Handle(Geom_Surface) plane = PlaneXY();
  const Handle(Geom_Surface) sphere = Sphere(2.0);
  struct Case {
    const char* name;
    Handle(Geom_Surface) surface;
    gp_Pnt point;
    double tol;
    PointVsSurfaceLocation_QV expected;
  } cases[] = {
      {"exactly tol above a plane", plane, gp_Pnt(3, 4, 0.5), 0.5, PointVsSurfaceLocation_Outside},
      {"exactly tol below a plane", plane, gp_Pnt(3, 4, -0.5), 0.5, PointVsSurfaceLocation_Inside},
      {"closer than tol", plane, gp_Pnt(3, 4, 0.1), 0.5, PointVsSurfaceLocation_On},
      {"tolerance 1e-11", plane, gp_Pnt(3, 4, 1.0), 1e-11, PointVsSurfaceLocation_Undetermined},
      {"null surface", Handle(Geom_Surface)(), gp_Pnt(3, 4, 1.0), 0.1, PointVsSurfaceLocation_Undetermined},
      {"inside a sphere", sphere, gp_Pnt(0.5, 0, 0), 0.1, PointVsSurfaceLocation_Inside},
      {"outside a sphere", sphere, gp_Pnt(0, -3, 0), 0.1, PointVsSurfaceLocation_Outside},
  };
  // On requires a distance strictly below the tolerance: at exactly 0.5 the side is already
  // reported, at 0.1 it is not. With tolerance 1e-11 even a point 1 away from the plane gets no
  // answer.
  for (const Case& c : cases)
    EXPECT_EQ(Geom_SurfaceAlgorithms::GetPointLocation(c.surface, c.point, c.tol), c.expected) << c.name;
}

TEST(Geom_SurfaceAlgorithms, CurveLocation) {
  const Handle(Geom_Surface) plane = PlaneXY();
  const Handle(Geom_Surface) torus = new Geom_ToroidalSurface(gp::XOY(), 5.0, 1.0);
  const Handle(Geom_Curve) circleInPlane = new Geom_Circle(gp::XOY(), 3.0);
  // Meets the plane at (1, 1, 0) and climbs as it goes, so it has points on both sides.
  const Handle(Geom_Curve) piercing = new Geom_Line(gp_Pnt(1, 1, 0), gp_Dir(0, 1, 1));
  const Handle(Geom_Curve) above = SegmentCurve(gp_Pnt(-5, 1, 2), gp_Pnt(5, 1, 2));
  const Handle(Geom_Curve) below = SegmentCurve(gp_Pnt(-5, 1, -2), gp_Pnt(5, 1, -2));
  // The tube's centre circle has radius 5 at z = 0. This circle runs 0.3 outward and 0.2 up from
  // it, sqrt(0.13) or about 0.36 away, which is less than the tube radius 1.
  const Handle(Geom_Curve) core = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0.2), gp::DZ()), 5.3);  // inside the tube
  // Runs 3 above the tube's centre circle, so it clears the torus by 2.
  const Handle(Geom_Curve) wide = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 3), gp::DZ()), 5.0);
  struct Case {
    const char* name;
    Handle(Geom_Surface) surface;
    // The handles share ownership, which keeps the lines created inside the table alive until the
    // loop has run.
    Handle(Geom_Curve) curve;
    double tol;
    int samples;
    int expected;
  } cases[] = {
      {"circle lying in the plane", plane, circleInPlane, 1e-6, 0, Geom_SurfaceAlgorithms::CurveTouching},
      {"line piercing the plane", plane, piercing, 1e-6, 0, Geom_SurfaceAlgorithms::CurveCrossing},
      {"segment above the plane, 0 samples", plane, above, 1e-6, 0, Geom_SurfaceAlgorithms::CurveOutside},
      // An unbounded line is sampled over -10 .. 10, not at +-2e100 where nothing projects.
      {"line parallel above the plane, 0 samples", plane, new Geom_Line(gp_Pnt(0, 0, 2), gp::DX()), 1e-6, 0,
       Geom_SurfaceAlgorithms::CurveOutside},
      {"line parallel above the plane, -1 samples", plane, new Geom_Line(gp_Pnt(0, 0, 2), gp::DX()), 1e-6, -1,
       Geom_SurfaceAlgorithms::CurveUndetermined},
      {"line parallel below the plane", plane, new Geom_Line(gp_Pnt(0, 0, -2), gp::DY()), 1e-6, 4,
       Geom_SurfaceAlgorithms::CurveInside},
      {"segment below the plane", plane, below, 1e-6, 5, Geom_SurfaceAlgorithms::CurveInside},
      {"no sampling", plane, above, 1e-6, -1, Geom_SurfaceAlgorithms::CurveUndetermined},
      {"closed surface, curve inside", torus, core, 1e-6, -1, Geom_SurfaceAlgorithms::CurveInside},
      {"closed surface, curve outside", torus, wide, 1e-6, -1, Geom_SurfaceAlgorithms::CurveOutside},
      {"tolerance 1e-11", plane, piercing, 1e-11, 0, Geom_SurfaceAlgorithms::CurveUndetermined},
      {"null curve", plane, Handle(Geom_Curve)(), 1e-6, 0, Geom_SurfaceAlgorithms::CurveUndetermined},
  };
  // A count of 0 still yields a side, whereas -1 leaves a curve beside the plane undetermined. For
  // the closed torus the side is found even with -1.
  for (const Case& c : cases)
    EXPECT_EQ(Geom_SurfaceAlgorithms::GetCurveLocation(c.surface, c.curve, c.tol, c.samples), c.expected) << c.name;
}

TEST(Geom_SurfaceAlgorithms, SurfaceLocation) {
  const Handle(Geom_Surface) large = Sphere(10.0);
  // The centre is sqrt(1.34), about 1.16, from the origin. With radius 2 the sphere reaches no
  // farther than 3.16 and so stays within the sphere of radius 10.
  const Handle(Geom_Surface) small = new Geom_SphericalSurface(gp_Ax3(gp_Pnt(1, 0.5, 0.3), gp::DZ()), 2.0);
  const Handle(Geom_Surface) tilted = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 1));
  // No intersection line: B's points decide, and the roles swap for the outer sphere. Concentric
  // spheres put B's poles onto A's poles, where D1U x D1V vanishes and the normal comes from
  // OCCT's surface properties.
  const struct {
    const char* name;
    Handle(Geom_Surface) inner;
  } cases[] = {{"concentric", Sphere(2.0)}, {"off-centre", small}};
  for (const auto& c : cases) {
    // The answer describes the second surface relative to the first, so swapping the two arguments
    // turns inside into outside.
    EXPECT_EQ(Geom_SurfaceAlgorithms::GetSurfaceLocation(large, c.inner, 1e-6, 4),
              Geom_SurfaceAlgorithms::SurfaceInside)
        << c.name;
    EXPECT_EQ(Geom_SurfaceAlgorithms::GetSurfaceLocation(c.inner, large, 1e-6, 4),
              Geom_SurfaceAlgorithms::SurfaceOutside)
        << c.name;
  }
  // The centre's axis meets both poles: located against them, not beside them.
  EXPECT_EQ(Geom_SurfaceAlgorithms::GetPointLocation(large, gp_Pnt(0, 0, 2), 1e-6), PointVsSurfaceLocation_Inside);
  // The nearest point is the lower pole (0, 0, -2), 8 away. The normal points down there, towards
  // the tested point, so the point is outside.
  EXPECT_EQ(Geom_SurfaceAlgorithms::GetPointLocation(Sphere(2.0), gp_Pnt(0, 0, -10), 1e-6),
            PointVsSurfaceLocation_Outside);
  // Both planes contain the X axis and their normals are 45 degrees apart, so they cut each other
  // along that axis.
  EXPECT_EQ(Geom_SurfaceAlgorithms::GetSurfaceLocation(PlaneXY(), tilted, 1e-6, 4),
            Geom_SurfaceAlgorithms::SurfaceCrossing);
  // 0 is the undetermined result, here for the tiny tolerance and below for a null surface.
  EXPECT_EQ(Geom_SurfaceAlgorithms::GetSurfaceLocation(large, small, 1e-11, 4), 0);
  EXPECT_EQ(Geom_SurfaceAlgorithms::GetSurfaceLocation(large, Handle(Geom_Surface)(), 1e-6, 4), 0);
  // Without sampling, disjoint surfaces stay undetermined.
  EXPECT_EQ(Geom_SurfaceAlgorithms::GetSurfaceLocation(large, small, 1e-6, -1), 0);
}

TEST(Geom_SurfaceAlgorithms, SampledLocationOnAClosedSurfaceUsesTheMiddlePoint) {
  const Handle(Geom_Surface) torus = new Geom_ToroidalSurface(gp::XOY(), 5.0, 2.0);
  const Handle(Geom_Surface) tube = new Geom_ToroidalSurface(gp::XOY(), 5.0, 0.5);
  const int noSampling[2] = {2, -1};
  // The two tori share their centre circle. Points of the tube lie 0.5 from it, within the radius
  // 2 of the larger one, and points of the larger one lie 2 from it, beyond 0.5. Whichever single
  // point is tested, it gives the right side for the whole surface.
  EXPECT_EQ(Geom_SurfaceAlgorithms::GetSampledLocation(noSampling, torus, tube, 1e-6),
            Geom_SurfaceAlgorithms::SurfaceInside);
  EXPECT_EQ(Geom_SurfaceAlgorithms::GetSampledLocation(noSampling, tube, torus, 1e-6),
            Geom_SurfaceAlgorithms::SurfaceOutside);
  // A sphere is not closed in V: without sampling nothing is known.
  EXPECT_EQ(Geom_SurfaceAlgorithms::GetSampledLocation(noSampling, Sphere(10.0), Sphere(2.0), 1e-6), 0);
}

TEST(Geom_SurfaceAlgorithms, SameSurface) {
  const Handle(Geom_Surface) sphere = Sphere(2.0);
  // Copy returns a handle to the base geometry type, hence the downcast. The copy is a separate
  // object, so the match must come from the shape and not from comparing handles.
  const Handle(Geom_Surface) copy = Handle(Geom_Surface)::DownCast(sphere->Copy());
  EXPECT_TRUE(Geom_SurfaceAlgorithms::IsSameSurface(sphere, sphere, 1e-9));
  EXPECT_TRUE(Geom_SurfaceAlgorithms::IsSameSurface(sphere, copy, 1e-9));
  EXPECT_TRUE(Geom_SurfaceAlgorithms::IsSameSurface(PlaneXY(), PlaneXY(), 1e-9));  // unlimited bounds match
  // Same bounds, other points.
  EXPECT_FALSE(Geom_SurfaceAlgorithms::IsSameSurface(sphere, Sphere(2.1), 0.05));
  // Other bounds.
  const Handle(Geom_Surface) half = new Geom_RectangularTrimmedSurface(sphere, 0.0, kPi, -kPi / 2, kPi / 2);
  // The trimmed sphere covers U from 0 to pi and not to 2 pi. Its points all lie on the full
  // sphere, so the differing bounds alone have to refuse it.
  EXPECT_FALSE(Geom_SurfaceAlgorithms::IsSameSurface(sphere, half, 1e-6));
  EXPECT_FALSE(Geom_SurfaceAlgorithms::IsSameSurface(sphere, Handle(Geom_Surface)(), 1e-6));
  // Unbounded planes are compared over -10 .. 10: 1e-6 radians apart they part by 1.4e-5 there.
  const Handle(Geom_Surface) turned =
      new Geom_Plane(gp_Ax3(gp::Origin(), gp_Dir(0, std::sin(1e-6), std::cos(1e-6)), gp::DX()));
  EXPECT_TRUE(Geom_SurfaceAlgorithms::IsSameSurface(PlaneXY(), turned, 1e-4));
  EXPECT_FALSE(Geom_SurfaceAlgorithms::IsSameSurface(PlaneXY(), turned, 1e-6));
}

TEST(Geom_SurfaceAlgorithms, NormalsAngleAndTangency) {
  const Handle(Geom_Surface) plane = PlaneXY();
  const Handle(Geom_Surface) tilted = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, -std::sin(kPi / 6), std::cos(kPi / 6)));
  // The planes meet along the X axis, so (3, 0, 0) lies on both. Their normals are (0, 0, 1) and
  // about (0, -0.5, 0.866), which are 30 degrees apart.
  EXPECT_NEAR(Geom_SurfaceAlgorithms::GetNormalsAngle(plane, tilted, SMat(3, 0, 0)), kPi / 6, 1e-12);
  // 1e307 marks a missing angle. It is far above any real angle, so a caller's test against an
  // upper limit fails without a separate null check.
  EXPECT_EQ(Geom_SurfaceAlgorithms::GetNormalsAngle(plane, Handle(Geom_Surface)(), SMat(3, 0, 0)), 1e307);

  SMat n;
  const double uv[2] = {0.0, 0.0};
  // U = 0, V = 0 is the point (2, 0, 0) of the sphere, where the outward unit normal is (1, 0, 0).
  Geom_SurfaceAlgorithms::GetNormal(Sphere(2.0), uv, n);
  EXPECT_TRUE(SMat::IsSame(n, SMat(1, 0, 0), 1e-12));

  // A cylinder of radius 1 about z touches the plane x = 1 along the line (1, 0, z).
  const Handle(Geom_Surface) cylinder = new Geom_CylindricalSurface(gp::XOY(), 1.0);
  const Handle(Geom_Surface) touching = new Geom_Plane(gp_Pnt(1, 0, 0), gp::DX());
  const Handle(Geom_Curve) contact = SegmentCurve(gp_Pnt(1, 0, -2), gp_Pnt(1, 0, 2));
  // Along the contact both normals run in the X direction, so the angle between them is zero at
  // whichever points are sampled.
  EXPECT_TRUE(Geom_SurfaceAlgorithms::IsTangentAlong(cylinder, touching, contact, 1e-6, 5));
  // Along the whole unbounded line of contact: sampled over -10 .. 10.
  EXPECT_TRUE(
      Geom_SurfaceAlgorithms::IsTangentAlong(cylinder, touching, new Geom_Line(gp_Pnt(1, 0, 0), gp::DZ()), 1e-6, 5));
  // The contact that passes with 5 samples is refused with a count of 1, so a false result does
  // not by itself prove that the surfaces cross at an angle.
  EXPECT_FALSE(Geom_SurfaceAlgorithms::IsTangentAlong(cylinder, touching, contact, 1e-6, 1));
  // This plane contains the contact line too, since (x - 1) + y = 0 holds at x = 1, y = 0, but its
  // normal is 45 degrees from the cylinder's. Lying on both surfaces is not enough, the normals
  // have to agree.
  const Handle(Geom_Surface) cutting = new Geom_Plane(gp_Pnt(1, 0, 0), gp_Dir(1, 1, 0));
  EXPECT_FALSE(Geom_SurfaceAlgorithms::IsTangentAlong(cylinder, cutting, contact, 1e-6, 5));
}

TEST(Geom_SurfaceAlgorithms, EveryPointOfABSplineSurfaceLiesOnIt) {
  // A surface waving in both directions: OCCT's projections of its own points hold other, farther
  // feet, and for some points the first solution is one of those.
  TColgp_Array2OfPnt through(1, 7, 1, 7);
  for (int i = 1; i <= 7; ++i)
    for (int j = 1; j <= 7; ++j) through(i, j) = gp_Pnt(i, j, 2 * std::sin(1.1 * i) * std::cos(0.88 * j));
  // The handle takes its own reference within this statement, so the surface outlives the
  // temporary builder.
  const Handle(Geom_Surface) s = GeomAPI_PointsToBSplineSurface(through).Surface().get();
  double u1, u2, v1, v2;
  s->Bounds(u1, u2, v1, v2);
  int firstNotNearest = 0;
  for (int i = 0; i <= 10; ++i) {
    for (int j = 0; j <= 10; ++j) {
      // An 11 by 11 grid of parameters that includes the borders: 121 points taken from the
      // surface, so the true nearest distance is zero.
      const gp_Pnt p = s->Value(u1 + i * (u2 - u1) / 10, v1 + j * (v2 - v1) / 10);
      GeomAPI_ProjectPointOnSurf projection(p, s, Extrema_ExtAlgo_Grad);
      // Counts the points for which OCCT's first solution is a farther foot. The test for
      // solutions comes first, as Distance(1) raises an exception without any.
      firstNotNearest += projection.NbPoints() > 0 && projection.Distance(1) > 1e-6;
      EXPECT_EQ(Geom_SurfaceAlgorithms::GetPointLocation(s, p, 1e-6), PointVsSurfaceLocation_On) << i << ", " << j;
    }
  }
  // More than 10 of the 121 points need a misleading first solution, otherwise the location check
  // in the loop would say little about choosing the nearest one.
  EXPECT_GT(firstNotNearest, 10);
}
