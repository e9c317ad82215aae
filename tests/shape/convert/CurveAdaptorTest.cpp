/*
 * Checks CurveAdaptor on lines, circles, segments and B-splines whose answers can be worked out by
 * hand: evaluation, sampling, comparison, distance, intersection, moving an end and embedding 2D
 * curves in 3D. The intersection tests follow one chain: GetIntersection projects along a first
 * direction, then a second, and finally turns to the extrema, while getIntersection covers a
 * single direction and isIntersection judges a single candidate in 3D. The helpers at the top
 * count the projected candidates, which separates candidates that were rejected from projections
 * that do not meet. The value 1e307 stands for no distance or no first intersection. The tests
 * share only constants.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include "host/basis/SetR1.h"
#include "host/bounds/Box.h"
#include "host/linalg/PointArray.h"
#include "host/linalg/SMat.h"
#include "host/planar/PointArray2D.h"
#include "host/planar/Ray2D.h"
#include "shape/convert/CurveAdaptor.h"
#include "tests/support/TestShapes.h"

using QV::CurveAdaptor;
using QV::ETri;
using QV::Range;
using QV::SetR1;
using QV::SMat;

namespace {

const double kPi = std::acos(-1.0);

// The parameter is the signed distance from p, because gp_Dir is normalised; the expected
// parameters below rely on that.
Handle(Geom_Curve) Line(const gp_Pnt& p, const gp_Dir& d) { return new Geom_Line(p, d); }

// Only isolated values are listed, so a set that holds a stretch gives nothing for it; tests of
// overlaps read GetRange instead.
std::vector<double> Singles(const SetR1& s) {
  std::vector<double> v;
  s.ListSingletons(v);
  return v;
}

// In the order in which GetIntersection tries them; the loops below use both to show that neither
// finds a hit by itself.
const double* const kDirections[2] = {CurveAdaptor::kFirstDirection, CurveAdaptor::kSecondDirection};

gp_Dir Direction(const double* d) { return gp_Dir(d[0], d[1], d[2]); }

// The number of points and segments where the two curves' projections along d meet.
int ProjectedCandidates(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, const double* d) {
  // The plane has d as its normal, so projecting onto it flattens the curve along d. Where it
  // passes does not matter, since both curves go onto the same one.
  const Handle(Geom_Surface) plane = new Geom_Plane(gp::Origin(), Direction(d));
  Geom2dAPI_InterCurveCurve inter(CurveAdaptor::getProjection(a, plane), CurveAdaptor::getProjection(b, plane), 1e-6);
  return inter.NbPoints() + inter.NbSegments();
}

// A curve that winds in all three directions, through 11 points.
Handle(Geom_Curve) WavyBSpline() {
  TColgp_Array1OfPnt points(1, 11);
  // OCCT arrays start at 1 here, hence i + 1. The x coordinate grows by 1 each time, so no two
  // points coincide; the first is (0, 0, 2).
  for (int i = 0; i < 11; ++i) points(i + 1) = gp_Pnt(i, 3 * std::sin(1.3 * i), 2 * std::cos(0.7 * i));
  // The reference count lives in the curve object itself, so a handle made from the raw pointer
  // shares ownership and keeps the curve alive after the temporary is gone.
  return GeomAPI_PointsToBSpline(points).Curve().get();
}

// Parameters of the curve whose own point OCCT projects with a first solution that is not it.
std::vector<double> FirstSolutionMisses(const Handle(Geom_Curve) & curve, int samples) {
  std::vector<double> misses;
  const Range r = CurveAdaptor::GetRange(curve);
  // Both ends count, so samples = 50 tries 51 parameters.
  for (int i = 0; i <= samples; ++i) {
    const double t = r.GetPoint(i, samples);
    GeomAPI_ProjectPointOnCurve projection(curve->Value(t), curve);
    // The point was taken from the curve, so its true distance is 0. Solution 1 is merely the
    // first one found, not the nearest; a distance above 1e-6 means it is another foot of the
    // perpendicular.
    if (projection.NbPoints() > 0 && projection.Distance(1) > 1e-6) misses.push_back(t);
  }
  return misses;
}

}  // namespace

// The parameter of a circle is the angle, so ratio 0.25 of the range 0 to 2 pi is pi / 2, which on
// radius 2 is the point (0, 2, 0).
TEST(CurveAdaptor, EvaluationOnACircle) {
  const Handle(Geom_Curve) circle = new Geom_Circle(gp::XOY(), 2.0);
  EXPECT_TRUE(Range::IsSame(CurveAdaptor::GetRange(circle), Range(0, 2 * kPi), 1e-15));
  EXPECT_DOUBLE_EQ(CurveAdaptor::GetLimit(circle, 1), 2 * kPi);
  EXPECT_DOUBLE_EQ(CurveAdaptor::GetParamAtRatio(circle, 0.25), kPi / 2);
  SMat p;
  CurveAdaptor::GetPointRatio(circle, 0.25, p);
  EXPECT_TRUE(SMat::IsSame(p, SMat(0, 2, 0), 1e-12));
  CurveAdaptor::GetEnd(circle, 0, p);
  EXPECT_TRUE(SMat::IsSame(p, SMat(2, 0, 0), 1e-12));
  // The derivative at angle 0 has the length of the radius, 2, and a unit vector would fail the
  // comparison.
  CurveAdaptor::GetTangent(circle, 0.0, p);  // not normalised
  EXPECT_TRUE(SMat::IsSame(p, SMat(0, 2, 0), 1e-12));
  // The point lies outside the circle; its nearest point is (-2, 0, 0), at angle pi.
  EXPECT_NEAR(CurveAdaptor::GetParameter(circle, SMat(-3, 0, 0)), kPi, 1e-9);

  const gp_Pnt onLine = CurveAdaptor::GetPoint(gp_Lin(gp_Pnt(1, 1, 1), gp::DX()), 2.5);
  EXPECT_NEAR(onLine.Distance(gp_Pnt(3.5, 1, 1)), 0.0, 1e-15);

  EXPECT_TRUE(CurveAdaptor::IsFiniteRange(circle));
  EXPECT_FALSE(CurveAdaptor::IsFiniteRange(Line(gp::Origin(), gp::DX())));
  // A null curve is accepted by both queries: it has no finite range, and its range is empty.
  EXPECT_FALSE(CurveAdaptor::IsFiniteRange(Handle(Geom_Curve)()));
  EXPECT_TRUE(CurveAdaptor::GetRange(Handle(Geom_Curve)()).IsEmpty());
}

TEST(CurveAdaptor, SamplingIncludesBothEnds) {
  // Length 4 with 5 points gives steps of 1, so point i lies at x = i only if both ends are
  // included.
  const Handle(Geom_Curve) segment = SegmentCurve(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0));
  QV::PointArray points;
  CurveAdaptor::GetSampling(segment, 5, points);
  ASSERT_EQ(points.GetSize(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(SMat::IsSame(points[i], SMat(i, 0, 0), 1e-12)) << i;
  // One point cannot include both ends, and a null curve has none. After both calls the array
  // still has the five points' size.
  CurveAdaptor::GetSampling(segment, 1, points);
  CurveAdaptor::GetSampling(Handle(Geom_Curve)(), 5, points);
  EXPECT_EQ(points.GetSize(), 5);

  // 2D deflection sampling: every point on the circle, the chord deviation within the deflection.
  const Handle(Geom2d_Curve) circle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 3.0);
  QV::PointArray2D flat;
  CurveAdaptor::GetSampling(circle, 0.01, flat);
  ASSERT_GT(flat.GetSize(), 10);
  for (int i = 0; i < flat.GetSize(); ++i) EXPECT_NEAR(flat[i].Dist(QV::Point2D(1, 1)), 3.0, 1e-9) << i;
  // The middle of a chord c lies sqrt(r * r - c * c / 4) from the centre, so the deviation is r
  // minus that. With r = 3 and deflection 0.01 the chord may be at most about 0.49 long, which
  // needs some 39 chords for the full circle; more than 10 points is therefore a loose lower
  // bound.
  const double chord = flat[0].Dist(flat[1]);
  EXPECT_LE(3.0 - std::sqrt(9.0 - chord * chord / 4.0), 0.01 + 1e-9);
}

TEST(CurveAdaptor, SamplingRangeOfAnUnboundedLineCoversTheScaledBox) {
  QV::Box box;
  box.Include(SMat(0, 0, 0));
  box.Include(SMat(1, 1, 1));
  const Handle(Geom_Curve) line = Line(gp_Pnt(0, 0.5, 0.5), gp::DX());
  // Scaling the unit box by 2.5 about its centre 0.5 gives 0.5 - 1.25 = -0.75 to 0.5 + 1.25 =
  // 1.75. The line starts at x = 0, so its parameters equal x.
  const Range r = CurveAdaptor::GetSamplingRangeInfiniteCurve(line, box, 2.5);
  EXPECT_TRUE(Range::IsSame(r, Range(-0.75, 1.75), 1e-9));
  // An empty box has no extent to scale, so there is nothing to sample.
  EXPECT_TRUE(CurveAdaptor::GetSamplingRangeInfiniteCurve(line, QV::Box(), 2.5).IsEmpty());
}

TEST(CurveAdaptor, AnUnboundedCurveIsSampledOverALimitedRange) {
  // Not at +-2e100: a line from parameter -10 to 10.
  QV::PointArray points;
  CurveAdaptor::GetSampling(Line(gp_Pnt(0, 1, 0), gp::DX()), 5, points);
  ASSERT_EQ(points.GetSize(), 5);
  // The five parameters are -10, -5, 0, 5 and 10.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(SMat::IsSame(points[i], SMat(-10 + 5 * i, 1, 0), 1e-12)) << i;
  // Degeneracy sees those samples: 20 long, squared 400.
  EXPECT_TRUE(CurveAdaptor::IsDegenerate(Line(gp::Origin(), gp::DX()), 401.0, 5));
  // The limits 401 and 399 enclose 400, which pins down both the sampled length and the comparison
  // with the squared distance.
  EXPECT_FALSE(CurveAdaptor::IsDegenerate(Line(gp::Origin(), gp::DX()), 399.0, 5));
}

TEST(CurveAdaptor, Degeneracy) {
  EXPECT_TRUE(CurveAdaptor::IsDegenerate(Handle(Geom_Curve)(), 0.5, 5));
  // The two ends of a full circle are the same point, so two samples taken only there would make
  // it look degenerate; false requires looking elsewhere too.
  EXPECT_FALSE(CurveAdaptor::IsDegenerate(new Geom_Circle(gp::XOY(), 1.0), 0.5, 2));
  // Squared distances: points 1e-4 apart are within 1e-6.
  EXPECT_TRUE(CurveAdaptor::IsDegenerate(new Geom_Circle(gp::XOY(), 1e-4), 1e-6, 2));
  // Points of this circle are at most 2e-4 apart, squared 4e-8: under the 1e-6 above but over
  // 1e-9.
  EXPECT_FALSE(CurveAdaptor::IsDegenerate(new Geom_Circle(gp::XOY(), 1e-4), 1e-9, 7));
}

// Curves count as the same only when equal parameters give points within the tolerance; covering
// the same path is not enough.
TEST(CurveAdaptor, SamenessOfCurves) {
  const Handle(Geom_Curve) segment = SegmentCurve(gp_Pnt(0, 0, 0), gp_Pnt(3, 4, 0));
  const Handle(Geom_Curve) reversed = segment->Reversed();
  const Handle(Geom_Curve) shifted = SegmentCurve(gp_Pnt(0, 0, 1e-3), gp_Pnt(3, 4, 1e-3));
  const Handle(Geom_Curve) line = Line(gp_Pnt(1, 2, 3), gp::DZ());
  EXPECT_TRUE(CurveAdaptor::IsSame(segment, segment, 1e-9));
  EXPECT_TRUE(CurveAdaptor::IsSame(segment, Handle(Geom_Curve)::DownCast(segment->Copy()), 1e-9));
  EXPECT_FALSE(CurveAdaptor::IsSame(segment, reversed, 1e-9));  // same range, other direction
  // The curves are 1e-3 apart everywhere, so the tolerances 1e-4 and 1e-2 lie on either side of
  // that distance.
  EXPECT_FALSE(CurveAdaptor::IsSame(segment, shifted, 1e-4));
  EXPECT_TRUE(CurveAdaptor::IsSame(segment, shifted, 1e-2));
  EXPECT_FALSE(CurveAdaptor::IsSame(segment, Handle(Geom_Curve)(), 1e-9));
  EXPECT_TRUE(CurveAdaptor::IsSame(line, Handle(Geom_Curve)::DownCast(line->Copy()), 1e-9));  // unlimited range
  EXPECT_FALSE(CurveAdaptor::IsSame(line, Line(gp_Pnt(1, 2, 4), gp::DZ()), 1e-9));  // same path, shifted parameter

  const gp_Lin a(gp_Pnt(0, 0, 0), gp::DX());
  // Location and direction each deviate by 1e-4, both within 1e-3. The next two checks spoil one
  // of them at a time by 1e-2, so each must be compared separately.
  EXPECT_TRUE(CurveAdaptor::IsSame(a, gp_Lin(gp_Pnt(0, 1e-4, 0), gp_Dir(1, 1e-4, 0)), 1e-3));
  EXPECT_FALSE(CurveAdaptor::IsSame(a, gp_Lin(gp_Pnt(0, 1e-2, 0), gp::DX()), 1e-3));
  EXPECT_FALSE(CurveAdaptor::IsSame(a, gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 1e-2, 0)), 1e-3));
  // The same line with another location is not the same.
  EXPECT_FALSE(CurveAdaptor::IsSame(a, gp_Lin(gp_Pnt(5, 0, 0), gp::DX()), 1e-3));
}

TEST(CurveAdaptor, DistanceOfCurves) {
  const Handle(Geom_Curve) a = Line(gp_Pnt(0, 0, 0), gp::DX());
  const Handle(Geom_Curve) parallel = Line(gp_Pnt(0, 3, 0), gp::DX());
  // Without a list to fill, the constant distance of parallel lines is still returned.
  EXPECT_NEAR(CurveAdaptor::Dist(a, parallel, nullptr), 3.0, 1e-12);
  // Parallel lines have no extremum points: asking for the pairs gives the sentinel.
  std::vector<std::pair<double, double>> pairs;
  EXPECT_EQ(CurveAdaptor::Dist(a, parallel, &pairs), 1e307);

  // The lines are closest at (5, 0, 0) and (5, 0, 2). That is parameter 5 on a and, starting from
  // y = -1, parameter 1 on the skew line.
  const Handle(Geom_Curve) skew = Line(gp_Pnt(5, -1, 2), gp::DY());
  // Cleared so that the count below belongs to this call alone.
  pairs.clear();
  EXPECT_NEAR(CurveAdaptor::Dist(a, skew, &pairs), 2.0, 1e-12);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_NEAR(pairs[0].first, 5.0, 1e-9);
  EXPECT_NEAR(pairs[0].second, 1.0, 1e-9);
  EXPECT_EQ(CurveAdaptor::Dist(a, Handle(Geom_Curve)(), nullptr), 1e307);
}

TEST(CurveAdaptor, IntersectionOfCrossingAndMissingCurves) {
  const Handle(Geom_Curve) a = SegmentCurve(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0));
  // The curves cross at (1.5, 0, 0): 1.5 from the start of a, and 1 from the start of b at y = -1.
  const Handle(Geom_Curve) b = SegmentCurve(gp_Pnt(1.5, -1, 0), gp_Pnt(1.5, 3, 0));
  SetR1 onA, onB;
  std::vector<bool> tangential;
  ASSERT_TRUE(CurveAdaptor::GetIntersection(a, b, 1e-6, &onA, &onB, &tangential));
  ASSERT_EQ(Singles(onA).size(), 1u);
  ASSERT_EQ(Singles(onB).size(), 1u);
  EXPECT_NEAR(Singles(onA)[0], 1.5, 1e-7);
  EXPECT_NEAR(Singles(onB)[0], 1.0, 1e-7);
  // One flag is given for each hit.
  EXPECT_EQ(tangential, std::vector<bool>{false});

  double onOther = 0.0;
  // The result is the parameter on the first curve; the one on the second goes through the
  // pointer.
  EXPECT_NEAR(CurveAdaptor::GetFirstIntersection(a, b, 1e-6, &onOther), 1.5, 1e-7);
  EXPECT_NEAR(onOther, 1.0, 1e-7);

  // Skew segments whose projections along the first direction do not meet: true with nothing
  // recorded.
  const Handle(Geom_Curve) above = SegmentCurve(gp_Pnt(1, -1, 1), gp_Pnt(1, 1, 1));
  SetR1 noneA, noneB;
  // True does not promise a hit, so a caller has to look at the sets as well.
  EXPECT_TRUE(CurveAdaptor::GetIntersection(a, above, 1e-6, &noneA, &noneB, nullptr));
  EXPECT_TRUE(noneA.IsEmpty());
  EXPECT_TRUE(noneB.IsEmpty());
  EXPECT_EQ(CurveAdaptor::GetFirstIntersection(a, above, 1e-6, &onOther), 1e307);

  // Far apart: the projections do not meet either.
  EXPECT_TRUE(CurveAdaptor::GetIntersection(a, SegmentCurve(gp_Pnt(0, 50, 0), gp_Pnt(2, 50, 0)), 1e-6, &noneA, nullptr,
                                            nullptr));
  EXPECT_TRUE(noneA.IsEmpty());
  // A null curve is answered with false, unlike curves whose projections do not meet.
  EXPECT_FALSE(CurveAdaptor::GetIntersection(a, Handle(Geom_Curve)(), 1e-6, &noneA, &noneB, nullptr));
}

TEST(CurveAdaptor, OverlappingCurvesGiveARange) {
  const Handle(Geom_Curve) a = SegmentCurve(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0));
  // The shared stretch runs from x = 1 to x = 2, which is 1 to 2 on a but 0 to 1 on b, whose
  // parameter starts at x = 1.
  const Handle(Geom_Curve) b = SegmentCurve(gp_Pnt(1, 0, 0), gp_Pnt(3, 0, 0));
  SetR1 onA, onB;
  std::vector<bool> tangential;
  ASSERT_TRUE(CurveAdaptor::GetIntersection(a, b, 1e-6, &onA, &onB, &tangential));
  ASSERT_EQ(onA.GetCount(), 1);
  ASSERT_EQ(onB.GetCount(), 1);
  EXPECT_TRUE(Range::IsSame(onA.GetRange(0), Range(1, 2), 1e-7));
  EXPECT_TRUE(Range::IsSame(onB.GetRange(0), Range(0, 1), 1e-7));
  // An overlap gets a single flag for the whole stretch, and it is tangential.
  EXPECT_EQ(tangential, std::vector<bool>{true});
  // No single value: no first intersection.
  EXPECT_EQ(CurveAdaptor::GetFirstIntersection(a, b, 1e-6, nullptr), 1e307);
}

TEST(CurveAdaptor, TangentAlongTheFirstDirectionLeavesItToTheSecond) {
  // An arc through the origin whose tangent there is the first projection direction, and a
  // segment crossing it there at a right angle.
  const gp_Dir d1(CurveAdaptor::kFirstDirection[0], CurveAdaptor::kFirstDirection[1], CurveAdaptor::kFirstDirection[2]);
  // The cross product with Z must not vanish, or gp_Dir throws; the first direction therefore may
  // not be parallel to Z. Together d1, n and m form a right-angled frame.
  const gp_Dir n = gp_Dir(gp::DZ().XYZ().Crossed(d1.XYZ()));
  const gp_Dir m = d1.Crossed(n);
  // The centre is at -2n and the X axis is n, so angle 0 is the origin. The Y axis is -m x n = d1,
  // which makes the tangent there d1; with m not reversed it would be -d1.
  const Handle(Geom_Curve) arc = new Geom_TrimmedCurve(
      new Geom_Circle(gp_Ax2(gp::Origin().Translated(-2.0 * gp_Vec(n)), m.Reversed(), n), 2.0), -1.0, 1.0);
  SMat tangent;
  CurveAdaptor::GetTangent(arc, CurveAdaptor::GetParamAtRatio(arc, 0.5), tangent);
  // A precondition of the test: if the tangent were off, the first direction could find the hit
  // and the check below would mean nothing.
  ASSERT_LT(gp_Vec(tangent[0], tangent[1], tangent[2]).Angle(gp_Vec(d1)), 1e-12);
  // It runs from -m to m with length 2, so the origin is at parameter 1.
  const Handle(Geom_Curve) across =
      SegmentCurve(gp::Origin().Translated(-gp_Vec(m)), gp::Origin().Translated(gp_Vec(m)));

  // Seen along d1 the arc is flattened onto the line of n: it moves up to the origin, stops and
  // turns back, so its projection has no direction exactly where the segment crosses.
  EXPECT_FALSE(
      CurveAdaptor::getIntersection(arc, across, SMat(CurveAdaptor::kFirstDirection), 1e-6, nullptr, nullptr, nullptr));
  SetR1 onA, onB;
  ASSERT_TRUE(CurveAdaptor::GetIntersection(arc, across, 1e-6, &onA, &onB, nullptr));
  ASSERT_EQ(Singles(onA).size(), 1u);
  // Taking the middle by ratio avoids assuming angle 0.
  const double middle = CurveAdaptor::GetParamAtRatio(arc, 0.5);  // the trimmed range is moved by 2 pi
  EXPECT_NEAR(Singles(onA)[0], middle, 1e-6);
  EXPECT_NEAR(Singles(onB)[0], 1.0, 1e-6);
}

// The tolerance 0.01 is compared with the squared distance, so points up to 0.1 apart pass. When
// the projection direction lies along the tangents, the answer stays open whatever the distance.
TEST(CurveAdaptor, CheckOfOneHit) {
  const Handle(Geom_Curve) a = Line(gp_Pnt(0, 0, 0), gp::DX());
  const gp_Vec z(0, 0, 1);
  struct Case {
    const char* name;
    double offset;
    gp_Vec direction;
    ETri expected;
  } cases[] = {
      {"0.05 apart: squared 0.0025", 0.05, z, QV::ETri_True},
      {"0.2 apart: squared 0.04", 0.2, z, QV::ETri_False},
      {"tangent along the direction", 0.05, gp_Vec(1, 0, 0), QV::ETri_Undetermined},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected flag, so the check below passes only if the call
    // writes it.
    bool tangential = false;
    EXPECT_EQ(CurveAdaptor::isIntersection(a, Line(gp_Pnt(0, c.offset, 0), gp::DX()), 1.0, 1.0, 0.01, c.direction,
                                           &tangential),
              c.expected)
        << c.name;
    if (c.expected == QV::ETri_True) {
      EXPECT_TRUE(tangential) << c.name;
    }
  }
  bool tangential = true;
  // Parameter 0 on the first line and 0.05 - 0.05 = 0 on the second are both the origin.
  EXPECT_EQ(CurveAdaptor::isIntersection(a, Line(gp_Pnt(0, 0.05, 0), gp::DY()), 0.0, -0.05, 0.01, z, &tangential),
            QV::ETri_True);
  EXPECT_FALSE(tangential);  // crossing at a right angle
}

TEST(CurveAdaptor_GetIntersection, TouchingCirclesMeetOnceTangentially) {
  // Coplanar unit circles touching at (1, 0, 0): along the first direction their projections only
  // overlap on a stretch that fails in 3D; that is no answer, the second direction finds the point
  // (twice, a little apart: one hit).
  const Handle(Geom_Curve) a = new Geom_Circle(gp::XOY(), 1.0);
  const Handle(Geom_Curve) b = new Geom_Circle(gp_Ax2(gp_Pnt(2, 0, 0), gp::DZ()), 1.0);
  // Shows that the false below comes from rejecting candidates; projections that do not meet at
  // all end with true and empty sets.
  EXPECT_GT(ProjectedCandidates(a, b, CurveAdaptor::kFirstDirection), 0);
  EXPECT_FALSE(
      CurveAdaptor::getIntersection(a, b, SMat(CurveAdaptor::kFirstDirection), 1e-6, nullptr, nullptr, nullptr));
  SetR1 onA, onB;
  std::vector<bool> tangential;
  ASSERT_TRUE(CurveAdaptor::GetIntersection(a, b, 1e-6, &onA, &onB, &tangential));
  ASSERT_EQ(Singles(onA).size(), 1u);
  ASSERT_EQ(Singles(onB).size(), 1u);
  // Tangency fixes the position only loosely: a step s away from the contact, the unit circles are
  // about s * s apart, so a tolerance of 1e-6 already admits points 1e-3 off.
  EXPECT_LT(a->Value(Singles(onA)[0]).Distance(gp_Pnt(1, 0, 0)), 1e-3);
  EXPECT_LT(b->Value(Singles(onB)[0]).Distance(gp_Pnt(1, 0, 0)), 1e-3);
  EXPECT_EQ(tangential, std::vector<bool>{true});
}

TEST(CurveAdaptor_GetIntersection, ALineTangentToACircleIsOneTangentialHit) {
  // Tangent at (0, 1, 0), where the circle runs along -X: tangency whichever way the curves run.
  const Handle(Geom_Curve) circle = new Geom_Circle(gp::XOY(), 1.0);
  const struct {
    const char* name;
    Handle(Geom_Curve) line;
    // Both lines touch the circle at x = 0. The unbounded one starts there, while the segment
    // starts at x = -3 and so reaches it at parameter 3.
    double onLine;
  } cases[] = {{"unbounded line", Line(gp_Pnt(0, 1, 0), gp::DX()), 0.0},
               {"segment", SegmentCurve(gp_Pnt(-3, 1, 0), gp_Pnt(3, 1, 0)), 3.0}};
  for (const auto& c : cases) {
    // New sets for every case, so that hits of the previous line cannot be counted again.
    SetR1 onA, onB;
    std::vector<bool> tangential;
    ASSERT_TRUE(CurveAdaptor::GetIntersection(circle, c.line, 1e-6, &onA, &onB, &tangential)) << c.name;
    ASSERT_EQ(Singles(onA).size(), 1u) << c.name;
    EXPECT_NEAR(Singles(onA)[0], kPi / 2, 1e-6) << c.name;
    EXPECT_NEAR(Singles(onB)[0], c.onLine, 1e-6) << c.name;
    EXPECT_EQ(tangential, std::vector<bool>{true}) << c.name;
  }
}

TEST(CurveAdaptor_GetIntersection, ProjectionsThatCrossWhereTheCurvesDoNotFindNothing) {
  // Skew segments 1 apart: along both directions the projections cross; no crossing is a hit, and
  // the extrema are farther apart than the tolerance.
  const Handle(Geom_Curve) a = SegmentCurve(gp_Pnt(-5, 0, 0), gp_Pnt(5, 0, 0));
  const Handle(Geom_Curve) b = SegmentCurve(gp_Pnt(0, -5, 1), gp_Pnt(0, 5, 1));
  for (const double* d : kDirections) {
    EXPECT_GT(ProjectedCandidates(a, b, d), 0);
    EXPECT_FALSE(CurveAdaptor::getIntersection(a, b, SMat(d), 1e-6, nullptr, nullptr, nullptr));
  }
  SetR1 onA, onB;
  std::vector<bool> tangential;
  // Here false means that candidates existed and every step rejected them, the closest points
  // being 1 apart; the outputs stay empty.
  EXPECT_FALSE(CurveAdaptor::GetIntersection(a, b, 1e-6, &onA, &onB, &tangential));
  EXPECT_TRUE(onA.IsEmpty());
  EXPECT_TRUE(onB.IsEmpty());
  EXPECT_TRUE(tangential.empty());
  EXPECT_EQ(CurveAdaptor::GetFirstIntersection(a, b, 1e-6, nullptr), 1e307);
}

TEST(CurveAdaptor_GetIntersection, TheExtremaDecideWhenNoDirectionFindsAHit) {
  // A circle in the plane of both projection directions and one of its chords: each projection
  // flattens both curves onto one line, whose overlaps fail in 3D. The extrema find the chord's
  // two ends.
  const gp_Dir d1 = Direction(CurveAdaptor::kFirstDirection);
  // The normal of the plane that both directions span, so circle and chord lie in that plane and
  // are seen edge-on from either direction.
  const gp_Dir n = d1.Crossed(Direction(CurveAdaptor::kSecondDirection));
  const Handle(Geom_Curve) circle = new Geom_Circle(gp_Ax2(gp::Origin(), n, d1), 1.0);
  // The angles pi / 2 and 4.0 are about 2.43 apart, which gives a chord of length 2 * sin(1.21),
  // about 1.87.
  const gp_Pnt from = circle->Value(kPi / 2), to = circle->Value(4.0);
  const Handle(Geom_Curve) chord = SegmentCurve(from, to);
  for (const double* d : kDirections) {
    EXPECT_GT(ProjectedCandidates(circle, chord, d), 0);
    EXPECT_FALSE(CurveAdaptor::getIntersection(circle, chord, SMat(d), 1e-6, nullptr, nullptr, nullptr));
  }
  SetR1 onA, onB;
  std::vector<bool> tangential;
  ASSERT_TRUE(CurveAdaptor::GetIntersection(circle, chord, 1e-6, &onA, &onB, &tangential));
  std::vector<double> onCircle = Singles(onA), onChord = Singles(onB);
  // Sorted so that the test does not depend on the order in which the hits were recorded.
  std::sort(onCircle.begin(), onCircle.end());
  std::sort(onChord.begin(), onChord.end());
  ASSERT_EQ(onCircle.size(), 2u);
  ASSERT_EQ(onChord.size(), 2u);
  EXPECT_NEAR(onCircle[0], kPi / 2, 1e-6);
  EXPECT_NEAR(onCircle[1], 4.0, 1e-6);
  EXPECT_NEAR(onChord[0], 0.0, 1e-6);
  EXPECT_NEAR(onChord[1], from.Distance(to), 1e-6);
  // The chord meets the circle at half the angle it spans, about 1.21 or 70 degrees, at both ends,
  // so neither hit is tangential.
  EXPECT_EQ(tangential, (std::vector<bool>{false, false}));
}

// The second argument picks the end, 0 for the first and 1 for the last. In these cases
// Undetermined means that the handle now refers to a new trimmed curve, True that it still refers
// to the same object, and False that there was no curve or no projection.
TEST(CurveAdaptor, SlidingAnEnd) {
  Handle(Geom_Curve) curve = Line(gp::Origin(), gp::DX());
  const Point_QV target{4, 1, 0};
  // The target is 1 away from the line; its foot (4, 0, 0) becomes the new end.
  EXPECT_EQ(CurveAdaptor::SlideEndPoint(curve, 1, target), QV::ETri_Undetermined);
  const Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve);
  ASSERT_FALSE(trimmed.IsNull());
  EXPECT_NEAR(trimmed->LastParameter(), 4.0, 1e-12);
  const Handle(Geom_Curve) before = curve;
  EXPECT_EQ(CurveAdaptor::SlideEndPoint(curve, 1, target), QV::ETri_True);  // already there
  EXPECT_EQ(curve, before);
  EXPECT_NEAR(curve->LastParameter(), 4.0, 1e-12);

  // A trimmed curve is re-trimmed in place.
  Handle(Geom_Curve) segment = SegmentCurve(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
  // Copied handles share one object, so re-trimming in place also changes the curve for every
  // other holder; this copy shows that no new curve was made.
  const Handle(Geom_Curve) same = segment;
  EXPECT_EQ(CurveAdaptor::SlideEndPoint(segment, 0, Point_QV{2, 5, 0}), QV::ETri_True);
  EXPECT_EQ(segment, same);
  EXPECT_NEAR(segment->FirstParameter(), 2.0, 1e-12);
  // The other end has to stay where it was.
  EXPECT_NEAR(segment->LastParameter(), 10.0, 1e-12);

  // Beyond the end of a bounded curve there is no projection.
  EXPECT_EQ(CurveAdaptor::SlideEndPoint(segment, 1, Point_QV{12, 0, 0}), QV::ETri_False);
  Handle(Geom_Curve) none;
  EXPECT_EQ(CurveAdaptor::SlideEndPoint(none, 1, target), QV::ETri_False);
}

TEST(CurveAdaptor, SlidingAnEndGoesToTheNearestProjection) {
  // Points of a winding B-spline for which OCCT's first projection is another, farther foot.
  const Handle(Geom_Curve) spline = WavyBSpline();
  const std::vector<double> misses = FirstSolutionMisses(spline, 50);
  // Without a single miss the loop would check nothing and the test would pass idly.
  ASSERT_FALSE(misses.empty());
  for (double t : misses) {
    // Every round starts again from the spline's handle, not from the curve cut in the round
    // before.
    Handle(Geom_Curve) curve = spline;
    const gp_Pnt p = spline->Value(t);
    EXPECT_NE(CurveAdaptor::SlideEndPoint(curve, 1, Point_QV{p.X(), p.Y(), p.Z()}), QV::ETri_False);
    // The nearest foot is the point itself, so the end must land on t; cutting at the first
    // solution would give another parameter.
    EXPECT_NEAR(curve->LastParameter(), t, 1e-6) << t;
  }
}

TEST(CurveAdaptor, EmbeddingA2DBSpline) {
  TColgp_Array1OfPnt2d poles(1, 4);
  poles(1) = gp_Pnt2d(0, 0);
  poles(2) = gp_Pnt2d(1, 2);
  poles(3) = gp_Pnt2d(3, 2);
  poles(4) = gp_Pnt2d(4, 0);
  TColStd_Array1OfReal knots(1, 2);
  knots(1) = 0;
  knots(2) = 1;
  TColStd_Array1OfInteger mults(1, 2);
  // Multiplicity 4 at both knots makes the curve start and end at its outer poles, and the sum 8
  // matches the required poles + degree + 1 = 4 + 3 + 1.
  mults(1) = mults(2) = 4;
  TColStd_Array1OfReal weights(1, 4);
  weights(1) = weights(4) = 1;
  // Unequal weights are needed, since OCCT treats a curve with equal weights as not rational.
  weights(2) = weights(3) = 2;
  const Handle(Geom2d_BSplineCurve) plain = new Geom2d_BSplineCurve(poles, knots, mults, 3);
  const Handle(Geom2d_BSplineCurve) rational = new Geom2d_BSplineCurve(poles, weights, knots, mults, 3);

  for (const Handle(Geom2d_BSplineCurve) & c2d : {plain, rational}) {
    const Handle(Geom_BSplineCurve) c3d = CurveAdaptor::EmbedInto3D(c2d);
    ASSERT_FALSE(c3d.IsNull());
    EXPECT_EQ(c3d->IsRational(), c2d->IsRational());
    EXPECT_EQ(c3d->Degree(), 3);
    EXPECT_EQ(c3d->NbPoles(), 4);
    EXPECT_EQ(c3d->IsPeriodic(), c2d->IsPeriodic());
    // The value at 0.5 would reveal lost weights: the plain curve gives (2, 1.5), the rational one
    // y = 24 / 14, about 1.71.
    for (double t : {0.0, 0.3, 0.5, 1.0}) {
      const gp_Pnt p = c3d->Value(t);
      const gp_Pnt2d q = c2d->Value(t);
      EXPECT_NEAR(p.Distance(gp_Pnt(q.X(), q.Y(), 0)), 0.0, 1e-12) << t;
    }
  }
  EXPECT_TRUE(CurveAdaptor::EmbedInto3D(Handle(Geom2d_BSplineCurve)()).IsNull());
}

TEST(CurveAdaptor, Copy2DLine) {
  // Filled with 9 so that it shows whether the null line left the ray alone.
  QV::Ray2D ray(9, 9, 9, 9);
  CurveAdaptor::Copy2DLine(ray, Handle(Geom2d_Line)());
  EXPECT_EQ(ray.origin[0], 9.0);
  CurveAdaptor::Copy2DLine(ray, new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(0, -1)));
  EXPECT_EQ(ray.origin[0], 1.0);
  EXPECT_EQ(ray.origin[1], 2.0);
  EXPECT_EQ(ray.direction[0], 0.0);
  EXPECT_EQ(ray.direction[1], -1.0);
}
