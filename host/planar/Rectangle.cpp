/*
 * Classifies a (u, v) point as outside, inside, on a side or at a corner of the range, within a
 * tolerance.
 */
#include "host/planar/Rectangle.h"

#include <cmath>

namespace QV {

PointRect Rectangle::GetPointLocation(const Point2D& uv, double tol) const {
  PointRect at;
  const double u = uv[0], v = uv[1];
  const Range& ru = m_range.u;
  const Range& rv = m_range.v;
  if (m_range.IsEmpty() || !ru.In(u, tol) || !rv.In(v, tol)) return at;
  const bool atU1 = std::fabs(u - ru.lower) <= tol, atU2 = std::fabs(u - ru.upper) <= tol;
  const bool atV1 = std::fabs(v - rv.lower) <= tol, atV2 = std::fabs(v - rv.upper) <= tol;
  const double su = Range::GetRatio(u, ru.lower, ru.upper);
  const double sv = Range::GetRatio(v, rv.lower, rv.upper);
  // The exclusions give each corner to one side: at upper u, lower v, Bottom is refused and Right
  // taken. Top and Left run backwards, so an su of 0.75 on Top becomes position 0.25.
  if (atV1 && !atU2) {
    at.side = Range2D::Bottom;
    at.position = su;
  } else if (atU2 && !atV2) {
    at.side = Range2D::Right;
    at.position = sv;
  } else if (atV2 && !atU1) {
    at.side = Range2D::Top;
    at.position = 1.0 - su;
  } else if (atU1) {
    at.side = Range2D::Left;
    at.position = 1.0 - sv;
  }
  // Within tol the ratio may differ slightly from 0, so a corner's position is set exactly.
  if ((atU1 || atU2) && (atV1 || atV2)) {
    at.locn = PointRect::AtCorner;
    at.position = 0.0;
  } else {
    at.locn = at.side >= 0 ? PointRect::OnSide : PointRect::Inside;
  }
  return at;
}

}  // namespace QV
