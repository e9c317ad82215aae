/*
 * Checks where a point lies relative to a rectangle: inside, outside, on a side or at a corner.
 * For a point on the boundary the result also names the side and the fraction travelled along it,
 * counter-clockwise.
 */
#include <gtest/gtest.h>

#include "host/planar/Rectangle.h"

using QV::PointRect;
using QV::Range2D;

TEST(Rectangle, LocatesPointsOnSidesAndCornersCounterClockwise) {
  const QV::Rectangle r(Range2D(0, 4, 0, 2));
  // The fraction follows the running direction: on the top u = 1 gives (4 - 1)/4 = 0.75, on the
  // left v = 1.5 gives (2 - 1.5)/2 = 0.25. Points off the boundary have side -1 and position 0.
  struct Row {
    double u, v;
    int side;
    double position;
    PointRect::Locn locn;
  } rows[] = {
      {2, 0, Range2D::Bottom, 0.5, PointRect::OnSide},
      {4, 0.5, Range2D::Right, 0.25, PointRect::OnSide},
      {1, 2, Range2D::Top, 0.75, PointRect::OnSide},     // the top runs from uMax to uMin
      {0, 1.5, Range2D::Left, 0.25, PointRect::OnSide},  // the left runs from vMax to vMin
      {0, 0, Range2D::Bottom, 0, PointRect::AtCorner},   // a corner belongs to the side starting there
      {4, 0, Range2D::Right, 0, PointRect::AtCorner},
      {4, 2, Range2D::Top, 0, PointRect::AtCorner},
      {0, 2, Range2D::Left, 0, PointRect::AtCorner},
      {2, 1, -1, 0, PointRect::Inside},
      {5, 1, -1, 0, PointRect::Outside},
      {2, 2 + 5e-8, Range2D::Top, 0.5, PointRect::OnSide},  // within the tolerance
  };
  for (const Row& row : rows) {
    const PointRect at = r.GetPointLocation(QV::Point2D(row.u, row.v), 1e-7);
    EXPECT_EQ(at.side, row.side) << row.u << ", " << row.v;
    EXPECT_NEAR(at.position, row.position, 1e-9) << row.u << ", " << row.v;
    EXPECT_EQ(at.GetLocn(), row.locn) << row.u << ", " << row.v;
  }
  // An empty range contains nothing, so even the origin is outside.
  EXPECT_EQ(QV::Rectangle(Range2D()).GetPointLocation(QV::Point2D(0, 0), 1e-7).GetLocn(), PointRect::Outside);
}
