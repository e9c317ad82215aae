#pragma once
// A set of intervals on the real line, kept in the order of addition and never merged, so that
// data kept beside it (one flag per interval) stays aligned with it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/basis/Range.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API SetR1 {
 public:
  static constexpr double kFindTolerance = 1e-10;

  // Stores (min(a, b), max(a, b)); a == b is a single value.
  void AddRange(double a, double b);
  bool IsEmpty() const { return m_ranges.empty(); }
  int GetCount() const { return int(m_ranges.size()); }
  // Throws std::out_of_range for an index outside [0, GetCount()).
  const Range& GetRange(int i) const { return m_ranges.at(size_t(i)); }
  // Intervals that are single values.
  int64_t GetSingletonCount() const;
  // Appends the single values, in order.
  void ListSingletons(std::vector<double>& out) const;
  // Index of the first interval that contains v within 1e-10, -1 when none.
  int FindRange(double v) const;

 private:
  std::vector<Range> m_ranges;
};

}  // namespace QV
