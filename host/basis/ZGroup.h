#pragma once

namespace QV {
// Arithmetic in the cyclic group of order n.
struct ZGroup {
  // k reduced into [0, n): n - 1 for k = -1, 0 for k = n. 0 when n is not positive.
  static int Factorize(int n, int k) {
    if (n <= 0) return 0;
    return ((k % n) + n) % n;
  }
};
}  // namespace QV
