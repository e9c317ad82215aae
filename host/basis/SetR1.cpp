/*
 * Answers singleton and lookup queries by linear scans over the stored intervals, comparing
 * singleton bounds exactly but looking values up with a tolerance.
 */
#include "host/basis/SetR1.h"

#include <cstddef>

namespace QV {

void SetR1::AddRange(double a, double b) {
  Range r;
  r.SetUnordered(a, b);
  m_ranges.push_back(r);
}

int64_t SetR1::GetSingletonCount() const {
  int64_t n = 0;
  for (const Range& r : m_ranges)
    if (r.lower == r.upper) ++n;
  return n;
}

void SetR1::ListSingletons(std::vector<double>& out) const {
  for (const Range& r : m_ranges)
    if (r.lower == r.upper) out.push_back(r.lower);
}

int SetR1::FindRange(double v) const {
  // Where intervals overlap, the earliest added wins: with [0, 2] then [1, 3], 1.5 gives 0.
  for (size_t i = 0; i < m_ranges.size(); ++i)
    if (m_ranges[i].In(v, kFindTolerance)) return int(i);
  return -1;
}

}  // namespace QV
