#pragma once
// A parameter rectangle of two ranges, laid out as uMin, uMax, vMin, vMax.
#include <type_traits>

#include "host/basis/ETri.h"
#include "host/basis/Range.h"
#include "host/planar/Point2D.h"
#include "host/planar/Ray2D.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API Range2D {
 public:
  // Sides of GetSide, counter-clockwise; 0/2 and 1/3 are opposite.
  enum Side { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  Range u;
  Range v;

  // Empty.
  Range2D() = default;
  Range2D(const Range& ur, const Range& vr) : u(ur), v(vr) {}
  Range2D(double uMin, double uMax, double vMin, double vMax) : u(uMin, uMax), v(vMin, vMax) {}

  // Either range empty.
  bool IsEmpty() const { return u.IsEmpty() || v.IsEmpty(); }
  // Both ranges scaled by f about their middles.
  void Scale2(double f);
  // No unlimited bound (and not empty) in U for dir 1, V for dir 0, both for -1.
  bool IsFinite(ETri dir = ETri_Undetermined) const;

  // The point (u.GetPoint(i, nu), v.GetPoint(j, nv)) of an nu x nv grid.
  Point2D GetPoint(int i, int nu, int j, int nv) const;
  // The point at the ratios ru, rv.
  Point2D GetPoint(double ru, double rv) const;
  // Both ranges the same within tol.
  static bool IsSame(const Range2D& a, const Range2D& b, double tol);
  // The larger of the two widths; 0 when empty.
  double GetMaxDimension() const;
  // This becomes the common part; false (and empty) when there is none.
  bool Intersect(const Range2D& other);
  // Every bound moved outwards by d; an empty rectangle stays empty.
  void Expand(double d);
  void Include(double x, double y);
  // (u, v) becomes its ratios in the rectangle (0 at the lower bounds, 1 at the upper).
  void ToUniQuad(double& x, double& y) const;
  // Side k (0 bottom, 1 right, 2 top, 3 left, taken modulo 4) as a ray from its start point whose
  // direction runs to its end point, counter-clockwise.
  Ray2D GetSide(int k) const;
};

static_assert(sizeof(Range2D) == 4 * sizeof(double) && std::is_standard_layout<Range2D>::value,
              "Range2D is exactly four doubles");

}  // namespace QV
