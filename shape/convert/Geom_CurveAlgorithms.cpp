/*
 * Projects points onto one held 3D curve, compares that curve with another and trims it to the
 * neighbourhood of a surface. ProjectPoint carries most of the work: point location classifies its
 * foot, and trimming centres an interval on the parameter where the centre of the surface's
 * bounding sphere projects. That interval is then widened, clamped to the range of a non-periodic
 * curve and turned into a new trimmed curve.
 */
#include "shape/convert/Geom_CurveAlgorithms.h"

#include <algorithm>

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_TrimmedCurve.hxx>

#include "host/bounds/Sphere.h"
#include "host/linalg/SMat.h"
#include "shape/convert/CurveAdaptor.h"
#include "shape/convert/MatrOCCAdaptor.h"
#include "shape/convert/SamplingRange.h"
#include "shape/convert/SurfaceAdaptor.h"

namespace QV {

// The handle shares the curve with the caller, so a later change to the curve shows in the
// answers. A null handle is accepted here and turned away by the methods.
Geom_CurveAlgorithms::Geom_CurveAlgorithms(Handle(Geom_Curve) curve) : m_curve(std::move(curve)) {}

Geom_CurveAlgorithms::~Geom_CurveAlgorithms() = default;

bool Geom_CurveAlgorithms::ProjectPoint(const SMat& point, SMat* foot, double* param) const {
  if (m_curve.IsNull()) return false;
  gp_Pnt p;
  MatrOCCAdaptor::PointTo(point, p);
  GeomAPI_ProjectPointOnCurve projection(p, m_curve);
  if (projection.NbPoints() > 0) {
    // OCCT's solutions hold maxima too and come in no order: the nearest one. On a bounded curve an
    // end can be nearer still than every orthogonal foot (an arc seen from beyond its gap).
    double t = projection.LowerDistanceParameter();
    gp_Pnt nearest = projection.NearestPoint();
    double distance = projection.LowerDistance();
    if (CurveAdaptor::IsFiniteRange(m_curve)) {
      // On a unit half circle from angle 0 to pi, the point (0,-3) has its only foot at distance
      // 4, but both ends lie at about 3.16. The start wins, because the strict comparison keeps
      // the first of two equal ends.
      for (int end = 0; end < 2; ++end) {
        const double limit = CurveAdaptor::GetLimit(m_curve, end);
        const gp_Pnt q = m_curve->Value(limit);
        if (p.Distance(q) < distance) {
          t = limit;
          nearest = q;
          distance = p.Distance(q);
        }
      }
    }
    if (param) *param = t;
    if (foot) MatrOCCAdaptor::CopyPoint(*foot, nearest);
    return true;
  }
  // No orthogonal projection: the point lies beyond an end. That end is taken when the curve runs
  // away from the point there.
  SMat start, end;
  CurveAdaptor::GetEnd(m_curve, 0, start);
  CurveAdaptor::GetEnd(m_curve, 1, end);
  const double d0 = point.Dist(start);
  const double d1 = point.Dist(end);
  const bool startNearer = d1 > d0;
  SMat inner;
  CurveAdaptor::GetPointRatio(m_curve, startNearer ? 0.05 : 0.95, inner);
  const double nearest = startNearer ? d0 : d1;
  // For a segment from 0 to 10 and a point at 12, the end is 2 away and the inner sample at 9.5 is
  // 2.5 away, so the end is accepted. The negated form also rejects a NaN distance.
  if (!(point.Dist(inner) > nearest - 1e-10)) return false;
  if (foot) *foot = startNearer ? start : end;
  if (param) *param = CurveAdaptor::GetLimit(m_curve, startNearer ? 0 : 1);
  return true;
}

int Geom_CurveAlgorithms::GetPointLocation(const SMat& point, double tolerance) const {
  SMat foot;
  double t = 0.0;
  if (!ProjectPoint(point, &foot, &t)) return NoProjection;
  if (point.Dist(foot) > tolerance) return Off;
  switch (CurveAdaptor::GetRange(m_curve).GetPointLocation(t, tolerance)) {
    case Range::AtLower:
      return AtStart;
    case Range::AtUpper:
      return AtEnd;
    default:
      return On;
  }
}

bool Geom_CurveAlgorithms::IsSameCurve(const Handle(Geom_Curve) & other, double tolerance) const {
  if (other.IsNull() || m_curve.IsNull()) return false;
  if (!Range::IsSame(CurveAdaptor::GetRange(m_curve), CurveAdaptor::GetRange(other), tolerance)) return false;
  const Range range = SamplingRange(m_curve);
  for (int i = 0; i <= 8; ++i) {
    // Both curves are evaluated at the same parameter, nine times with both ends included, so the
    // same shape run backwards or parametrised differently does not count as the same.
    const double t = range.GetPoint(i, 8);
    SMat a, b;
    CurveAdaptor::GetPoint(m_curve, t, a);
    CurveAdaptor::GetPoint(other, t, b);
    if (a.Dist(b) > tolerance) return false;
  }
  return true;
}

Range Geom_CurveAlgorithms::GetSurfaceSphereRange(const Handle(Geom_Surface) & surface) const {
  if (surface.IsNull()) return Range();
  Sphere sphere;
  SurfaceAdaptor::GetBoundingSphere(surface, sphere);
  double t = 0.0;
  if (!ProjectPoint(sphere.centre, nullptr, &t)) return Range();
  // The radius is used as a parameter offset. On a line, where the parameter is a length, this is
  // exactly the stretch within one radius of the projected centre.
  return Range(t - sphere.radius, t + sphere.radius);
}

Handle(Geom_Curve) Geom_CurveAlgorithms::TrimToSurface(Handle(Geom_Curve) & out,
                                                       const Handle(Geom_Surface) & surface) const {
  Range range = GetSurfaceSphereRange(surface);
  // A null curve also ends here, since its projection fails, so m_curve can be dereferenced below.
  // Clearing `out` keeps a curve from an earlier call from passing as the result.
  if (range.IsEmpty()) {
    out.Nullify();
    return out;
  }
  // Widening has to come before the clamp; afterwards it could push the bounds outside the curve
  // again, and Geom_TrimmedCurve raises on such bounds.
  range.Scale(10.0);
  // A trimmed curve cannot reach beyond the range of a curve that is not periodic (an unbounded
  // line's +-2e100 included).
  if (!m_curve->IsPeriodic()) {
    range.lower = std::max(range.lower, m_curve->FirstParameter());
    range.upper = std::min(range.upper, m_curve->LastParameter());
  }
  // The first flag keeps the curve's direction, the second lets bounds on a periodic curve be
  // moved into its period. The trimmed curve holds its own copy of the basis curve.
  out = new Geom_TrimmedCurve(m_curve, range.lower, range.upper, true, true);
  return out;
}

Handle(Geom_Curve) Geom_CurveAlgorithms::TrimCurveToSurface(const Handle(Geom_Surface) & surface) const {
  Handle(Geom_Curve) out;
  return TrimToSurface(out, surface);
}

Handle(Geom_Curve) Geom_CurveAlgorithms::TrimCurveToSurface(const Handle(Geom_Curve) & curve,
                                                            const Handle(Geom_Surface) & surface) {
  Handle(Geom_Curve) out;
  return Geom_CurveAlgorithms(curve).TrimToSurface(out, surface);
}

}  // namespace QV
