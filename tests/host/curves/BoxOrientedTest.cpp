#include <cmath>

#include <gtest/gtest.h>

#include "host/curves/BoxOriented.h"
#include "host/curves/Cone.h"

using QV::Box;
using QV::BoxOriented;
using QV::Frame;
using QV::SMat;

namespace {
// The box [0,2] x [0,1] x [0,1] in a frame at (10, 0, 0) turned 90 degrees about Z: its local X
// runs along global Y.
BoxOriented TurnedBox() {
  Box b;
  b.SetLower(0, 0.0);
  b.SetUpper(0, 2.0);
  b.SetLower(1, 0.0);
  b.SetUpper(1, 1.0);
  b.SetLower(2, 0.0);
  b.SetUpper(2, 1.0);
  Frame f;
  f.SetOrigin(SMat(10, 0, 0));
  f.SetAxes(0, SMat(0, 1, 0), 1, SMat(-1, 0, 0), false);
  return BoxOriented(b, f);
}
// The box lo .. hi.
Box BoxFrom(const SMat& lo, const SMat& hi) {
  Box b;
  for (int a = 0; a < 3; ++a) {
    b.SetLower(a, lo[a]);
    b.SetUpper(a, hi[a]);
  }
  return b;
}
void ExpectNear(const SMat& a, const SMat& b) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-12) << "coordinate " << i;
}
}  // namespace

TEST(BoxOriented, IsInTakesThePointIntoTheFrameAndGrowsTheBoxByTheTolerance) {
  const BoxOriented box = TurnedBox();
  struct Case {
    SMat p;
    bool inclusive;
    double tol;
    bool in;
  } cases[] = {
      {SMat(9.5, 1.0, 0.5), true, 0.0, true},     // local (1, 0.5, 0.5)
      {SMat(9.5, 2.5, 0.5), true, 0.0, false},    // local x = 2.5, beyond the long side
      {SMat(11.5, 1.0, 0.5), true, 0.0, false},   // local y = -1.5: unturned it would be inside
      {SMat(10.0, 2.0, 1.0), true, 0.0, true},    // a corner counts when inclusive
      {SMat(10.0, 2.0, 1.0), false, 0.0, false},  // and not otherwise
      {SMat(10.0, 2.0, 1.0), false, 1e-3, true},  // the grown box holds it strictly
      {SMat(9.5, 2.05, 0.5), true, 0.1, true},    // outside the box, inside its tolerance
      {SMat(9.5, 2.2, 0.5), true, 0.1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(box.IsIn(c.p, c.inclusive, c.tol), c.in) << c.p.ToStdString(2, true) << " inclusive " << c.inclusive;
  EXPECT_FALSE(BoxOriented().IsIn(SMat(), true, 1.0));  // an empty box holds nothing
}

TEST(BoxOriented, PointRatiosAreGlobalAndToLocalDescribesTheSameRegionInAnotherFrame) {
  BoxOriented box = TurnedBox();
  ExpectNear(box.GetPointRatios(0, 0, 0), SMat(10, 0, 0));
  ExpectNear(box.GetPointRatios(1, 1, 1), SMat(9, 2, 1));
  ExpectNear(box.GetPointRatios(0.5, 0.5, 0.5), SMat(9.5, 1, 0.5));

  // In a frame moved by (10, 0, 0), the same corner is expressed at the frame's origin.
  Frame moved;
  moved.SetOrigin(SMat(10, 0, 0));
  BoxOriented local = box;
  local.ToLocal(moved);
  ExpectNear(local.GetPointRatios(0, 0, 0), SMat(0, 0, 0));
  ExpectNear(local.GetPointRatios(1, 1, 1), SMat(-1, 2, 1));
  EXPECT_TRUE(local.IsIn(SMat(-0.5, 1.0, 0.5), true, 0.0));
  EXPECT_FALSE(local.IsIn(SMat(9.5, 1.0, 0.5), true, 0.0));
  ExpectNear(BoxOriented().GetPointRatios(0.3, 0.3, 0.3), SMat());  // empty: the frame's origin
}

// An oriented box turned by 90 degrees about Z and moved to (100, 0, 0): points are tested and
// ratio points placed through its frame; ToLocal re-expresses it in another frame.
TEST(BoxOriented, PointsAndRatioPointsThroughATurnedAndMovedFrame) {
  Frame f;
  f.SetOrigin(SMat(100, 0, 0));
  f.SetAxes(0, SMat(0, 1, 0), 1, SMat(-1, 0, 0), true);
  const QV::BoxOriented box(BoxFrom(SMat(0, 0, 0), SMat(10, 2, 1)), f);
  struct Row {
    SMat p;
    bool closed;
    bool in;
  };
  const Row rows[] = {
      {SMat(99, 5, 0.5), true, true},    // local (5, 1, 0.5)
      {SMat(105, 5, 0.5), true, false},  // local y -5
      {SMat(100, 10, 1), true, true},    // a corner, closed
      {SMat(100, 10, 1), false, true},   // the same corner, open: the box grown by the tolerance holds it
      {SMat(100, 10 + 1e-11, 1), true, true}, {SMat(100, 10 + 1e-9, 1), true, false},
  };
  for (const Row& r : rows) EXPECT_EQ(box.IsIn(r.p, r.closed, 1e-10), r.in) << r.p[0] << " " << r.p[1] << " " << r.p[2];
  EXPECT_FALSE(QV::BoxOriented().IsIn(SMat(0, 0, 0), true, 1.0)) << "empty box";

  const SMat mid = box.GetPointRatios(0.5, 0.5, 0.0);
  EXPECT_NEAR(mid.Dist(SMat(99, 5, 0)), 0.0, 1e-12);
  EXPECT_NEAR(box.GetPointRatios(1, 1, 1).Dist(SMat(98, 10, 1)), 0.0, 1e-12);

  // Seen from a frame moved by (100, 0, 0) the box starts at that frame's origin.
  Frame moved;
  moved.SetOrigin(SMat(100, 0, 0));
  QV::BoxOriented local = box;
  local.ToLocal(moved);
  EXPECT_TRUE(local.IsIn(SMat(-1, 5, 0.5), true, 1e-10));
  EXPECT_FALSE(local.IsIn(SMat(99, 5, 0.5), true, 1e-10));
  EXPECT_NEAR(local.GetPointRatios(0, 0, 0).Length(), 0.0, 1e-12);
}

TEST(Cone, AverageIsTheUnitMeanAndZeroWhenTheDirectionsCancel) {
  QV::Cone cone;
  EXPECT_DOUBLE_EQ(cone.GetAverageDirection().Length(), 0.0);
  cone.Add(SMat(1, 0, 0));
  cone.Add(SMat(0, 3, 0));
  const SMat avg = cone.GetAverageDirection();
  ExpectNear(avg, SMat(1, 3, 0) * (1.0 / std::sqrt(10.0)));
  cone.Add(SMat(-1, -3, 0));
  EXPECT_DOUBLE_EQ(cone.GetAverageDirection().Length(), 0.0);
  EXPECT_THROW(cone.GetDirection(3), std::out_of_range);

  Frame turned;
  turned.SetAxes(0, SMat(0, 1, 0), 1, SMat(-1, 0, 0), false);
  turned.SetOrigin(SMat(5, 5, 5));  // directions ignore the origin
  cone.ToGlobal(turned);
  ExpectNear(cone.GetDirection(0), SMat(0, 1, 0));
  ExpectNear(cone.GetDirection(1), SMat(-3, 0, 0));
  cone.Clear();
  EXPECT_EQ(cone.GetCount(), 0);
}
