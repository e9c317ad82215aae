#pragma once
// A parameter rectangle and where a point lies on it.
#include "host/planar/Point2D.h"
#include "host/planar/Range2D.h"
#include "platform/com/Export.h"

namespace QV {

// Where a point lies on a rectangle: the side it is on (numbered as Range2D::GetSide, -1 when on
// none), the ratio along that side in the side's direction, and the kind of place.
struct QV_API PointRect {
  enum Locn { Outside = 0, Inside = 1, OnSide = 2, AtCorner = 3 };
  int side = -1;
  double position = 0.0;
  Locn locn = Outside;
  Locn GetLocn() const { return locn; }
};

class QV_API Rectangle {
 public:
  explicit Rectangle(const Range2D& range) : m_range(range) {}
  // A corner counts for the side that starts there (position 0).
  PointRect GetPointLocation(const Point2D& uv, double tol) const;
  const Range2D& GetRange() const { return m_range; }

 private:
  Range2D m_range;
};

}  // namespace QV
