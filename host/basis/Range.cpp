/*
 * Implements interval arithmetic on two doubles, with separate handling of empty and unlimited
 * ranges.
 */
#include "host/basis/Range.h"

#include <algorithm>
#include <cmath>

namespace QV {

void Range::SetUnordered(double a, double b) {
  lower = std::min(a, b);
  upper = std::max(a, b);
}

void Range::Include(double t) {
  // Min and max alone would fail on an empty range such as (5, 2): including 10 would give [5,
  // 10], not [10, 10].
  if (IsEmpty()) {
    lower = upper = t;
    return;
  }
  lower = std::min(lower, t);
  upper = std::max(upper, t);
}

void Range::MakeLimited(double L) {
  const bool lowerOpen = IsUnlimitedValue(lower);
  const bool upperOpen = IsUnlimitedValue(upper);
  if (lowerOpen) lower = -L;
  if (upperOpen) upper = L;
  // With L = 10, [50, unlimited] first becomes (50, 10), which is empty, so upper is set to 50 +
  // 10 = 60.
  if (lower > upper) {
    if (lowerOpen && !upperOpen) lower = upper - L;
    if (upperOpen && !lowerOpen) upper = lower + L;
  }
}

double Range::GetPoint(int i, int n) const {
  if (n <= 0) return lower;
  return lower + double(i) * (upper - lower) / double(n);
}

double Range::GetRatio(double u, double first, double last) {
  if (last == first) return 0.0;
  return (u - first) / (last - first);
}

namespace {
bool SameBound(double a, double b, double tol) {
  const bool ua = Range::IsUnlimitedValue(a);
  const bool ub = Range::IsUnlimitedValue(b);
  // Unlimited bounds are compared by sign alone, so 2e100 equals 1e307.
  if (ua || ub) return ua && ub && ((a > 0) == (b > 0));
  return std::fabs(a - b) <= tol;
}
}  // namespace

bool Range::IsSame(const Range& a, const Range& b, double tol) {
  return SameBound(a.lower, b.lower, tol) && SameBound(a.upper, b.upper, tol);
}

int Range::GetPointLocation(double t, double tol) const {
  if (IsEmpty()) return Outside;
  // Testing lower first decides the case where both bounds lie within tol.
  if (std::fabs(t - lower) <= tol) return AtLower;
  if (std::fabs(t - upper) <= tol) return AtUpper;
  if (lower < t && t < upper) return Inside;
  return Outside;
}

void Range::Scale(double f) {
  if (IsEmpty() || IsUnlimited()) return;
  const double mid = 0.5 * (lower + upper);
  // [2, 6] with f = 0.5 has middle 4 and half width 1, giving [3, 5].
  const double half = 0.5 * (upper - lower) * f;
  lower = mid - half;
  upper = mid + half;
}

}  // namespace QV
