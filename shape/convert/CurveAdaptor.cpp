/*
 * Evaluates, samples, compares, trims and intersects curves held by handles. The largest part is
 * the intersection search: GetIntersection flattens both curves onto a plane, finds candidates in
 * 2D and confirms them in 3D with isIntersection; if one direction settles nothing it tries a
 * second, then the extrema between the curves. Hits are gathered in a private list and reach the
 * caller's sets only when an attempt succeeds. The simple queries build on GetRange and GetPoint,
 * where a null curve gives a default range or leaves the output untouched.
 */
#include "shape/convert/CurveAdaptor.h"

#include <algorithm>
#include <cmath>

#include <GCPnts_QuasiUniformDeflection.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomProjLib.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include "host/basis/Double.h"
#include "host/basis/SetR1.h"
#include "host/bounds/Box.h"
#include "host/linalg/PointArray.h"
#include "host/linalg/SMat.h"
#include "host/planar/PointArray2D.h"
#include "host/planar/Ray2D.h"
#include "shape/convert/CollectionsAdaptor.h"
#include "shape/convert/Geom2d_CurveAdaptor.h"
#include "shape/convert/Geom_CurveAlgorithms.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/SamplingRange.h"

namespace QV {

// Tried in this order by GetIntersection. Neither has unit length; gp_Dir normalises them when the
// plane is built.
const double CurveAdaptor::kFirstDirection[3] = {0.55774354, -0.724342288, 0.20706813};
const double CurveAdaptor::kSecondDirection[3] = {-0.60580524, 0.9234438377, -0.962321238};

namespace {

// Compared with squared lengths, so a derivative shorter than 1e-5 counts as having no direction.
constexpr double kShortVector = 1e-10;

// The angle between the lines of two vectors, whichever way each runs (0 .. pi/2).
double LineAngle(const gp_Vec& a, const gp_Vec& b) {
  // gp_Vec's angle runs from 0 to pi, so nearly opposite vectors are folded back: 3.0 becomes
  // about 0.14.
  const double angle = a.Angle(b);
  return angle > M_PI / 2 ? M_PI - angle : angle;
}

// Whether two curves run along one line at a hit. A hit is accepted at a gap below sqrt(tolerance)
// (the tolerance is a squared distance), so its place along the curves is known no better than
// that; two directions sqrt(tolerance) radians apart part by no more than that gap over a unit
// length. That angle is the one the hit's precision allows.
bool IsTangentHit(const gp_Vec& va, const gp_Vec& vb, double tolerance) {
  // Must come before the angle, which cannot be taken of a null vector. A curve standing still at
  // the hit is reported as not tangential.
  if (!(va.SquareMagnitude() > kShortVector && vb.SquareMagnitude() > kShortVector)) return false;
  // A tolerance of 1e-4 allows 0.01 radians.
  return LineAngle(va, vb) < std::sqrt(tolerance);
}

// The hits of one search, kept apart until it succeeds. Point hits closer to an earlier one than
// `merge` on both curves are the same hit met twice (a tangential contact is often found twice,
// a little apart): the one with the smaller gap between the curves stays.
class Hits {
 public:
  Hits(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, double merge) : m_a(a), m_b(b), m_merge(merge) {}

  // Both points must lie within `merge` of the earlier hit, so a curve that crosses itself on the
  // other one keeps two hits with different parameters only if the points differ. With merge 0.01,
  // a hit of gap 0.001 lying 0.002 away from one of gap 0.004 replaces it; with a larger gap it is
  // dropped.
  void AddPoint(double ta, double tb, bool tangential) {
    const gp_Pnt pa = m_a->Value(ta), pb = m_b->Value(tb);
    const double gap = pa.Distance(pb);
    for (Hit& h : m_hits) {
      if (!h.point || !(pa.Distance(h.pa) < m_merge && pb.Distance(h.pb) < m_merge)) continue;
      if (gap < h.gap) h = Hit{ta, ta, tb, tb, tangential, true, pa, pb, gap};
      return;
    }
    m_hits.push_back(Hit{ta, ta, tb, tb, tangential, true, pa, pb, gap});
  }
  // Overlaps are stored as they come, with `point` false so that AddPoint never merges into them.
  // They count as tangential, and their points and gap are placeholders.
  void AddOverlap(double a0, double a1, double b0, double b1) {
    m_hits.push_back(Hit{a0, a1, b0, b1, true, false, gp_Pnt(), gp_Pnt(), 0.0});
  }
  bool IsEmpty() const { return m_hits.empty(); }

  // Appends the hits to the sets and flags given.
  void CopyTo(SetR1* onA, SetR1* onB, std::vector<bool>* tangential) const {
    for (const Hit& h : m_hits) {
      // A point hit has equal ends and goes in as a range of zero width.
      if (onA) onA->AddRange(h.a0, h.a1);
      if (onB) onB->AddRange(h.b0, h.b1);
      if (tangential) tangential->push_back(h.tangential);
    }
  }

 private:
  struct Hit {
    double a0, a1, b0, b1;
    bool tangential;
    bool point;
    gp_Pnt pa, pb;
    double gap;
  };
  // References to the caller's handles, not copies: a Hits object must not outlive them.
  const Handle(Geom_Curve) & m_a;
  const Handle(Geom_Curve) & m_b;
  double m_merge;
  std::vector<Hit> m_hits;
};

// What one projected attempt found.
enum class Outcome {
  Apart,         // the projections do not meet: the curves do not either
  Found,         // at least one hit accepted in 3D
  NothingFound,  // candidates in 2D, none of them a hit in 3D
  Undetermined,  // a tangent runs along the projection direction at a candidate
};

// Curves that meet in space also meet when projected, so an empty 2D result proves them apart. The
// reverse does not hold, which is why each candidate is checked in 3D. Hits added before an
// Undetermined return stay in `hits`, and the caller has to discard them.
Outcome Attempt(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, const SMat& direction, double tolerance,
                Hits& hits) {
  const gp_Dir dir(direction[0], direction[1], direction[2]);
  const gp_Vec dirVec(dir);
  // Both curves are projected onto this one plane, so their 2D coordinates can be compared. Its
  // position does not matter, only its normal.
  Handle(Geom_Surface) plane = new Geom_Plane(gp_Pnt(0.0, 0.0, 0.0), dir);
  const Handle(Geom2d_Curve) pa = CurveAdaptor::getProjection(a, plane);
  const Handle(Geom2d_Curve) pb = CurveAdaptor::getProjection(b, plane);

  // The 2D search has its own fixed tolerance; the caller's is applied in the 3D check.
  Geom2dAPI_InterCurveCurve inter(pa, pb, 1e-6);
  // Curves that overlap along a stretch give segments and no points: both are examined.
  if (inter.NbPoints() == 0 && inter.NbSegments() == 0) return Outcome::Apart;

  for (int i = 1; i <= inter.NbPoints(); ++i) {
    QV2D p;
    MatrOCCAdaptor::CopyPoint2D(p, inter.Point(i));
    double ta = CurveAdaptor::kNotAvailable;
    double tb = CurveAdaptor::kNotAvailable;
    // The parameter found on the projection is used below on the 3D curve as it stands, so the
    // projection has to keep the curve's parameters.
    Geom2d_CurveAdaptor::GetNearestPoint(pa, p, nullptr, &ta, nullptr);
    Geom2d_CurveAdaptor::GetNearestPoint(pb, p, nullptr, &tb, nullptr);
    bool flag = false;
    const ETri r = CurveAdaptor::isIntersection(a, b, ta, tb, tolerance, dirVec, &flag);
    if (r == ETri_Undetermined) return Outcome::Undetermined;
    if (r == ETri_True) hits.AddPoint(ta, tb, flag);
  }
  for (int j = 1; j <= inter.NbSegments(); ++j) {
    Handle(Geom2d_Curve) s1, s2;
    inter.Segment(j, s1, s2);
    if (s1.IsNull() || s2.IsNull()) continue;
    // The stretch counts as an overlap when its first parameters meet in 3D and its last ones do
    // too; if either pair fails, the stretch is dropped.
    const double f1 = s1->FirstParameter(), f2 = s2->FirstParameter();
    const double l1 = s1->LastParameter(), l2 = s2->LastParameter();
    const ETri first = CurveAdaptor::isIntersection(a, b, f1, f2, tolerance, dirVec, nullptr);
    if (first == ETri_Undetermined) return Outcome::Undetermined;
    if (first != ETri_True) continue;
    const ETri last = CurveAdaptor::isIntersection(a, b, l1, l2, tolerance, dirVec, nullptr);
    if (last == ETri_Undetermined) return Outcome::Undetermined;
    if (last == ETri_True) hits.AddOverlap(f1, l1, f2, l2);
  }
  return hits.IsEmpty() ? Outcome::NothingFound : Outcome::Found;
}

// One attempt whose hits reach the sets only when it accepts some; the flags then replace what
// `tangential` held.
Outcome AttemptInto(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, const SMat& direction, double tolerance,
                    SetR1* onA, SetR1* onB, std::vector<bool>* tangential) {
  // Accepted gaps stay below the root of the squared tolerance, so the same length decides which
  // hits are one.
  Hits hits(a, b, std::sqrt(tolerance));
  const Outcome outcome = Attempt(a, b, direction, tolerance, hits);
  if (outcome == Outcome::Found) {
    if (tangential) tangential->clear();
    hits.CopyTo(onA, onB, tangential);
  }
  return outcome;
}

// Last resort: the extrema of the two curves closer than the tolerance, as point hits.
bool ExtremaHits(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, double tolerance, SetR1* onA, SetR1* onB,
                 std::vector<bool>* tangential) {
  GeomAPI_ExtremaCurveCurve ext(a, b);
  // The count is tested first because LowerDistance is not available without a solution.
  if (ext.NbExtrema() == 0 || !(tolerance > ext.LowerDistance())) return false;
  // Here the tolerance is compared with a plain distance, so it serves directly as the merge
  // length. At 1e-4 an extremum needs a gap below 0.0001, while the projected search accepts one
  // below 0.01.
  Hits hits(a, b, tolerance);
  for (int i = 1; i <= ext.NbExtrema(); ++i) {
    if (!(ext.Distance(i) < tolerance)) continue;
    double u = 0.0, v = 0.0;
    ext.Parameters(i, u, v);
    gp_Pnt p;
    gp_Vec va, vb;
    // Only the tangents are needed, so both calls write their point into the same variable.
    a->D1(u, p, va);
    b->D1(v, p, vb);
    hits.AddPoint(u, v, IsTangentHit(va, vb, tolerance));
  }
  hits.CopyTo(onA, onB, tangential);
  return true;
}

}  // namespace

Range CurveAdaptor::GetRange(const Handle(Geom_Curve) & curve) {
  if (curve.IsNull()) return Range();
  return Range(curve->FirstParameter(), curve->LastParameter());
}

double CurveAdaptor::GetLimit(const Handle(Geom_Curve) & curve, int end) { return GetRange(curve).GetLimit(end); }

double CurveAdaptor::GetParamAtRatio(const Handle(Geom_Curve) & curve, double ratio) {
  return GetRange(curve).GetPoint(ratio);
}

// For a null curve `out` keeps its old value; GetPointRatio and GetEnd inherit this.
void CurveAdaptor::GetPoint(const Handle(Geom_Curve) & curve, double t, SMat& out) {
  if (curve.IsNull()) return;
  MatrOCCAdaptor::CopyPoint(out, curve->Value(t));
}

void CurveAdaptor::GetPointRatio(const Handle(Geom_Curve) & curve, double ratio, SMat& out) {
  GetPoint(curve, GetParamAtRatio(curve, ratio), out);
}

void CurveAdaptor::GetEnd(const Handle(Geom_Curve) & curve, int end, SMat& out) {
  GetPoint(curve, GetLimit(curve, end), out);
}

// The first derivative as it is, not normalised: its length depends on the curve's
// parametrisation.
void CurveAdaptor::GetTangent(const Handle(Geom_Curve) & curve, double t, SMat& out) {
  if (curve.IsNull()) return;
  gp_Pnt p;
  gp_Vec v;
  curve->D1(t, p, v);
  out.Set(v.X(), v.Y(), v.Z());
}

// A gp_Lin direction has unit length, so t is a distance: from (1, 0, 0) along (0, 1, 0), t = 3
// gives (1, 3, 0).
gp_Pnt CurveAdaptor::GetPoint(const gp_Lin& line, double t) {
  return gp_Pnt(line.Location().XYZ() + t * line.Direction().XYZ());
}

double CurveAdaptor::GetParameter(const Handle(Geom_Curve) & curve, const SMat& point) {
  return GetParameter(curve, point, 0.01);
}

// A null curve gives 0, which cannot be told from a real parameter 0, so callers who care must
// test the handle.
double CurveAdaptor::GetParameter(const Handle(Geom_Curve) & curve, const SMat& point, double precision) {
  double param = 0.0;
  if (curve.IsNull()) return param;
  gp_Pnt p, proj;
  MatrOCCAdaptor::PointTo(point, p);
  // The final true asks for the result to be adjusted to the curve's ends when the point lies
  // within `precision` of one.
  ShapeAnalysis_Curve().Project(curve, p, precision, proj, param, true);
  return param;
}

bool CurveAdaptor::IsFiniteRange(const Handle(Geom_Curve) & curve) {
  // The null test keeps a missing curve from counting as finite, whatever a default Range answers.
  return !curve.IsNull() && !GetRange(curve).IsUnlimited();
}

void CurveAdaptor::GetSampling(const Handle(Geom_Curve) & curve, int n, PointArray& out) {
  // At least two points are needed because the range is divided into n - 1 steps: n = 5 uses i = 0
  // .. 4 out of 4, both ends included.
  if (n < 2 || curve.IsNull()) return;
  const Range r = SamplingRange(curve);
  for (int i = 0; i < n; ++i) {
    SMat p;
    GetPoint(curve, r.GetPoint(i, n - 1), p);
    out.Add(p);
  }
}

void CurveAdaptor::GetSampling(const Handle(Geom2d_Curve) & curve, double deflection, PointArray2D& out) {
  if (curve.IsNull()) return;
  Geom2dAdaptor_Curve adaptor(curve);
  GCPnts_QuasiUniformDeflection sampler(adaptor, deflection, GeomAbs_C1);
  // A failed sampling adds nothing, which looks to the caller like a null curve.
  if (!sampler.IsDone()) return;
  for (int i = 1; i <= sampler.NbPoints(); ++i) {
    const gp_Pnt p = sampler.Value(i);  // z is 0 for a 2D curve
    out.Add(p.X(), p.Y());
  }
}

Range CurveAdaptor::GetSamplingRangeInfiniteCurve(const Handle(Geom_Curve) & curve, const Box& box, double scale) {
  Range result;
  if (curve.IsNull() || box.IsEmpty()) return result;
  // Scales a copy, so the caller's box keeps its size.
  Box scaled = box;
  scaled.Scale(scale, 3);
  const Geom_CurveAlgorithms algorithms(curve);
  for (int i = 0; i < 8; ++i) {
    double t = 0.0;
    // A corner without a projection is skipped. If none projects, the result is still the default
    // Range.
    if (algorithms.ProjectPoint(scaled.GetCorner(i), nullptr, &t)) result.Include(t);
  }
  return result;
}

bool CurveAdaptor::IsDegenerate(const Handle(Geom_Curve) & curve, double tolerance, int n) {
  if (curve.IsNull()) return true;
  // Fewer than three samples would see only the ends, and a closed curve would then pass for a
  // point; such requests use 5 samples.
  const int m = n < 3 ? 5 : n;
  PointArray points;
  GetSampling(curve, m, points);
  for (int i = 1; i < points.GetSize(); ++i)
    if (points[i].SquareDist(points[0]) > tolerance) return false;
  return true;
}

// Compares point by point at equal parameters, so the same shape run through at another speed or
// in the other direction differs. The ranges are compared first, because the ten parameters taken
// from `a` are also used on `b`.
bool CurveAdaptor::IsSame(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, double tolerance) {
  if (a.IsNull() || b.IsNull()) return false;
  if (!Range::IsSame(GetRange(a), GetRange(b), tolerance)) return false;
  const Range ra = SamplingRange(a);
  for (int i = 0; i < 10; ++i) {
    const double t = ra.GetPoint(i, 9);
    SMat pa, pb;
    GetPoint(a, t, pa);
    GetPoint(b, t, pb);
    if (!SMat::IsSame(pa, pb, tolerance)) return false;
  }
  return true;
}

// Compares the placements, not the sets of points: one line located at two places further apart
// than the tolerance counts as different. The tolerance serves both as radians and as a length.
bool CurveAdaptor::IsSame(const gp_Lin& a, const gp_Lin& b, double tolerance) {
  return a.Direction().Angle(b.Direction()) <= tolerance && a.Location().Distance(b.Location()) <= tolerance;
}

double CurveAdaptor::Dist(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b,
                          std::vector<std::pair<double, double>>* params) {
  if (a.IsNull() || b.IsNull()) return kNotAvailable;
  try {
    GeomAPI_ExtremaCurveCurve ext(a, b);
    if (ext.NbExtrema() == 0) return kNotAvailable;
    if (params) {
      // Each extremum is appended as (parameter on a, parameter on b), not just the closest pair,
      // whose distance is returned.
      for (int i = 1; i <= ext.NbExtrema(); ++i) {
        double u = 0.0, v = 0.0;
        ext.Parameters(i, u, v);
        params->emplace_back(u, v);
      }
    }
    return ext.LowerDistance();
  } catch (...) {
    return kNotAvailable;
  }
}

// True means that the question was settled, not that the curves meet: curves found apart also give
// true and leave the sets as they were.
bool CurveAdaptor::GetIntersection(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, double tolerance,
                                   SetR1* onA, SetR1* onB, std::vector<bool>* tangential) {
  if (a.IsNull() || b.IsNull()) return false;
  // Each direction in turn; an attempt that raises, cannot decide or accepts none of its
  // candidates leaves the question to the next one, and then to the extrema.
  for (const double* direction : {kFirstDirection, kSecondDirection}) {
    try {
      // An attempt that raises has touched only its own list of hits, so the next direction starts
      // with the caller's sets unchanged.
      const Outcome outcome = AttemptInto(a, b, SMat(direction), tolerance, onA, onB, tangential);
      if (outcome == Outcome::Apart || outcome == Outcome::Found) return true;
    } catch (...) {
    }
  }
  try {
    return ExtremaHits(a, b, tolerance, onA, onB, tangential);
  } catch (...) {
    return false;
  }
}

double CurveAdaptor::GetFirstIntersection(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, double tolerance,
                                          double* paramOnB) {
  SetR1 onA, onB;
  std::vector<bool> flags;
  if (!GetIntersection(a, b, tolerance, &onA, &onB, &flags)) return kNotAvailable;
  std::vector<double> singles;
  onA.ListSingletons(singles);
  // Needed besides the test above, because curves found apart succeed without adding a hit.
  if (singles.empty()) return kNotAvailable;
  const double first = singles.front();
  if (paramOnB) {
    const int k = onA.FindRange(first);
    if (k >= 0 && k < onB.GetCount()) *paramOnB = onB.GetRange(k).lower;
  }
  return first;
}

// One direction without a fallback: false means undecided or no candidate confirmed. Exceptions
// pass to the caller here, whereas GetIntersection catches them.
bool CurveAdaptor::getIntersection(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, const SMat& direction,
                                   double tolerance, SetR1* onA, SetR1* onB, std::vector<bool>* tangential) {
  const Outcome outcome = AttemptInto(a, b, direction, tolerance, onA, onB, tangential);
  return outcome == Outcome::Apart || outcome == Outcome::Found;
}

// Projects within space first and then expresses the flat curve in the plane's own two
// coordinates, which the 2D intersection works on.
Handle(Geom2d_Curve) CurveAdaptor::getProjection(const Handle(Geom_Curve) & curve, const Handle(Geom_Surface) & plane) {
  const Handle(Geom_Curve) projected = GeomProjLib::Project(curve, plane);
  return GeomProjLib::Curve2d(projected, plane);
}

// `tangential` is written only when the answer is ETri_True. Lengths are tested before angles
// because a null vector has no angle.
ETri CurveAdaptor::isIntersection(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, double ta, double tb,
                                  double tolerance, const gp_Vec& direction, bool* tangential) {
  gp_Pnt pa, pb;
  gp_Vec va, vb;
  a->D1(ta, pa, va);
  b->D1(tb, pb, vb);
  const bool aLong = va.SquareMagnitude() > kShortVector;
  const bool bLong = vb.SquareMagnitude() > kShortVector;
  // A tangent along the projection direction makes the projected hit meaningless.
  if ((aLong && va.Angle(direction) < tolerance) || (bLong && vb.Angle(direction) < tolerance))
    return ETri_Undetermined;
  // Squared distance against the tolerance: at 1e-4 a gap of 0.008 (6.4e-5) is a hit and one of
  // 0.02 (4e-4) is not.
  if (!(pa.SquareDistance(pb) < tolerance)) return ETri_False;
  if (tangential) *tangential = IsTangentHit(va, vb, tolerance);
  return ETri_True;
}

// ETri_True means the handle still refers to the same object, ETri_Undetermined that it now refers
// to a new trimmed curve, and ETri_False that nothing changed. On a curve 0 .. 10 with a nonzero
// `end` and the nearest point at 7, the new range is 0 .. 7.
ETri CurveAdaptor::SlideEndPoint(Handle(Geom_Curve) & curve, int end, const Point_QV& point) {
  if (curve.IsNull()) return ETri_False;
  gp_Pnt p;
  MatrOCCAdaptor::Point_QVTo(point, p);
  GeomAPI_ProjectPointOnCurve projection(p, curve);
  if (projection.NbPoints() == 0) return ETri_False;
  const double t = projection.LowerDistanceParameter();
  double first = curve->FirstParameter();
  double last = curve->LastParameter();
  // A reference, so assigning to it changes the bound that goes into the trim below; the
  // comparison must come before that.
  double& moved = end == 0 ? first : last;
  if (Double::IsEqual(moved, t, 1e-10)) return ETri_True;
  moved = t;
  const Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve);
  if (!trimmed.IsNull()) {
    // Trims the existing object in place, so other holders of this curve see the new end as well.
    trimmed->SetTrim(first, last, true, true);
    return ETri_True;
  }
  curve = new Geom_TrimmedCurve(curve, first, last, true, true);
  return ETri_Undetermined;
}

Handle(Geom_BSplineCurve) CurveAdaptor::EmbedInto3D(const Handle(Geom2d_BSplineCurve) & curve) {
  if (curve.IsNull()) return Handle(Geom_BSplineCurve)();
  const TColgp_Array1OfPnt2d& poles2d = curve->Poles();
  // Takes the 2D poles' bounds, because the embedding writes at the same indices.
  TColgp_Array1OfPnt poles(poles2d.Lower(), poles2d.Upper());
  CollectionsAdaptor::EmbedTColgp_Array1OfPnt2d(poles2d, poles);
  // A non-rational curve has no weights array.
  const TColStd_Array1OfReal* weights = curve->Weights();
  // Knots, multiplicities, degree and periodicity carry over unchanged, so a parameter gives the
  // same point as in 2D, with z = 0. The weights must go along, or a rational curve such as a
  // circle would change shape.
  if (weights)
    return new Geom_BSplineCurve(poles, *weights, curve->Knots(), curve->Multiplicities(), curve->Degree(),
                                 curve->IsPeriodic(), true);
  return new Geom_BSplineCurve(poles, curve->Knots(), curve->Multiplicities(), curve->Degree(), curve->IsPeriodic());
}

void CurveAdaptor::Copy2DLine(Ray2D& out, const Handle(Geom2d_Line) & line) {
  if (line.IsNull()) return;
  MatrOCCAdaptor::CopyGeom2d_Line(out, line);
}

}  // namespace QV
