#pragma once
#include <cmath>

namespace QV {
// Tolerance tests with absolute tolerances.
struct Double {
  static bool IsEqual(double a, double b, double tol) { return std::fabs(a - b) <= tol; }
  static bool IsZero(double a, double tol) { return std::fabs(a) <= tol; }
};
}  // namespace QV
