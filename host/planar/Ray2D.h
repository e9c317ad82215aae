#pragma once
// A 2D line given by an origin and a direction; parameters are in units of the direction.
#include "host/planar/Point2D.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API Ray2D {
 public:
  static constexpr double kZeroDirection = 1e-12;

  // Codes of GetPointLocation.
  enum PointLocation {
    AtOrigin = 0,      // on the line, at the origin
    AtEnd = 1,         // on the line, at origin + direction
    Between = 2,       // on the line, strictly between them
    OnLine = 3,        // on the line elsewhere
    Undetermined = 4,  // zero direction
    Left = 5,          // off the line, on its left: cross(direction, p - origin) > 0
    Right = 6,         // off the line, on its right
  };

  Point2D origin;
  Point2D direction;

  // Origin 0, direction (1, 0).
  Ray2D() : direction(1.0, 0.0) {}
  Ray2D(double ox, double oy, double dx, double dy) : origin(ox, oy), direction(dx, dy) {}
  Ray2D(const Point2D& o, const Point2D& d) : origin(o), direction(d) {}

  Point2D GetPoint(double t) const { return origin + direction * t; }
  // The parameter of p's foot; 0 for a zero direction.
  double FindPtToLineProjection(const Point2D& p) const;
  // Distance from p to the infinite line; foot receives the nearest point of the line.
  double Dist(const Point2D& p, Point2D& foot) const;
  int GetPointLocation(const Point2D& p, double tol) const;
};

}  // namespace QV
