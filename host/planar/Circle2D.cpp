/*
 * Derives an arc length from a chord deviation, and a circle from three points.
 */
#include "host/planar/Circle2D.h"

#include <cmath>

namespace QV {

double Circle2DBase::ChordDeviationToArcLength(double dev) const {
  constexpr double kPi = 3.14159265358979323846;
  if (dev <= 0.0) return 0.0;
  // An arc of half angle h deviates by r (1 - cos h) and is 2 r h long: r = 2, dev = 1 gives h =
  // pi / 3 and a length of about 4.19.
  if (dev < radius) return 2.0 * radius * std::acos(1.0 - dev / radius);
  return kPi * radius;
}

bool Circle2D::DefineFromThreePoints(const Point2D pts[3]) {
  const Point2D& a = pts[0];
  const Point2D& b = pts[1];
  const Point2D& c = pts[2];
  if (a.Dist(b) <= kTol || a.Dist(c) <= kTol || b.Dist(c) <= kTol) return false;
  const Point2D u = b - a, v = c - a;
  const double cross = u.CrossProd(v);
  if (std::fabs(cross) <= kTol * u.Length() * v.Length()) return false;
  const double uu = u.Prod(u), vv = v.Prod(v);
  const double d = 2.0 * cross;
  // The offset from a is equally far from all three points: (0,0), (2,0), (0,2) give d = 8 and
  // offset (1,1).
  const Point2D offset((v[1] * uu - u[1] * vv) / d, (u[0] * vv - v[0] * uu) / d);
  centre = a + offset;
  radius = offset.Length();
  return true;
}

}  // namespace QV
