#pragma once
// A 2D circle: centre and radius.
#include "host/planar/Point2D.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API Circle2DBase {
 public:
  Point2D centre;
  double radius = 1.0;

  Circle2DBase() = default;
  explicit Circle2DBase(double r) : radius(r) {}

  // The arc length whose chord deviates from the arc by dev: 0 for dev <= 0,
  // 2 r acos(1 - dev / r) for dev < r, pi r otherwise.
  double ChordDeviationToArcLength(double dev) const;
};

}  // namespace QV
