/*
 * Relates 2D curves to points and to rectangles by asking OCCT for projections and intersections.
 * Point questions rest on GetNearestPoint, whose foot and parameter tell the side of the curve,
 * and whose parameter also puts crossings in order along it. Rectangle questions turn each side
 * into an unbounded line and intersect the curve with that, so a hit may lie beyond the
 * rectangle's corners. No state is kept between calls, and vectors or rectangles handed in for
 * results are added to, not cleared.
 */
#include "shape/convert/Geom2d_CurveAdaptor.h"

#include <algorithm>

#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include "host/planar/Point2D.h"
#include "host/planar/Range2D.h"
#include "host/planar/Ray2D.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/SamplingRange.h"

namespace QV {

namespace {
constexpr double kInterTolerance = 1e-6;
// A rectangle with a dimension above this is treated as unbounded and cut down before it is
// intersected.
constexpr double kHugeRectangle = 1e10;
constexpr double kNeighbourhood = 100.0;
}  // namespace

void Geom2d_CurveAdaptor::CopyTo(const Ray2D& ray, const Handle(Geom2d_Line) & line) {
  if (line.IsNull()) return;
  // The copied handle refers to the same line object, so values set through it reach the caller's
  // line although the parameter is const.
  Handle(Geom2d_Line) target = line;
  MatrOCCAdaptor::Lineal2D_to_Geom2d_Line(ray, target);
}

Handle(Geom2d_Curve) Geom2d_CurveAdaptor::GetRectangeSide(const Range2D& rect, int side) {
  const Ray2D s = rect.GetSide(side);
  gp_Pnt2d origin;
  gp_Dir2d direction;
  MatrOCCAdaptor::CopyPoint2Dto(s.origin, origin);
  MatrOCCAdaptor::CopyDirection2Dto(s.direction, direction);
  return new Geom2d_Line(origin, direction);
}

bool Geom2d_CurveAdaptor::GetNearestPoint(const Handle(Geom2d_Curve) & curve, const QV2D& point, QV2D* nearest,
                                          double* param, double* dist) {
  if (!curve.IsNull()) {
    gp_Pnt2d p;
    MatrOCCAdaptor::CopyPoint2Dto(point, p);
    Geom2dAPI_ProjectPointOnCurve projection(p, curve);
    // Only orthogonal feet count, not the curve's ends: a segment from (0,0) to (1,0) gives no
    // solution for the point (3,1), and control falls through to the failure answer.
    if (projection.NbPoints() > 0) {
      if (param) *param = projection.LowerDistanceParameter();
      if (nearest) MatrOCCAdaptor::CopyPoint2D(*nearest, projection.NearestPoint());
      if (dist) *dist = projection.LowerDistance();
      return true;
    }
  }
  if (param) *param = kNoParameter;
  return false;
}

bool Geom2d_CurveAdaptor::GetNearestPoint(const Handle(Geom2d_Curve) & curve, const QV2D* point, QV2D* nearest,
                                          double* param, double* dist) {
  if (point) return GetNearestPoint(curve, *point, nearest, param, dist);
  if (param) *param = kNoParameter;
  return false;
}

PointVs2dCurveLocation_QV Geom2d_CurveAdaptor::GetPointLocation(const Handle(Geom2d_Curve) & curve, const QV2D* point,
                                                                double tolerance) {
  return point ? GetPointLocation(curve, *point, tolerance) : PointVs2dCurveLocation_Undefined;
}

PointVs2dCurveLocation_QV Geom2d_CurveAdaptor::GetPointLocation(const Handle(Geom2d_Curve) & curve, const QV2D& point,
                                                                double tolerance) {
  QV2D foot{0.0, 0.0};
  double t = 0.0;
  if (curve.IsNull() || !GetNearestPoint(curve, point, &foot, &t, nullptr)) return PointVs2dCurveLocation_Undefined;
  const Point2D p(point.x, point.y);
  const Point2D f(foot.x, foot.y);
  // The comparison is strict, so a point exactly at the tolerance gets a side instead of an On
  // answer. The same number then serves as a parameter width around the ends.
  if (tolerance > p.Dist(f)) {
    const Range range(curve->FirstParameter(), curve->LastParameter());
    switch (range.GetPointLocation(t, tolerance)) {
      case Range::AtLower:
        return PointVs2dCurveLocation_OnStart;
      case Range::AtUpper:
        return PointVs2dCurveLocation_OnEnd;
      case Range::Inside:
        return PointVs2dCurveLocation_OnInside;
      default:
        return PointVs2dCurveLocation_On;
    }
  }
  gp_Pnt2d c;
  gp_Vec2d d1;
  curve->D1(t, c, d1);
  const Point2D tangent(d1.X(), d1.Y());
  // With tangent (1,0) and the point one unit above its foot, the product is 1 and the answer is
  // left. A product of zero answers right.
  return tangent.CrossProd(p - f) > 0.0 ? PointVs2dCurveLocation_Left : PointVs2dCurveLocation_Right;
}

ETri Geom2d_CurveAdaptor::FindDirectionRectangleCrossedIn(const Range2D& rect, const Handle(Geom2d_Curve) & curve,
                                                          bool* increasing) {
  if (curve.IsNull()) return ETri_Undetermined;
  bool crossed[4] = {false, false, false, false};
  double t[4] = {0.0, 0.0, 0.0, 0.0};
  for (int s = 0; s < 4; ++s) {
    Geom2dAPI_InterCurveCurve inter(curve, GetRectangeSide(rect, s), kInterTolerance);
    // A second hit on one side, or a stretch along it, leaves no single crossing to compare, so
    // the search stops with `increasing` unwritten.
    if (inter.NbPoints() > 1 || inter.NbSegments() > 0) return ETri_Undetermined;
    crossed[s] = inter.NbPoints() == 1;
    // The intersection gives a point, so its curve parameter comes from projecting it back. That
    // cost is paid only when the order is wanted; otherwise t stays 0 and is not read.
    if (crossed[s] && increasing) {
      QV2D p;
      MatrOCCAdaptor::CopyPoint2D(p, inter.Point(1));
      GetNearestPoint(curve, p, nullptr, &t[s], nullptr);
    }
  }
  return CrossingDirection(crossed, t, increasing);
}

ETri Geom2d_CurveAdaptor::CrossingDirection(const bool crossed[4], const double t[4], bool* increasing) {
  // The sides are unbounded lines, so a slanted infinite line meets all four and is undetermined.
  // Adjacent pairs such as 0 and 1 pass this test but match neither case below.
  if (int(crossed[0]) + int(crossed[1]) + int(crossed[2]) + int(crossed[3]) != 2) return ETri_Undetermined;
  if (crossed[1] && crossed[3]) {
    // With t[1] = 2 and t[3] = 5 the curve meets side 1 first and the answer is not increasing.
    // Equal parameters count as increasing.
    if (increasing) *increasing = t[1] + 1e-10 > t[3];
    return ETri_True;
  }
  if (crossed[0] && crossed[2]) {
    if (increasing) *increasing = t[2] + 1e-10 > t[0];
    return ETri_False;
  }
  return ETri_Undetermined;
}

int Geom2d_CurveAdaptor::GetIntersectionRectangle(const Range2D& rect, const Handle(Geom2d_Curve) & curve,
                                                  std::vector<QV2D>* points, std::vector<Range>* segments) {
  if (curve.IsNull()) return 0;
  int count = 0;
  for (int s = 0; s < 4; ++s) {
    Geom2dAPI_InterCurveCurve inter(curve, GetRectangeSide(rect, s), kInterTolerance);
    // OCCT numbers its solutions from 1. A curve through a corner meets two side lines there, so
    // that point is counted and appended twice.
    for (int i = 1; i <= inter.NbPoints(); ++i) {
      if (points) {
        QV2D p;
        MatrOCCAdaptor::CopyPoint2D(p, inter.Point(i));
        points->push_back(p);
      }
    }
    count += inter.NbPoints();
    for (int j = 1; j <= inter.NbSegments(); ++j) {
      Handle(Geom2d_Curve) onCurve, onSide;
      inter.Segment(j, onCurve, onSide);
      // Only the piece on the curve is kept, since its bounds are curve parameters. Pieces do not
      // enter the count, so a result of 0 can still come with segments.
      if (!onCurve.IsNull() && segments) segments->emplace_back(onCurve->FirstParameter(), onCurve->LastParameter());
    }
  }
  return count;
}

Range Geom2d_CurveAdaptor::GetIntersectionRectangleCurveRange(const Range2D& rect, const Handle(Geom2d_Curve) & curve) {
  Range result;
  if (curve.IsNull() || rect.IsEmpty()) return result;
  Range2D r = rect;
  if (r.GetMaxDimension() > kHugeRectangle) {
    // Cut an unbounded rectangle down to the curve's neighbourhood.
    Range2D near;
    GetBoundingRectBySampling(curve, 16, near);
    near.Expand(kNeighbourhood);
    if (!r.Intersect(near)) return result;
  }
  std::vector<QV2D> points;
  std::vector<Range> segments;
  const int n = GetIntersectionRectangle(r, curve, &points, &segments);
  // No crossing but a single overlap means the curve runs along a side line, and that piece is the
  // answer. Two crossings at parameters 3 and 1 give the interval from 1 to 3. Other counts, such
  // as one crossing by a curve that ends inside, leave the result empty.
  if (n == 0) {
    if (segments.size() == 1) result = segments.front();
  } else if (n == 2) {
    double t0 = 0.0, t1 = 0.0;
    GetNearestPoint(curve, points[0], nullptr, &t0, nullptr);
    GetNearestPoint(curve, points[1], nullptr, &t1, nullptr);
    result.SetUnordered(t0, t1);
  }
  return result;
}

void Geom2d_CurveAdaptor::GetBoundingRectBySampling(const Handle(Geom2d_Curve) & curve, int n, Range2D& rect) {
  if (curve.IsNull()) return;
  const Range r = SamplingRange(curve);
  // m is the number of steps, and the loop stops before step m: n = 16 samples at 0/15 to 14/15 of
  // the range, n = 2 at its start and middle.
  const int m = std::max(n - 1, 2);
  for (int i = 0; i < m; ++i) {
    const gp_Pnt2d p = curve->Value(r.GetPoint(i, m));
    rect.Include(p.X(), p.Y());
  }
}

}  // namespace QV
