#pragma once
// A 2D circle that can be defined through three points.
#include "host/planar/Circle2DBase.h"

namespace QV {

class QV_API Circle2D : public Circle2DBase {
 public:
  // Two points closer than this coincide; three points are collinear when
  // |(b - a) x (c - a)| <= kTol * |b - a| * |c - a|.
  static constexpr double kTol = 1e-10;

  explicit Circle2D(double r = 1.0) : Circle2DBase(r) {}

  // The circle through the three points; false and unchanged for coincident or collinear points.
  bool DefineFromThreePoints(const Point2D pts[3]);
};

}  // namespace QV
