/*
 * Treats a parameter rectangle as two independent ranges, applying the same step to U and V and
 * combining the results. Intersect, Expand and GetMaxDimension first test for emptiness, where one
 * empty range makes the whole rectangle empty.
 */
#include "host/planar/Range2D.h"

#include <algorithm>

namespace QV {

void Range2D::Scale2(double f) {
  u.Scale(f);
  v.Scale(f);
}

bool Range2D::IsFinite(ETri dir) const {
  const bool uFinite = !u.IsEmpty() && !u.IsUnlimited();
  const bool vFinite = !v.IsEmpty() && !v.IsUnlimited();
  if (dir == ETri_True) return uFinite;
  if (dir == ETri_False) return vFinite;
  return uFinite && vFinite;
}

Point2D Range2D::GetPoint(int i, int nu, int j, int nv) const { return Point2D(u.GetPoint(i, nu), v.GetPoint(j, nv)); }

Point2D Range2D::GetPoint(double ru, double rv) const { return Point2D(u.GetPoint(ru), v.GetPoint(rv)); }

bool Range2D::IsSame(const Range2D& a, const Range2D& b, double tol) {
  return Range::IsSame(a.u, b.u, tol) && Range::IsSame(a.v, b.v, tol);
}

double Range2D::GetMaxDimension() const {
  if (IsEmpty()) return 0.0;
  return std::max(u.upper - u.lower, v.upper - v.lower);
}

bool Range2D::Intersect(const Range2D& other) {
  // Both ranges are reset even if just one was empty, so no leftover bounds survive in the other.
  if (IsEmpty() || other.IsEmpty()) {
    *this = Range2D();
    return false;
  }
  // The common part runs from the larger lower bound to the smaller upper one: [0,4] and [2,6]
  // give [2,4].
  u.Set(std::max(u.lower, other.u.lower), std::min(u.upper, other.u.upper));
  v.Set(std::max(v.lower, other.v.lower), std::min(v.upper, other.v.upper));
  if (IsEmpty()) {
    *this = Range2D();
    return false;
  }
  return true;
}

void Range2D::Expand(double d) {
  if (IsEmpty()) return;
  // Both ends move, so a width grows by 2 d: [0,4] with d = 1 becomes [-1,5].
  u.Set(u.lower - d, u.upper + d);
  v.Set(v.lower - d, v.upper + d);
}

void Range2D::Include(double x, double y) {
  u.Include(x);
  v.Include(y);
}

void Range2D::ToUniQuad(double& x, double& y) const {
  x = Range::GetRatio(x, u.lower, u.upper);
  y = Range::GetRatio(y, v.lower, v.upper);
}

Ray2D Range2D::GetSide(int k) const {
  const Point2D corners[4] = {Point2D(u.lower, v.lower), Point2D(u.upper, v.lower), Point2D(u.upper, v.upper),
                              Point2D(u.lower, v.upper)};
  // The % operator keeps the sign of k, so 4 is added before the second modulo: k = -1 gives 3,
  // the left side.
  const int s = ((k % 4) + 4) % 4;
  const Point2D& from = corners[s];
  const Point2D& to = corners[(s + 1) % 4];
  // The direction is the full side, not a unit vector, so parameter 1 is the end corner.
  return Ray2D(from, to - from);
}

}  // namespace QV
