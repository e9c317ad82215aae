/*
 * Checks how a wrapped OCCT curve answers questions about points, other curves and surfaces. A
 * projection yields the nearest point and its parameter, taking an end of a bounded curve where no
 * orthogonal foot is nearer, and the point locations agree with that nearest point. Curves without
 * bounds are handled over a finite stretch, both when two are compared and when one is trimmed to
 * a surface. Null curves and surfaces give false, an empty range, a null handle or a code of their
 * own instead of an exception.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include "host/linalg/SMat.h"
#include "shape/convert/Geom_CurveAlgorithms.h"
#include "tests/support/TestShapes.h"

using QV::Geom_CurveAlgorithms;
using QV::SMat;

namespace {

const double kPi = std::acos(-1.0);

SMat ToSMat(const gp_Pnt& p) { return SMat(p.X(), p.Y(), p.Z()); }

}  // namespace

TEST(Geom_CurveAlgorithms, ProjectionOnACircleGivesTheNearestPoint) {
  const Geom_CurveAlgorithms circle(new Geom_Circle(gp::XOY(), 2.0));
  SMat foot;
  double t = -1;
  ASSERT_TRUE(circle.ProjectPoint(SMat(3, 4, 0), &foot, &t));
  // The point (3, 4, 0) is 5 from the centre and the radius is 2, so the foot is 2/5 of it, (1.2,
  // 1.6, 0). The parameter is the angle from the X axis, about 0.927.
  EXPECT_TRUE(SMat::IsSame(foot, SMat(1.2, 1.6, 0), 1e-9));
  EXPECT_NEAR(t, std::atan2(4.0, 3.0), 1e-9);
  // From the centre every point is as near: one of OCCT's solutions is taken.
  ASSERT_TRUE(circle.ProjectPoint(SMat(0, 0, 0), &foot, nullptr));
  // The direction is arbitrary here, so the distance from the centre is what can be checked. The
  // null pointer above shows that the parameter output is optional.
  EXPECT_NEAR(foot.Length(), 2.0, 1e-9);
}

// A point beyond the ends has no orthogonal foot on the segment, yet the projection succeeds and
// returns the closer end. From (-1, 3, 0) the foot on the carrying line would be at -1, outside 0
// to 1, so the start is taken with parameter 0.
TEST(Geom_CurveAlgorithms, ProjectionFallsBackToTheNearerEnd) {
  const Geom_CurveAlgorithms segment(SegmentCurve(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)));
  SMat foot;
  double t = -1;
  ASSERT_TRUE(segment.ProjectPoint(SMat(2, 0, 0), &foot, &t));
  EXPECT_TRUE(SMat::IsSame(foot, SMat(1, 0, 0), 1e-12));
  EXPECT_DOUBLE_EQ(t, 1.0);
  ASSERT_TRUE(segment.ProjectPoint(SMat(-1, 3, 0), &foot, &t));
  EXPECT_TRUE(SMat::IsSame(foot, SMat(0, 0, 0), 1e-12));
  EXPECT_DOUBLE_EQ(t, 0.0);

  // Without a curve there is no end to fall back to, so the projection reports failure.
  EXPECT_FALSE(Geom_CurveAlgorithms(Handle(Geom_Curve)()).ProjectPoint(SMat(2, 0, 0), &foot, &t));
}

TEST(Geom_CurveAlgorithms, PointLocation) {
  const Geom_CurveAlgorithms line(new Geom_Line(gp::Origin(), gp::DX()));
  const Geom_CurveAlgorithms segment(SegmentCurve(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0)));
  struct Case {
    const char* name;
    // The table refers to the curves and does not hold them, so they must be declared before it
    // and outlive it.
    const Geom_CurveAlgorithms& curve;
    SMat point;
    int expected;
  } cases[] = {
      {"2 away from a line, tolerance 1", line, SMat(3, 2, 0), Geom_CurveAlgorithms::Off},
      {"on a line", line, SMat(3, 0.5, 0), Geom_CurveAlgorithms::On},
      {"at the start", segment, SMat(0, 0.5, 0), Geom_CurveAlgorithms::AtStart},
      {"at the end, by the fall-back", segment, SMat(4.5, 0, 0), Geom_CurveAlgorithms::AtEnd},
      {"inside", segment, SMat(2, 0, 0), Geom_CurveAlgorithms::On},
  };
  // With tolerance 1, the point 2 away from the line is Off, while the one 0.5 beyond the end
  // still counts as at that end. The point beside the start is 0.5 away too, but its foot has the
  // start parameter, which takes precedence over plain On.
  for (const Case& c : cases) EXPECT_EQ(c.curve.GetPointLocation(c.point, 1.0), c.expected) << c.name;
  // A null curve has its own code, so a caller can tell it from a point that is merely too far
  // away.
  EXPECT_EQ(Geom_CurveAlgorithms(Handle(Geom_Curve)()).GetPointLocation(SMat(2, 0, 0), 1.0),
            Geom_CurveAlgorithms::NoProjection);
}

TEST(Geom_CurveAlgorithms, SameCurve) {
  const Handle(Geom_Curve) segment = SegmentCurve(gp_Pnt(0, 0, 0), gp_Pnt(3, 4, 0));
  const Geom_CurveAlgorithms algorithms(segment);
  const double tol = 1e-3;
  EXPECT_TRUE(algorithms.IsSameCurve(segment, tol));
  // Shifted by half the tolerance, 0.0005, the points stay within 0.001 of their counterparts. The
  // next check shifts by 0.002 and must fail.
  EXPECT_TRUE(algorithms.IsSameCurve(SegmentCurve(gp_Pnt(0, 0, tol / 2), gp_Pnt(3, 4, tol / 2)), tol));
  EXPECT_FALSE(algorithms.IsSameCurve(SegmentCurve(gp_Pnt(0, 0, 2 * tol), gp_Pnt(3, 4, 2 * tol)), tol));
  // This segment has the same start and direction, but it is 10 long and not 5.
  EXPECT_FALSE(algorithms.IsSameCurve(SegmentCurve(gp_Pnt(0, 0, 0), gp_Pnt(6, 8, 0)), tol));  // other range
  EXPECT_FALSE(algorithms.IsSameCurve(Handle(Geom_Curve)(), tol));
}

TEST(Geom_CurveAlgorithms_Limited, UnboundedLinesAreComparedNearTheirOrigin) {
  // Two lines 1e-12 radians apart: the same within 1e-6 at -10 .. 10, 2e88 apart at 2e100.
  const Handle(Geom_Curve) line = new Geom_Line(gp_Pnt(0, 0, 0), gp::DX());
  const Geom_CurveAlgorithms algorithms(line);
  // At parameter 10 the lines part by ten times the angle: 1e-11 here, well within 1e-6, but 1e-5
  // in the next check, which is too much.
  EXPECT_TRUE(algorithms.IsSameCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 1e-12, 0)), 1e-6));
  EXPECT_FALSE(algorithms.IsSameCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 1e-6, 0)), 1e-6));
}

TEST(Geom_CurveAlgorithms, TrimmingAnUnboundedLineToASurface) {
  const Handle(Geom_Curve) line = new Geom_Line(gp_Pnt(0, 0, 0), gp::DX());
  const Handle(Geom_Surface) sphere = new Geom_SphericalSurface(gp_Ax3(gp_Pnt(5, 0, 0), gp::DZ()), 1.0);
  const Geom_CurveAlgorithms algorithms(line);
  // The sphere covers x from 4 to 6 on the line. The range has to contain that stretch and be
  // centred near 5, but its exact ends are left open.
  const QV::Range near = algorithms.GetSurfaceSphereRange(sphere);
  ASSERT_FALSE(near.IsEmpty());
  EXPECT_LE(near.lower, 4.0);
  EXPECT_GE(near.upper, 6.0);
  EXPECT_NEAR(near.GetPoint(0.5), 5.0, 0.2);

  Handle(Geom_Curve) out;
  // The result comes back twice, through the output handle and as the return value, and both name
  // the same object.
  const Handle(Geom_Curve) answered = algorithms.TrimToSurface(out, sphere);
  ASSERT_FALSE(out.IsNull());
  EXPECT_EQ(answered, out);
  EXPECT_TRUE(out->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)));
  QV::Range scaled = near;
  // Trimming widens the range tenfold about its middle. A range of exactly 4 to 6, for example,
  // would become -5 to 15.
  scaled.Scale(10.0);
  EXPECT_NEAR(out->FirstParameter(), scaled.lower, 1e-9);
  EXPECT_NEAR(out->LastParameter(), scaled.upper, 1e-9);

  // The static form and the member form must arrive at the same bounds as the call with an output
  // handle.
  const Handle(Geom_Curve) again = Geom_CurveAlgorithms::TrimCurveToSurface(line, sphere);
  ASSERT_FALSE(again.IsNull());
  EXPECT_NEAR(again->FirstParameter(), scaled.lower, 1e-9);
  const Handle(Geom_Curve) byMember = algorithms.TrimCurveToSurface(sphere);
  ASSERT_FALSE(byMember.IsNull());
  EXPECT_NEAR(byMember->LastParameter(), scaled.upper, 1e-9);
  EXPECT_TRUE(algorithms.TrimCurveToSurface(Handle(Geom_Surface)()).IsNull());

  // Nothing to trim to.
  EXPECT_TRUE(algorithms.GetSurfaceSphereRange(Handle(Geom_Surface)()).IsEmpty());
  EXPECT_TRUE(Geom_CurveAlgorithms::TrimCurveToSurface(line, Handle(Geom_Surface)()).IsNull());
}

TEST(Geom_CurveAlgorithms_Nearest, EveryPointOfABSplineCurveLiesOnIt) {
  // A curve winding in all three directions: OCCT's projections of its own points hold other,
  // farther feet, and for some points the first solution is one of those.
  TColgp_Array1OfPnt through(1, 11);
  for (int i = 0; i < 11; ++i) through(i + 1) = gp_Pnt(i, 3 * std::sin(1.3 * i), 2 * std::cos(0.7 * i));
  // The local handle takes its own reference before the temporary builder is destroyed at the end
  // of the statement, so the curve outlives the builder.
  const Handle(Geom_Curve) spline = GeomAPI_PointsToBSpline(through).Curve().get();
  const Geom_CurveAlgorithms algorithms(spline);
  int firstNotNearest = 0;
  for (int i = 0; i <= 50; ++i) {
    const double t = spline->FirstParameter() + i * (spline->LastParameter() - spline->FirstParameter()) / 50;
    const gp_Pnt p = spline->Value(t);
    GeomAPI_ProjectPointOnCurve projection(p, spline);
    // The number of solutions is tested first because Distance(1) raises an exception when there
    // are none.
    firstNotNearest += projection.NbPoints() > 0 && projection.Distance(1) > 1e-6;
    SMat foot;
    double param = -1;
    ASSERT_TRUE(algorithms.ProjectPoint(ToSMat(p), &foot, &param)) << t;
    EXPECT_LT(foot.Dist(ToSMat(p)), 1e-7) << t;
    EXPECT_NEAR(param, t, 1e-6) << t;
    // The first and last samples are the ends of the curve and may be reported as AtStart or
    // AtEnd, so the check excludes Off and does not ask for On.
    EXPECT_NE(algorithms.GetPointLocation(ToSMat(p), 1e-6), Geom_CurveAlgorithms::Off) << t;
  }
  // If OCCT's first solution were the nearest for all samples, code that simply took the first one
  // would pass the loop as well.
  EXPECT_GT(firstNotNearest, 0);
}

TEST(Geom_CurveAlgorithms_Nearest, AnEndBeatsAFartherOrthogonalFoot) {
  // The arc from 30 to 330 degrees of a circle of radius 2, seen from (3, 0, 0): its only
  // orthogonal foot is (-2, 0, 0), 5 away; the ends are 1.61 away.
  const Geom_CurveAlgorithms arc(new Geom_TrimmedCurve(new Geom_Circle(gp::XOY(), 2.0), kPi / 6, 11 * kPi / 6));
  SMat foot;
  double t = -1;
  ASSERT_TRUE(arc.ProjectPoint(SMat(3, 0, 0), &foot, &t));
  // The ends are (sqrt(3), 1, 0) and (sqrt(3), -1, 0). The squared distance from (3, 0, 0) is (3 -
  // sqrt(3))^2 + 1 = 13 - 6 sqrt(3), about 2.61.
  EXPECT_NEAR(foot.Dist(SMat(3, 0, 0)), std::sqrt(13.0 - 6.0 * std::sqrt(3.0)), 1e-9);
  EXPECT_NEAR(foot[0], std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(std::fabs(foot[1]), 1.0, 1e-9);
  // Both ends are equally near, so either one is a correct answer, here and for the location
  // below.
  EXPECT_TRUE(std::fabs(t - kPi / 6) < 1e-9 || std::fabs(t - 11 * kPi / 6) < 1e-9) << t;
  // Within 2 that end is on the arc, at one of its ends.
  const int location = arc.GetPointLocation(SMat(3, 0, 0), 2.0);
  EXPECT_TRUE(location == Geom_CurveAlgorithms::AtStart || location == Geom_CurveAlgorithms::AtEnd) << location;
}

TEST(Geom_CurveAlgorithms_Nearest, AnUnboundedLineIsTrimmedToAnUnboundedPlane) {
  // The plane is sampled over -10 .. 10 in both directions: a sphere about the origin of radius
  // 10 sqrt(2), whose centre projects on the line at t = -1; ten times that range.
  const Handle(Geom_Curve) line = new Geom_Line(gp_Pnt(1, 2, 3), gp::DX());
  const Handle(Geom_Surface) plane = new Geom_Plane(gp::XOY());
  Handle(Geom_Curve) trimmed;
  ASSERT_NO_THROW(trimmed = Geom_CurveAlgorithms::TrimCurveToSurface(line, plane));
  ASSERT_FALSE(trimmed.IsNull());
  EXPECT_NEAR(trimmed->FirstParameter(), -1 - 100 * std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(trimmed->LastParameter(), -1 + 100 * std::sqrt(2.0), 1e-6);
  // A bounded curve is trimmed within its own range.
  const Handle(Geom_Curve) spline = GeomAPI_PointsToBSpline([] {
                                      TColgp_Array1OfPnt p(1, 3);
                                      p(1) = gp_Pnt(0, 0, 1);
                                      p(2) = gp_Pnt(1, 1, 1);
                                      p(3) = gp_Pnt(2, 0, 1);
                                      return p;
                                    }())
                                        .Curve()
                                        .get();
  // A Geom_TrimmedCurve refuses parameters beyond the ends of a non-periodic B-spline, so the
  // widened range has to be cut back to the curve's own before trimming.
  ASSERT_NO_THROW(trimmed = Geom_CurveAlgorithms::TrimCurveToSurface(spline, plane));
  ASSERT_FALSE(trimmed.IsNull());
  EXPECT_DOUBLE_EQ(trimmed->FirstParameter(), spline->FirstParameter());
  EXPECT_DOUBLE_EQ(trimmed->LastParameter(), spline->LastParameter());
}
