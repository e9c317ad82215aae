/*
 * Measures points and lines against an infinite line and classifies the result. Projection onto
 * the line is the base: the distance methods build on it, and the location and orientation methods
 * compare those distances with a tolerance. Two converters then turn the class's codes into the
 * interface enums.
 */
#include "host/linalg/Ray.h"

#include <cmath>

namespace QV {

double Ray::FindPtToLineProjection(const SMat& p, SMat* foot) const {
  const double dd = direction.Prod(direction);
  // Dividing by the squared length gives t in units of the direction: for origin 0, direction (2,
  // 0, 0) and p = (4, 3, 0), t = 8 / 4 = 2 and the foot is (4, 0, 0).
  const double t = dd > 0.0 ? (p - origin).Prod(direction) / dd : 0.0;
  if (foot) *foot = GetPoint(t);
  return t;
}

double Ray::Dist(const SMat& p, SMat& foot) const {
  FindPtToLineProjection(p, &foot);
  return p.Dist(foot);
}

double Ray::Dist(const Ray& other, double& tHere, double& tOther) const {
  const SMat& d1 = direction;
  const SMat& d2 = other.direction;
  const SMat w = origin - other.origin;
  const double a = d1.Prod(d1), b = d1.Prod(d2), c = d2.Prod(d2);
  const double d = d1.Prod(w), e = d2.Prod(w);
  const double det = a * c - b * b;
  // det = a c sin^2: parallel when the sine is at most 1e-10 (or either line is a point).
  if (a == 0.0 || c == 0.0 || det <= 1e-20 * a * c) {
    // When other is a point, it must be projected onto this line; the general parallel case would
    // measure from this origin instead of the nearest point.
    if (c == 0.0) {
      tOther = 0.0;
      tHere = FindPtToLineProjection(other.origin);
      return other.origin.Dist(GetPoint(tHere));
    }
    tHere = 0.0;
    tOther = other.FindPtToLineProjection(origin);
    return origin.Dist(other.GetPoint(tOther));
  }
  // The shortest link is perpendicular to both lines: a tHere - b tOther = -d and b tHere - c
  // tOther = -e, solved for the two parameters.
  tHere = (b * e - c * d) / det;
  tOther = (a * e - b * d) / det;
  return GetPoint(tHere).Dist(other.GetPoint(tOther));
}

bool Ray::IsComplanar(const Ray& other) const {
  // A point and a line always share a plane, and so do parallel lines.
  if (direction.Length() == 0.0 || other.direction.Length() == 0.0) return true;
  if (SMat::IsCollinear(direction, other.direction, 1e-10)) return true;
  double t1 = 0.0, t2 = 0.0;
  return Dist(other, t1, t2) <= 1e-10;
}

int Ray::GetPointLocation(const SMat& p, double tol) const {
  if (direction.Length() < kZeroDirection) return Undetermined;
  SMat foot;
  const double t = FindPtToLineProjection(p, &foot);
  if (p.Dist(foot) > tol) return OffLine;
  // The ends are tested before Between so that points near them snap: with direction (1, 0, 0) and
  // tol 0.01, a point at t = 0.005 is AtOrigin. If both ends are within tol, the origin wins.
  if (p.Dist(origin) <= tol) return AtOrigin;
  if (p.Dist(origin + direction) <= tol) return AtEnd;
  if (t > 0.0 && t < 1.0) return Between;
  return OnLine;
}

int Ray::GetLineOrientation(const Ray& other, double tol) const {
  if (direction.Length() < kZeroDirection || other.direction.Length() < kZeroDirection) return PosUndetermined;
  if (SMat::IsCollinear(direction, other.direction, 1e-10)) {
    SMat foot;
    // Parallel lines are equally far apart everywhere, so one point of other decides.
    return Dist(other.origin, foot) <= tol ? PosCoincident : PosParallel;
  }
  double t1 = 0.0, t2 = 0.0;
  return Dist(other, t1, t2) <= tol ? PosIntersecting : PosSkew;
}

PointVsLineLocation_QV Ray::ELocationToPointVsLineLocation_QV(int code) {
  // Mapped case by case because the numbers differ: AtEnd is 1, and so is PointVsLine_Off.
  switch (code) {
    case AtOrigin:
    case AtEnd:
    case Between:
    case OnLine:
      return PointVsLine_On;
    case OffLine:
      return PointVsLine_Off;
    default:
      return PointVsLine_Undetermined;
  }
}

LineVsLineLocation_QV Ray::ELinePosnToLineVsLineLocation_QV(int code) {
  // The range test keeps the direct cast within the enum's named values.
  return code >= PosUndetermined && code <= PosSkew ? LineVsLineLocation_QV(code) : LineVsLine_Undetermined;
}

}  // namespace QV
