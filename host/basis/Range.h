#pragma once
// A parameter interval [lower, upper]. Empty when lower > upper. A bound is unlimited when its
// absolute value is at least 1e100 (OCCT's infinite parameters are +-2e100); the empty default
// range (+1e307, -1e307) therefore counts as unlimited in both bounds.
#include <type_traits>

#include "platform/com/Export.h"

namespace QV {

class QV_API Range {
 public:
  static constexpr double kUnlimited = 1e100;
  static constexpr double kEmptyBound = 1e307;

  double lower;
  double upper;

  Range() : lower(kEmptyBound), upper(-kEmptyBound) {}
  Range(double first, double last) : lower(first), upper(last) {}

  void Set(double first, double last) {
    lower = first;
    upper = last;
  }
  void Get(double& first, double& last) const {
    first = lower;
    last = upper;
  }
  // Stores (min, max).
  void SetUnordered(double a, double b);
  // Widens the range to hold t; an empty range becomes [t, t].
  void Include(double t);

  bool IsEmpty() const { return lower > upper; }
  bool IsValid() const { return !IsEmpty(); }

  static bool IsUnlimitedValue(double v) { return v >= kUnlimited || v <= -kUnlimited; }
  // Either bound unlimited.
  bool IsUnlimited() const { return IsUnlimitedValue(lower) || IsUnlimitedValue(upper); }
  // Both bounds unlimited.
  bool IsFull() const { return IsUnlimitedValue(lower) && IsUnlimitedValue(upper); }

  // An unlimited lower bound becomes -L and an unlimited upper bound +L; where that would make
  // the range empty, the replaced bound becomes the other bound -L or +L instead.
  void MakeLimited(double L);

  // end 0 the lower bound, any other the upper bound.
  double GetLimit(int end) const { return end == 0 ? lower : upper; }
  // true the lower bound, false the upper bound.
  double GetLimit(bool lowerEnd) const { return lowerEnd ? lower : upper; }
  void SetLimit(int end, double t) { (end == 0 ? lower : upper) = t; }

  // lower + ratio * (upper - lower).
  double GetPoint(double ratio) const { return GetPoint(ratio, lower, upper); }
  // The i-th of the n + 1 parameters of an n-part division; lower when n is not positive.
  double GetPoint(int i, int n) const;
  static double GetPoint(double ratio, double first, double last) { return first + ratio * (last - first); }
  // The inverse of GetPoint: (u - first) / (last - first), 0 when last == first.
  static double GetRatio(double u, double first, double last);

  // lower - tol <= t <= upper + tol.
  bool In(double t, double tol) const { return lower - tol <= t && t <= upper + tol; }
  // Both bounds within tol; two unlimited bounds of the same sign are equal.
  bool IsSame(const Range& other, double tol) const { return IsSame(*this, other, tol); }
  static bool IsSame(const Range& a, const Range& b, double tol);

  // Location codes of GetPointLocation.
  enum Location { Outside = 0, Inside = 1, AtLower = 2, AtUpper = 3 };
  // 0 outside (or an empty range), 1 strictly inside, 2 within tol of the lower bound, 3 within tol
  // of the upper bound; 2 wins for a degenerate range.
  int GetPointLocation(double t, double tol) const;

  // Width multiplied by f about the middle. A range with an unlimited bound, or an empty one,
  // stays as it is.
  void Scale(double f);

  // v clamped into [lo, hi].
  static double ToRange(double lo, double hi, double v) { return v < lo ? lo : (v > hi ? hi : v); }
};

static_assert(sizeof(Range) == 2 * sizeof(double) && std::is_standard_layout<Range>::value,
              "Range is exactly two doubles");

using RangeScalar = Range;

}  // namespace QV
