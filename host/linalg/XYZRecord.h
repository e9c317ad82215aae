#pragma once
// Three doubles x, y, z: the point and vector record that crosses interfaces by pointer. The four
// names are one layout.
#include <type_traits>

struct XYZRecord {
  double x;
  double y;
  double z;
};
static_assert(sizeof(XYZRecord) == 24 && std::is_standard_layout<XYZRecord>::value,
              "XYZRecord is exactly three doubles");

using WXVect = XYZRecord;
using WXPoint = XYZRecord;
using Vect_QV = XYZRecord;
using Point_QV = XYZRecord;

namespace QV {
using ::Point_QV;
using ::Vect_QV;
using ::WXPoint;
using ::WXVect;
using ::XYZRecord;
}  // namespace QV
