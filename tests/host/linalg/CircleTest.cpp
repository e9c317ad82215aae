#include <cmath>

#include <gtest/gtest.h>

#include "host/linalg/Circle.h"
#include "tests/host/linalg/LinalgTestSupport.h"

using QV::Circle;
using QV::SMat;
using qvtest::ExpectNear;

namespace {
void ExpectUnchangedDefault(const Circle& c) {
  ExpectNear(c.centre, SMat(), 0);
  ExpectNear(c.normal, SMat(0, 0, 1), 0);
  EXPECT_EQ(c.radius, 1.0);
}
}  // namespace

TEST(Circle, DefaultIsTheUnitCircleAboutZ) { ExpectUnchangedDefault(Circle()); }

TEST(Circle, DefineFromThreePoints) {
  Circle c;
  c.radius = 7;
  ASSERT_TRUE(c.DefineFromThreePoints(SMat(1, 0, 0), SMat(0, 1, 0), SMat(-1, 0, 0)));
  ExpectNear(c.centre, SMat(0, 0, 0));
  EXPECT_NEAR(c.radius, 1.0, 1e-12);
  ExpectNear(c.normal, SMat(0, 0, 1));

  // A tilted circle off the origin: every point lies on it, the normal is unit((b-a) x (c-a)).
  const SMat a(3, 1, 2), b(1, 4, 0), d(-2, 0, 5);
  ASSERT_TRUE(c.DefineFromThreePoints(a, b, d));
  for (const SMat& p : {a, b, d}) EXPECT_NEAR(c.centre.Dist(p), c.radius, 1e-12);
  SMat n = (b - a).Cross(d - a);
  n.Normalize(0);
  ExpectNear(c.normal, n);
  EXPECT_NEAR((c.centre - a).Prod(n), 0.0, 1e-12);
}

TEST(Circle, DefineFromThreePointsRefusesCoincidentAndCollinearPoints) {
  const SMat cases[][3] = {
      {SMat(0, 0, 0), SMat(1, 1, 1), SMat(2, 2, 2)},          // collinear
      {SMat(0, 0, 0), SMat(1, 0, 0), SMat(-5, 0, 0)},         // collinear, outside the pair
      {SMat(0, 0, 0), SMat(1, 0, 0), SMat(2, 1e-12, 0)},      // collinear within the tolerance
      {SMat(1, 2, 3), SMat(1, 2, 3), SMat(0, 0, 0)},          // coincident
      {SMat(1, 2, 3), SMat(4, 0, 0), SMat(1, 2, 3 + 1e-11)},  // coincident within 1e-10
  };
  for (const auto& p : cases) {
    Circle c;
    EXPECT_FALSE(c.DefineFromThreePoints(p[0], p[1], p[2])) << p[2].ToStdString(12, true);
    ExpectUnchangedDefault(c);
  }
}

TEST(Circle, DefineTwoPointsNormalTakesTheCentreOnTheLeft) {
  Circle c;
  ASSERT_TRUE(c.DefineTwoPointsNormal(SMat(-3, 0, 0), SMat(3, 0, 0), SMat(0, 0, 2), 5));
  ExpectNear(c.centre, SMat(0, 4, 0));  // left of -x -> +x about +z
  EXPECT_EQ(c.radius, 5.0);
  ExpectNear(c.normal, SMat(0, 0, 1));
  ASSERT_TRUE(c.DefineTwoPointsNormal(SMat(-3, 0, 0), SMat(3, 0, 0), SMat(0, 0, -1), 5));
  ExpectNear(c.centre, SMat(0, -4, 0));

  // Too short a radius: the circle on the diameter, and false.
  EXPECT_FALSE(c.DefineTwoPointsNormal(SMat(-3, 0, 0), SMat(3, 0, 0), SMat(0, 0, 1), 2));
  ExpectNear(c.centre, SMat(0, 0, 0));
  EXPECT_EQ(c.radius, 3.0);

  // b off the plane through a is taken as its projection.
  ASSERT_TRUE(c.DefineTwoPointsNormal(SMat(-3, 0, 0), SMat(3, 0, 8), SMat(0, 0, 1), 5));
  ExpectNear(c.centre, SMat(0, 4, 0));

  for (double r : {0.0, -1.0}) {
    Circle u;
    EXPECT_FALSE(u.DefineTwoPointsNormal(SMat(0, 0, 0), SMat(1, 0, 0), SMat(0, 0, 1), r));
    ExpectUnchangedDefault(u);
  }
  Circle u;
  EXPECT_FALSE(u.DefineTwoPointsNormal(SMat(1, 1, 1), SMat(1, 1, 1), SMat(0, 0, 1), 3));
  EXPECT_FALSE(u.DefineTwoPointsNormal(SMat(0, 0, 0), SMat(1, 0, 0), SMat(), 3));
  ExpectUnchangedDefault(u);
}
