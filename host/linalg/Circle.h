#pragma once
// A circle in space: centre, unit normal and radius. The default circle is centre 0, normal
// (0, 0, 1), radius 1.
#include "host/linalg/SMat.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API Circle {
 public:
  // Two points closer than this coincide; three points are collinear when
  // |(b - a) x (c - a)| <= kTol * |b - a| * |c - a|.
  static constexpr double kTol = 1e-10;

  SMat centre;
  SMat normal{0.0, 0.0, 1.0};
  double radius = 1.0;

  // The circle through a, b and c, normal unit((b - a) x (c - a)); false and unchanged for
  // coincident or collinear points.
  bool DefineFromThreePoints(const SMat& a, const SMat& b, const SMat& c);
  // The circle of radius `value` through a and b in the plane through a with that normal (b is
  // taken as its projection into that plane). Of the two centres, the one to the left of a -> b
  // about the normal. When the radius is shorter than half the chord, the circle on the diameter ab
  // is set and the answer is false. Coincident points, a zero normal or a radius not above 0 give
  // false and leave the circle unchanged.
  bool DefineTwoPointsNormal(const SMat& a, const SMat& b, const SMat& normal, double value);
};

}  // namespace QV
