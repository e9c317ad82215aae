/*
 * Checks a rectangle in the UV plane kept as four limits, from its memory order to its sides.
 * Emptiness runs through most of the tests: a range starts empty, grows by including points, and
 * becomes empty again when an intersection finds nothing in common. Other tests cover limits so
 * large that they count as infinite, and the conversion between ratios and coordinates.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "host/planar/Range2D.h"

using QV::Point2D;
using QV::Range2D;
using QV::Ray2D;

TEST(Range2D, LaidOutAsUMinUMaxVMinVMax) {
  const Range2D r(1, 2, 3, 4);
  double d[4];
  std::memcpy(d, &r, sizeof d);
  EXPECT_EQ(d[0], 1.0);
  EXPECT_EQ(d[1], 2.0);
  EXPECT_EQ(d[2], 3.0);
  EXPECT_EQ(d[3], 4.0);
}

TEST(Range2D, EmptyFiniteScaleAndDimensions) {
  Range2D none;
  EXPECT_TRUE(none.IsEmpty());
  // V runs from 2 down to 1, and one reversed direction makes the whole range empty.
  EXPECT_TRUE(Range2D(0, 1, 2, 1).IsEmpty());
  EXPECT_EQ(none.GetMaxDimension(), 0.0);

  Range2D r(0, 4, 10, 12);
  EXPECT_FALSE(r.IsEmpty());
  EXPECT_EQ(r.GetMaxDimension(), 4.0);
  // Scaling keeps the centre: U has centre 2 and half-width 2, which becomes 1 to 3; V has centre
  // 11 and half-width 1, which becomes 10.5 to 11.5.
  r.Scale2(0.5);
  EXPECT_TRUE(Range2D::IsSame(r, Range2D(1, 3, 10.5, 11.5), 1e-15));
  EXPECT_FALSE(Range2D::IsSame(r, Range2D(1, 3, 10.5, 11.6), 0.05));

  // One infinite end is enough to make a direction infinite, and 1e100 itself already counts as
  // such.
  struct Case {
    Range2D r;
    bool both, u, v;
  } cases[] = {
      {Range2D(0, 1, 0, 1), true, true, true},
      {Range2D(0, 1, -2e100, 2e100), false, true, false},  // a cylinder: finite in U only
      {Range2D(-1e100, 0, 0, 1), false, false, true},
      {Range2D(), false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.r.IsFinite(), c.both);
    EXPECT_EQ(c.r.IsFinite(QV::ETri_True), c.u);
    EXPECT_EQ(c.r.IsFinite(QV::ETri_False), c.v);
  }
}

TEST(Range2D, PointsRatiosAndInclusion) {
  const Range2D r(0, 10, -2, 2);
  // Each pair is a fraction: 3/5 of U gives 6, and 1/4 of V gives -2 + 1 = -1.
  Point2D p = r.GetPoint(3, 5, 1, 4);
  EXPECT_EQ(p[0], 6.0);
  EXPECT_EQ(p[1], -1.0);
  p = r.GetPoint(0.5, 1.0);
  EXPECT_EQ(p[0], 5.0);
  EXPECT_EQ(p[1], 2.0);
  double u = 7.5, v = 0;
  // Works in place and reverses the ratio form of GetPoint: 7.5/10 and (0 + 2)/4.
  r.ToUniQuad(u, v);
  EXPECT_EQ(u, 0.75);
  EXPECT_EQ(v, 0.5);

  Range2D grown;
  grown.Include(1, 5);
  grown.Include(-3, 2);
  EXPECT_TRUE(Range2D::IsSame(grown, Range2D(-3, 1, 2, 5), 0));
  grown.Expand(1);
  EXPECT_TRUE(Range2D::IsSame(grown, Range2D(-4, 2, 1, 6), 0));
  Range2D none;
  // Growing an empty range must not turn it into a real one around some arbitrary place.
  none.Expand(1);
  EXPECT_TRUE(none.IsEmpty());
}

TEST(Range2D, Intersect) {
  Range2D a(0, 10, 0, 10);
  EXPECT_TRUE(a.Intersect(Range2D(5, 20, -5, 3)));
  EXPECT_TRUE(Range2D::IsSame(a, Range2D(5, 10, 0, 3), 0));
  // The range is already cut to 5 to 10 in U, so 11 to 12 misses it; a failed intersection empties
  // it instead of keeping the old limits.
  EXPECT_FALSE(a.Intersect(Range2D(11, 12, 0, 3)));
  EXPECT_TRUE(a.IsEmpty());
  Range2D b(0, 1, 0, 1);
  EXPECT_FALSE(b.Intersect(Range2D()));
  EXPECT_TRUE(b.IsEmpty());
}

TEST(Range2D, SidesRunCounterClockwiseFromTheirStartPoint) {
  const Range2D r(0, 4, 1, 3);
  // Side numbers wrap around: 4 is the bottom again and -1 is the left side.
  struct Case {
    int side;
    Point2D start, end;
  } cases[] = {
      {Range2D::Bottom, Point2D(0, 1), Point2D(4, 1)},
      {Range2D::Right, Point2D(4, 1), Point2D(4, 3)},
      {Range2D::Top, Point2D(4, 3), Point2D(0, 3)},
      {Range2D::Left, Point2D(0, 3), Point2D(0, 1)},
      {4, Point2D(0, 1), Point2D(4, 1)},
      {-1, Point2D(0, 3), Point2D(0, 1)},
  };
  for (const Case& c : cases) {
    const Ray2D s = r.GetSide(c.side);
    EXPECT_EQ(s.origin[0], c.start[0]) << "side " << c.side;
    EXPECT_EQ(s.origin[1], c.start[1]) << "side " << c.side;
    // Parameter 1 reaches the far corner, so the ray's direction carries the full length of the
    // side.
    const Point2D end = s.GetPoint(1);
    EXPECT_EQ(end[0], c.end[0]) << "side " << c.side;
    EXPECT_EQ(end[1], c.end[1]) << "side " << c.side;
  }
}
