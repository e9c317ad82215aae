/*
 * Checks the circle and arc geometry against cases that can be worked out by hand. Circles are
 * fitted through three points and asked how long an arc may be for a given chord deviation. Arcs
 * get both end points first and then a signed curvature, from which centre and radius follow.
 * Input without a solution must be refused and leave the radius as it was.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "host/planar/Arc.h"
#include "host/planar/Circle2D.h"

using QV::Arc;
using QV::Circle2D;
using QV::Point2D;

namespace {
constexpr double kPi = 3.14159265358979323846;
}

TEST(Circle2D, DefineFromThreePoints) {
  Circle2D c(3);
  EXPECT_EQ(c.radius, 3.0);
  // Each point lies 3 away from (2, 1), so the fit has to replace the starting centre and happens
  // to keep the radius.
  const Point2D pts[3] = {Point2D(5, 1), Point2D(2, 4), Point2D(-1, 1)};
  ASSERT_TRUE(c.DefineFromThreePoints(pts));
  EXPECT_NEAR(c.centre[0], 2.0, 1e-12);
  EXPECT_NEAR(c.centre[1], 1.0, 1e-12);
  EXPECT_NEAR(c.radius, 3.0, 1e-12);

  // In turn: three points on one line, a third point only 1e-12 off the line, and two points only
  // 1e-11 apart.
  const Point2D bad[][3] = {{Point2D(0, 0), Point2D(1, 1), Point2D(3, 3)},
                            {Point2D(0, 0), Point2D(2, 0), Point2D(1, 1e-12)},
                            {Point2D(1, 1), Point2D(1, 1 + 1e-11), Point2D(0, 4)}};
  for (const auto& p : bad) {
    Circle2D u(2);
    EXPECT_FALSE(u.DefineFromThreePoints(p));
    EXPECT_EQ(u.radius, 2.0);
    EXPECT_EQ(u.centre[0], 0.0);
  }
}

TEST(Circle2D, ChordDeviationToArcLength) {
  const Circle2D c(2);
  EXPECT_EQ(c.ChordDeviationToArcLength(0), 0.0);
  EXPECT_EQ(c.ChordDeviationToArcLength(-1), 0.0);
  // The deviation is r(1 - cos h) for half-angle h: 1 = 2(1 - cos h) gives 60 degrees, and the arc
  // is 2rh. From a deviation equal to the radius onwards the result stays at the half circle.
  EXPECT_NEAR(c.ChordDeviationToArcLength(1), 2 * 2 * kPi / 3, 1e-12);  // half-angle 60 degrees
  EXPECT_NEAR(c.ChordDeviationToArcLength(2), 2 * kPi, 1e-12);
  EXPECT_NEAR(c.ChordDeviationToArcLength(50), 2 * kPi, 1e-12);
  // Small deviations: the arc whose sagitta is dev.
  const double len = c.ChordDeviationToArcLength(1e-4);
  const double half = len / (2 * 2);
  EXPECT_NEAR(2 * (1 - std::cos(half)), 1e-4, 1e-12);
}

TEST(Arc, SetCurvPlacesTheCentreBySignAndArc) {
  struct Case {
    double curvature;
    bool major;
    // Half the chord is 3, so the centre lies sqrt(25 - 9) = 4 from it. Changing either the sign
    // or the major flag moves it to the other side; changing both brings it back.
    double cy;  // P (-3, 0) to Q (3, 0), radius 5: the centre is (0, +-4)
  } cases[] = {{0.2, false, 4}, {-0.2, false, -4}, {0.2, true, -4}, {-0.2, true, 4}};
  for (const Case& c : cases) {
    Arc a(QV::ELineCreate_ArcEndsCurvature);
    a.SetP(-3, 0);
    a.SetQ(3, 0);
    ASSERT_TRUE(a.SetCurv(c.curvature, c.major));
    EXPECT_NEAR(a.GetCentre()[0], 0.0, 1e-12);
    EXPECT_NEAR(a.GetCentre()[1], c.cy, 1e-12) << c.curvature << " " << c.major;
    EXPECT_NEAR(a.GetRadius(), 5.0, 1e-12);
  }
  Arc half;
  half.SetP(0, 0);
  half.SetQ(2, 0);
  ASSERT_TRUE(half.SetCurv(1.0, false));  // |PQ| = 2r: the half circle
  EXPECT_NEAR(half.GetCentre()[0], 1.0, 1e-12);
  EXPECT_NEAR(half.GetCentre()[1], 0.0, 1e-7);
  EXPECT_EQ(half.GetMode(), QV::ELineCreate_ArcEndsCurvature);

  // Curvature 1.5 means a diameter of 1.33, too short to span a chord of 2.
  for (double k : {0.0, 1.5}) {  // no curvature; |PQ| > 2r
    Arc a;
    a.SetP(0, 0);
    a.SetQ(2, 0);
    EXPECT_FALSE(a.SetCurv(k, false));
    EXPECT_EQ(a.GetRadius(), 0.0);
  }
  // Coinciding ends give the chord no direction, so no side for the centre can be chosen.
  Arc same;
  same.SetP(1, 1);
  same.SetQ(1, 1);
  EXPECT_FALSE(same.SetCurv(1, false));
}
