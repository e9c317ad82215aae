/*
 * Checks the memory layout and arithmetic of 2D points, and how a ray classifies a point relative
 * to itself. Layout comes first because arrays of points are read as plain runs of doubles. The
 * arithmetic uses small whole numbers, so most results can be compared exactly.
 */
#include <cstddef>
#include <type_traits>

#include <gtest/gtest.h>

#include "host/planar/Point2D.h"
#include "host/planar/Qv2d.h"
#include "host/planar/Ray2D.h"

using QV::Point2D;
using QV::Ray2D;

TEST(Point2D, IsExactlyTwoDoublesAndTheRecordsAreOneLayout) {
  static_assert(std::is_same<QV2D, TW2D>::value && std::is_same<QV::Qv2d, Point2D>::value);
  EXPECT_EQ(sizeof(QV2D), 16u);
  EXPECT_EQ(offsetof(QV2D, y), 8u);
  // An array of points reads as consecutive doubles.
  Point2D pts[2] = {Point2D(1, 2), Point2D(3, 4)};
  const double* d = &pts[0][0];
  EXPECT_EQ(d[3], 4.0);
  static_assert(sizeof(pts) == 4 * sizeof(double));
}

TEST(Point2D, Operations) {
  const double xy[2] = {3, 4};
  Point2D p(xy);
  EXPECT_EQ(p.Dist(Point2D()), 5.0);
  EXPECT_EQ(p.Prod(Point2D(1, 1)), 7.0);
  // The cross product is x1*y2 - y1*x2 = 3*0 - 4*1; it is positive when the second vector lies to
  // the left.
  EXPECT_EQ(p.CrossProd(Point2D(1, 0)), -4.0);
  EXPECT_EQ(Point2D(1, 0).CrossProd(Point2D(0, 1)), 1.0);
  ASSERT_TRUE(p.Normalize());
  EXPECT_DOUBLE_EQ(p[0], 0.6);
  Point2D zero;
  EXPECT_FALSE(zero.Normalize());
  EXPECT_EQ(zero[0], 0.0);

  Point2D c;
  // The weight belongs to the second point: 1 + 0.25*(5 - 1) = 2 and 1 + 0.25*(-3 - 1) = 0.
  c.Combine(Point2D(1, 1), Point2D(5, -3), 0.25);
  EXPECT_EQ(c[0], 2.0);
  EXPECT_EQ(c[1], 0.0);
  c *= 3;
  const Point2D diff = c - Point2D(1, 1);
  EXPECT_EQ(diff[0], 5.0);
  EXPECT_EQ(diff[1], -1.0);

  double out[2];
  c.CopyDataTo(out);
  EXPECT_EQ(out[0], 6.0);
  QV2D rec{7, 8};
  c.Copy(rec);
  // Overwrites the 7 and 8 just copied in, so the record must end up with 6 and 0.
  c.CopyData(out);
  c.CopyTo(rec);
  EXPECT_EQ(rec.x, 6.0);
  EXPECT_EQ(rec.y, 0.0);
}

TEST(Ray2D, DistanceAndPointLocationCodes) {
  const Ray2D r(0, 0, 2, 0);
  Point2D foot;
  EXPECT_DOUBLE_EQ(r.Dist(Point2D(1, -3), foot), 3.0);
  EXPECT_EQ(foot[0], 1.0);

  // The ends win over the other codes: (0.05, 0) also lies between them but counts as the origin.
  // Left and right apply only beyond the tolerance of 0.1 from the line.
  struct Case {
    Point2D p;
    int code;
  } cases[] = {
      {Point2D(0.05, 0), Ray2D::AtOrigin}, {Point2D(2, -0.05), Ray2D::AtEnd}, {Point2D(1.5, 0), Ray2D::Between},
      {Point2D(-4, 0), Ray2D::OnLine},     {Point2D(9, 0.05), Ray2D::OnLine}, {Point2D(1, 0.5), Ray2D::Left},
      {Point2D(1, -0.5), Ray2D::Right},
  };
  for (const Case& c : cases) EXPECT_EQ(r.GetPointLocation(c.p, 0.1), c.code) << c.p[0] << ", " << c.p[1];
  // Without a direction there is no line to compare with, even for the ray's own origin.
  EXPECT_EQ(Ray2D(1, 1, 0, 0).GetPointLocation(Point2D(1, 1), 0.1), Ray2D::Undetermined);
  EXPECT_EQ(Ray2D(0, 0, 0, -1).GetPointLocation(Point2D(1, -0.5), 0.1), Ray2D::Left);
}
