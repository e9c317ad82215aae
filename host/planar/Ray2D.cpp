/*
 * Projects a point onto the line to get a parameter, from which the foot, the distance and the
 * location code follow.
 */
#include "host/planar/Ray2D.h"

namespace QV {

double Ray2D::FindPtToLineProjection(const Point2D& p) const {
  const double dd = direction.Prod(direction);
  // Dividing by the squared length gives units of the direction: from origin 0 along (2,0), the
  // point (3,1) yields 6 / 4 = 1.5.
  return dd > 0.0 ? (p - origin).Prod(direction) / dd : 0.0;
}

double Ray2D::Dist(const Point2D& p, Point2D& foot) const {
  foot = GetPoint(FindPtToLineProjection(p));
  return p.Dist(foot);
}

int Ray2D::GetPointLocation(const Point2D& p, double tol) const {
  if (direction.Length() < kZeroDirection) return Undetermined;
  Point2D foot;
  const double t = FindPtToLineProjection(p);
  if (Dist(p, foot) > tol) return direction.CrossProd(p - origin) > 0.0 ? Left : Right;
  // The ends are tested by distance before t is used, so a point within tol of an end counts as
  // that end; if both match, the origin wins.
  if (p.Dist(origin) <= tol) return AtOrigin;
  if (p.Dist(origin + direction) <= tol) return AtEnd;
  if (t > 0.0 && t < 1.0) return Between;
  return OnLine;
}

}  // namespace QV
