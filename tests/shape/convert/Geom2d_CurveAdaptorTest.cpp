/*
 * Checks Geom2d_CurveAdaptor on lines, segments and circles placed so that each expected value
 * follows from simple arithmetic. The first tests project a point onto a curve and classify it as
 * left, right or on the curve; the others relate a curve to a rectangle, through its crossings,
 * the direction of crossing, the part inside and a sampled bounding box. Segments are
 * parameterised by the distance from their start, so parameters can be read off the coordinates. A
 * failed projection gives the parameter -1e307.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <GCE2d_MakeSegment.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Standard_ConstructionError.hxx>

#include "host/planar/Range2D.h"
#include "host/planar/Ray2D.h"
#include "shape/convert/Geom2d_CurveAdaptor.h"

using QV::ETri;
using QV::Geom2d_CurveAdaptor;
using QV::Range;
using QV::Range2D;

namespace {

const double kPi = std::acos(-1.0);

// The handle is built from a raw pointer, which works because OCCT objects carry their own
// reference count.
Handle(Geom2d_Curve) Segment(double x0, double y0, double x1, double y1) {
  return GCE2d_MakeSegment(gp_Pnt2d(x0, y0), gp_Pnt2d(x1, y1)).Value().get();
}
Handle(Geom2d_Curve) XAxis() { return new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)); }

}  // namespace

TEST(Geom2d_CurveAdaptor, NearestPointOnACircle) {
  const Handle(Geom2d_Curve) circle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 2.0);
  QV2D nearest{0, 0};
  double t = 0, d = 0;
  // From (1, 5) the nearest point is straight below at (1, 3): angle pi / 2 on the circle and 4 -
  // 2 = 2 away.
  ASSERT_TRUE(Geom2d_CurveAdaptor::GetNearestPoint(circle, QV2D{1, 5}, &nearest, &t, &d));
  EXPECT_NEAR(nearest.x, 1.0, 1e-9);
  EXPECT_NEAR(nearest.y, 3.0, 1e-9);
  EXPECT_NEAR(t, kPi / 2, 1e-9);
  EXPECT_NEAR(d, 2.0, 1e-9);
  // Each output may be left out.
  EXPECT_TRUE(Geom2d_CurveAdaptor::GetNearestPoint(circle, QV2D{4, 1}, nullptr, nullptr, nullptr));

  // Beyond the end of a segment there is no orthogonal projection.
  t = 0;
  nearest = QV2D{7, 7};
  // The foot of (3, 1) would be at x = 3, past the end at x = 1, and the end point is not offered
  // instead. On failure the parameter is overwritten, while the nearest point keeps its old value.
  EXPECT_FALSE(Geom2d_CurveAdaptor::GetNearestPoint(Segment(0, 0, 1, 0), QV2D{3, 1}, &nearest, &t, &d));
  EXPECT_EQ(t, -1e307);
  EXPECT_EQ(nearest.x, 7.0);
  EXPECT_FALSE(Geom2d_CurveAdaptor::GetNearestPoint(Handle(Geom2d_Curve)(), QV2D{3, 1}, nullptr, &t, nullptr));

  // The point given by address: the same answers; a null point does not project.
  const QV2D above{1, 5};
  ASSERT_TRUE(Geom2d_CurveAdaptor::GetNearestPoint(circle, &above, &nearest, &t, nullptr));
  EXPECT_NEAR(nearest.y, 3.0, 1e-9);
  EXPECT_NEAR(t, kPi / 2, 1e-9);
  // Reset so that the failure value below must come from this call.
  t = 0;
  EXPECT_FALSE(Geom2d_CurveAdaptor::GetNearestPoint(circle, static_cast<const QV2D*>(nullptr), &nearest, &t, &d));
  EXPECT_EQ(t, -1e307);
}

TEST(Geom2d_CurveAdaptor, PointLocation) {
  const Handle(Geom2d_Curve) axis = XAxis();
  const Handle(Geom2d_Curve) segment = Segment(0, 0, 10, 0);
  // Sides are judged looking along the curve. Within the tolerance 0.1 a point is on the curve,
  // and the start and end take precedence over the inside: (0.02, -0.05) projects to 0.02, close
  // enough to count as the start.
  struct Case {
    const char* name;
    Handle(Geom2d_Curve) curve;
    QV2D point;
    PointVs2dCurveLocation_QV expected;
  } cases[] = {
      {"left of +x", axis, {3, 1}, PointVs2dCurveLocation_Left},
      {"right of +x", axis, {3, -1}, PointVs2dCurveLocation_Right},
      {"on, inside the range", segment, {3, 0.05}, PointVs2dCurveLocation_OnInside},
      {"on, at the start", segment, {0.02, -0.05}, PointVs2dCurveLocation_OnStart},
      {"on, at the end", segment, {10, 0.05}, PointVs2dCurveLocation_OnEnd},
      {"beyond the end: no projection", segment, {12, 0}, PointVs2dCurveLocation_Undefined},
      {"null curve", Handle(Geom2d_Curve)(), {0, 0}, PointVs2dCurveLocation_Undefined},
  };
  for (const Case& c : cases) {
    // Undefined covers a missing curve as well as a missing projection, even for (12, 0), which
    // lies on the segment's straight extension.
    EXPECT_EQ(Geom2d_CurveAdaptor::GetPointLocation(c.curve, c.point, 0.1), c.expected) << c.name;
    EXPECT_EQ(Geom2d_CurveAdaptor::GetPointLocation(c.curve, &c.point, 0.1), c.expected) << c.name << ", by address";
  }
  EXPECT_EQ(Geom2d_CurveAdaptor::GetPointLocation(axis, static_cast<const QV2D*>(nullptr), 0.1),
            PointVs2dCurveLocation_Undefined);
}

TEST(Geom2d_CurveAdaptor, LinesAndRectangleSides) {
  const Handle(Geom2d_Line) line = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
  // The ray's direction has length 3, but a Geom2d_Line holds a unit direction, so the length is
  // lost and (0, 1) remains.
  Geom2d_CurveAdaptor::CopyTo(QV::Ray2D(1, 2, 0, 3), line);
  EXPECT_NEAR(line->Location().Distance(gp_Pnt2d(1, 2)), 0.0, 1e-15);
  EXPECT_NEAR(line->Direction().Y(), 1.0, 1e-15);
  // A zero direction cannot be normalised, so OCCT throws and the caller has to exclude it.
  EXPECT_THROW(Geom2d_CurveAdaptor::CopyTo(QV::Ray2D(1, 2, 0, 0), line), Standard_ConstructionError);
  Geom2d_CurveAdaptor::CopyTo(QV::Ray2D(1, 2, 0, 3), Handle(Geom2d_Line)());  // nothing to fill

  // Each side is an unbounded line whose parameter is the distance from the side's start.
  const Range2D rect(0, 4, 0, 2);
  for (int side = 0; side < 4; ++side) {
    const Handle(Geom2d_Curve) s = Geom2d_CurveAdaptor::GetRectangeSide(rect, side);
    const QV::Ray2D expected = rect.GetSide(side);
    // The ray reaches the end of the side at 1, the line at the side's length, 4 or 2 here, so the
    // two are compared at different parameters.
    const double length = expected.direction.Length();
    const gp_Pnt2d start = s->Value(0.0), end = s->Value(length);
    EXPECT_NEAR(start.Distance(gp_Pnt2d(expected.origin[0], expected.origin[1])), 0.0, 1e-12) << side;
    const QV::Point2D e = expected.GetPoint(1.0);
    EXPECT_NEAR(end.Distance(gp_Pnt2d(e[0], e[1])), 0.0, 1e-12) << side;
    // The line goes on past the corner; a caller who wants only the side has to limit it to that
    // length.
    EXPECT_TRUE(Range::IsUnlimitedValue(s->LastParameter())) << side;
  }
}

// True means crossing between left and right, False between bottom and top, and the flag tells
// whether the coordinate grows on the way. Undetermined covers everything that does not cross
// between opposite sides.
TEST(Geom2d_CurveAdaptor, DirectionInWhichARectangleIsCrossed) {
  const Range2D rect(0, 10, 0, 10);
  struct Case {
    const char* name;
    Handle(Geom2d_Curve) curve;
    ETri expected;
    bool increasing;
  } cases[] = {
      {"bottom to top", Segment(5, -1, 5, 11), QV::ETri_False, true},
      {"top to bottom", Segment(5, 11, 5, -1), QV::ETri_False, false},
      {"left to right", Segment(-1, 5, 11, 5), QV::ETri_True, true},
      {"right to left", Segment(11, 5, -1, 5), QV::ETri_True, false},
      {"two adjacent sides", Segment(-1, 5, 5, 11), QV::ETri_Undetermined, false},
      {"along a side", Segment(2, 0, 8, 0), QV::ETri_Undetermined, false},
      {"inside, no crossing", Segment(2, 2, 8, 8), QV::ETri_Undetermined, false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected value, so a call that does not write it fails the
    // check.
    bool increasing = !c.increasing;
    EXPECT_EQ(Geom2d_CurveAdaptor::FindDirectionRectangleCrossedIn(rect, c.curve, &increasing), c.expected) << c.name;
    // For an undetermined direction the flag carries no meaning and is not compared.
    if (c.expected != QV::ETri_Undetermined) {
      EXPECT_EQ(increasing, c.increasing) << c.name;
    }
  }
  EXPECT_EQ(Geom2d_CurveAdaptor::FindDirectionRectangleCrossedIn(rect, Segment(5, -1, 5, 11), nullptr), QV::ETri_False);
}

TEST(Geom2d_CurveAdaptor, IntersectionWithARectangle) {
  const Range2D rect(0, 10, 0, 10);
  std::vector<QV2D> points;
  std::vector<Range> segments;
  // The points come in the order of the sides, not along the curve, which enters at x = 0 first.
  EXPECT_EQ(Geom2d_CurveAdaptor::GetIntersectionRectangle(rect, Segment(-1, 4, 11, 4), &points, &segments), 2);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_NEAR(points[0].x, 10.0, 1e-9);  // side 1 (right) comes before side 3 (left)
  EXPECT_NEAR(points[1].x, 0.0, 1e-9);
  EXPECT_TRUE(segments.empty());

  // Along the bottom side: one overlap piece, no crossing point.
  points.clear();
  // The result counts crossing points only, so 0 does not mean that the curve misses the
  // rectangle; the overlap is found in the segments.
  EXPECT_EQ(Geom2d_CurveAdaptor::GetIntersectionRectangle(rect, Segment(2, 0, 8, 0), &points, &segments), 0);
  ASSERT_EQ(segments.size(), 1u);
  // Given in the curve's parameters: x from 2 to 8 is 0 to 6 from its start.
  EXPECT_TRUE(Range::IsSame(segments[0], Range(0, 6), 1e-9));
  EXPECT_EQ(Geom2d_CurveAdaptor::GetIntersectionRectangle(rect, Segment(-1, 4, 11, 4), nullptr, nullptr), 2);
}

TEST(Geom2d_CurveAdaptor, CurveRangeInsideARectangle) {
  const Range2D rect(0, 10, 0, 10);
  // From (-2, 5) to (12, 5): inside between parameters 2 and 12.
  EXPECT_TRUE(Range::IsSame(Geom2d_CurveAdaptor::GetIntersectionRectangleCurveRange(rect, Segment(-2, 5, 12, 5)),
                            Range(2, 12), 1e-9));
  // Run backwards, the curve enters at x = 10 and leaves at x = 0, again 2 and 12 from its start.
  EXPECT_TRUE(Range::IsSame(Geom2d_CurveAdaptor::GetIntersectionRectangleCurveRange(rect, Segment(12, 5, -2, 5)),
                            Range(2, 12), 1e-9));
  EXPECT_TRUE(Range::IsSame(Geom2d_CurveAdaptor::GetIntersectionRectangleCurveRange(rect, Segment(2, 0, 8, 0)),
                            Range(0, 6), 1e-9));
  // A curve wholly inside crosses no side and also gives an empty range, so empty must not be read
  // as outside.
  EXPECT_TRUE(Geom2d_CurveAdaptor::GetIntersectionRectangleCurveRange(rect, Segment(2, 2, 8, 8)).IsEmpty());
  EXPECT_TRUE(Geom2d_CurveAdaptor::GetIntersectionRectangleCurveRange(rect, Handle(Geom2d_Curve)()).IsEmpty());
  EXPECT_TRUE(Geom2d_CurveAdaptor::GetIntersectionRectangleCurveRange(Range2D(), Segment(-2, 5, 12, 5)).IsEmpty());

  // A rectangle wider than 1e10 is first cut to the curve's neighbourhood: an unbounded line is
  // sampled over its parameters -10 .. 10 (the last end left out), from x = -60 to -60 + 20 * 14 / 15,
  // and that box grown by 100 ends 100 further on.
  const Range2D huge(0, 1e11, 0, 5);
  const Handle(Geom2d_Curve) line = new Geom2d_Line(gp_Pnt2d(-50, 2), gp_Dir2d(1, 0));
  // The line starts at x = -50, so it enters at x = 0 with parameter 50. The grown box ends at x =
  // -60 + 18.67 + 100 = 58.67, which is parameter 108.67.
  EXPECT_TRUE(Range::IsSame(Geom2d_CurveAdaptor::GetIntersectionRectangleCurveRange(huge, line),
                            Range(50, 50 + 40 + 20.0 * 14 / 15), 1e-9));
}

TEST(Geom2d_CurveAdaptor, BoundingRectangleBySamplingLeavesTheLastEndOut) {
  const Handle(Geom2d_Curve) segment = Segment(0, 0, 15, 0);
  Range2D rect;
  // The step is the length divided by the number of points, 15 / 15 = 1 here and 15 / 2 = 7.5
  // below, so the last point stays one step short of the end.
  Geom2d_CurveAdaptor::GetBoundingRectBySampling(segment, 16, rect);  // 15 points: 0 .. 14
  EXPECT_TRUE(Range::IsSame(rect.u, Range(0, 14), 1e-12));
  Range2D two;
  Geom2d_CurveAdaptor::GetBoundingRectBySampling(segment, 2, two);  // 2 points: 0 and 7.5
  EXPECT_TRUE(Range::IsSame(two.u, Range(0, 7.5), 1e-12));
  // The rectangle is not emptied first.
  Range2D grown(-5, -4, -5, -4);
  Geom2d_CurveAdaptor::GetBoundingRectBySampling(segment, 16, grown);
  // The old corner at -5 survives in both directions, while the samples stretch u to 14 and v to
  // 0.
  EXPECT_TRUE(Range2D::IsSame(grown, Range2D(-5, 14, -5, 0), 1e-12));
}
