#pragma once
// Two doubles x, y: the 2D point and vector record that crosses interfaces by pointer. QV2D and
// TW2D are one layout.
#include <type_traits>

struct XYRecord {
  double x;
  double y;
};
static_assert(sizeof(XYRecord) == 16 && std::is_standard_layout<XYRecord>::value, "XYRecord is exactly two doubles");

using QV2D = XYRecord;
using TW2D = XYRecord;

namespace QV {
using ::QV2D;
using ::TW2D;
using ::XYRecord;
}  // namespace QV
