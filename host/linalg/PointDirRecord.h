#pragma once
// A point followed by a direction (a line) or by a normal (a plane): six doubles.
#include <type_traits>

#include "host/linalg/XYZRecord.h"

struct PointDirRecord {
  XYZRecord point;
  XYZRecord dir;  // the line's direction, or the plane's normal
};
static_assert(sizeof(PointDirRecord) == 48 && std::is_standard_layout<PointDirRecord>::value,
              "PointDirRecord is exactly six doubles");

using Line_QV = PointDirRecord;
using Plane_QV = PointDirRecord;

namespace QV {
using ::Line_QV;
using ::Plane_QV;
using ::PointDirRecord;
}  // namespace QV
