#include <cmath>

#include <gtest/gtest.h>

#include <GC_MakeSegment.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

#include "host/linalg/SMat.h"
#include "shape/convert/Geom_CurveAlgorithms.h"

using QV::Geom_CurveAlgorithms;
using QV::SMat;

namespace {

Handle(Geom_Curve) Segment(const gp_Pnt& a, const gp_Pnt& b) { return GC_MakeSegment(a, b).Value().get(); }

}  // namespace

TEST(Geom_CurveAlgorithmsTest, ProjectionOnACircleGivesTheNearestPoint) {
  const Geom_CurveAlgorithms circle(new Geom_Circle(gp::XOY(), 2.0));
  SMat foot;
  double t = -1;
  ASSERT_TRUE(circle.ProjectPoint(SMat(3, 4, 0), &foot, &t));
  EXPECT_TRUE(SMat::IsSame(foot, SMat(1.2, 1.6, 0), 1e-9));
  EXPECT_NEAR(t, std::atan2(4.0, 3.0), 1e-9);
  // From the centre every point is as near: one of OCCT's solutions is taken.
  ASSERT_TRUE(circle.ProjectPoint(SMat(0, 0, 0), &foot, nullptr));
  EXPECT_NEAR(foot.Length(), 2.0, 1e-9);
}

TEST(Geom_CurveAlgorithmsTest, ProjectionFallsBackToTheNearerEnd) {
  const Geom_CurveAlgorithms segment(Segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)));
  SMat foot;
  double t = -1;
  ASSERT_TRUE(segment.ProjectPoint(SMat(2, 0, 0), &foot, &t));
  EXPECT_TRUE(SMat::IsSame(foot, SMat(1, 0, 0), 1e-12));
  EXPECT_DOUBLE_EQ(t, 1.0);
  ASSERT_TRUE(segment.ProjectPoint(SMat(-1, 3, 0), &foot, &t));
  EXPECT_TRUE(SMat::IsSame(foot, SMat(0, 0, 0), 1e-12));
  EXPECT_DOUBLE_EQ(t, 0.0);

  EXPECT_FALSE(Geom_CurveAlgorithms(Handle(Geom_Curve)()).ProjectPoint(SMat(2, 0, 0), &foot, &t));
}

TEST(Geom_CurveAlgorithmsTest, PointLocation) {
  const Geom_CurveAlgorithms line(new Geom_Line(gp::Origin(), gp::DX()));
  const Geom_CurveAlgorithms segment(Segment(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0)));
  struct Case {
    const char* name;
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
  for (const Case& c : cases) EXPECT_EQ(c.curve.GetPointLocation(c.point, 1.0), c.expected) << c.name;
  EXPECT_EQ(Geom_CurveAlgorithms(Handle(Geom_Curve)()).GetPointLocation(SMat(2, 0, 0), 1.0),
            Geom_CurveAlgorithms::NoProjection);
}

TEST(Geom_CurveAlgorithmsTest, SameCurve) {
  const Handle(Geom_Curve) segment = Segment(gp_Pnt(0, 0, 0), gp_Pnt(3, 4, 0));
  const Geom_CurveAlgorithms algorithms(segment);
  const double tol = 1e-3;
  EXPECT_TRUE(algorithms.IsSameCurve(segment, tol));
  EXPECT_TRUE(algorithms.IsSameCurve(Segment(gp_Pnt(0, 0, tol / 2), gp_Pnt(3, 4, tol / 2)), tol));
  EXPECT_FALSE(algorithms.IsSameCurve(Segment(gp_Pnt(0, 0, 2 * tol), gp_Pnt(3, 4, 2 * tol)), tol));
  EXPECT_FALSE(algorithms.IsSameCurve(Segment(gp_Pnt(0, 0, 0), gp_Pnt(6, 8, 0)), tol));  // other range
  EXPECT_FALSE(algorithms.IsSameCurve(Handle(Geom_Curve)(), tol));
}

TEST(Geom_CurveAlgorithmsTest, TrimmingAnUnboundedLineToASurface) {
  const Handle(Geom_Curve) line = new Geom_Line(gp_Pnt(0, 0, 0), gp::DX());
  const Handle(Geom_Surface) sphere = new Geom_SphericalSurface(gp_Ax3(gp_Pnt(5, 0, 0), gp::DZ()), 1.0);
  const Geom_CurveAlgorithms algorithms(line);
  const QV::Range near = algorithms.GetSurfaceSphereRange(sphere);
  ASSERT_FALSE(near.IsEmpty());
  EXPECT_LE(near.lower, 4.0);
  EXPECT_GE(near.upper, 6.0);
  EXPECT_NEAR(near.GetPoint(0.5), 5.0, 0.2);

  Handle(Geom_Curve) out;
  const Handle(Geom_Curve) answered = algorithms.TrimToSurface(out, sphere);
  ASSERT_FALSE(out.IsNull());
  EXPECT_EQ(answered, out);
  EXPECT_TRUE(out->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)));
  QV::Range scaled = near;
  scaled.Scale(10.0);
  EXPECT_NEAR(out->FirstParameter(), scaled.lower, 1e-9);
  EXPECT_NEAR(out->LastParameter(), scaled.upper, 1e-9);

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
