/*
 * Pins down how Range treats its two bounds: classification, limiting of open sides, location of a
 * parameter, conversion between parameters and ratios, and editing. A range is empty when lower
 * lies above upper. The default range is empty in this way, yet its huge bounds also make it count
 * as unlimited and full, so code that needs to tell these apart has to ask IsEmpty as well.
 */
#include <gtest/gtest.h>

#include "host/basis/Range.h"

using QV::Range;

namespace {
constexpr double kInf = 2e100;  // OCCT's infinite parameter
}

TEST(Range, EmptyAndUnlimitedClassification) {
  // The limit between finite and unlimited is a magnitude of 1e100: that value itself is
  // unlimited, 9.9e99 is not. Equal bounds such as (1, 1) form a valid range of one point.
  struct Case {
    Range r;
    bool empty, unlimited, full;
  } cases[] = {
      {Range(), true, true, true},  // the empty default has bounds +-1e307
      {Range(0, 1), false, false, false},
      {Range(1, 1), false, false, false},
      {Range(2, 1), true, false, false},
      {Range(-kInf, 1), false, true, false},
      {Range(0, 1e100), false, true, false},
      {Range(0, 9.9e99), false, false, false},
      {Range(-kInf, kInf), false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.r.lower << ", " << c.r.upper << ")");
    EXPECT_EQ(c.r.IsEmpty(), c.empty);
    EXPECT_EQ(c.r.IsValid(), !c.empty);
    EXPECT_EQ(c.r.IsUnlimited(), c.unlimited);
    EXPECT_EQ(c.r.IsFull(), c.full);
  }
}

// An unlimited bound becomes -L or +L unless that would cross the finite bound; then it is placed
// L away from the finite one. With L = 10, (3, kInf) ends at 10, but (20, kInf) ends at 20 + 10 =
// 30. Finite bounds stay as they are.
TEST(Range, MakeLimitedReplacesUnlimitedBoundsAndNeverEmptiesTheRange) {
  struct Case {
    Range in;
    double L;
    double lower, upper;
  } cases[] = {
      {Range(20, kInf), 10, 20, 30},      // +L would be below the lower bound
      {Range(-kInf, -20), 10, -30, -20},  // -L would be above the upper bound
      {Range(-kInf, 5), 10, -10, 5},     {Range(3, kInf), 10, 3, 10},
      {Range(-kInf, kInf), 10, -10, 10}, {Range(1, 2), 10, 1, 2},
  };
  for (const Case& c : cases) {
    Range r = c.in;
    r.MakeLimited(c.L);
    EXPECT_EQ(r.lower, c.lower) << c.in.lower << " " << c.in.upper;
    EXPECT_EQ(r.upper, c.upper) << c.in.lower << " " << c.in.upper;
  }
}

// The codes are 0 for outside, 1 for inside, 2 for at the lower bound and 3 for at the upper
// bound. The tolerance reaches outwards too: with 0.1, t = -0.05 still gives 2, while -0.2 gives
// 0. An empty range answers 0.
TEST(Range, PointLocationCodes) {
  const Range r(0, 10);
  struct Case {
    Range range;
    double t, tol;
    int code;
  } cases[] = {
      {r, 5, 1e-6, 1},   {r, 0, 1e-6, 2}, {r, -0.05, 0.1, 2}, {r, 10, 1e-6, 3},          {r, 10.05, 0.1, 3},
      {r, -0.2, 0.1, 0}, {r, 11, 0.1, 0}, {Range(), 0, 1, 0}, {Range(4, 4), 4, 1e-6, 2},  // degenerate: the lower bound
                                                                                          // wins
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.range.GetPointLocation(c.t, c.tol), c.code) << c.range.lower << " " << c.range.upper << " t=" << c.t;
}

TEST(Range, PointsAndRatios) {
  const Range r(2, 12);
  EXPECT_DOUBLE_EQ(r.GetPoint(0.25), 4.5);
  EXPECT_DOUBLE_EQ(Range::GetPoint(0.25, 2, 12), 4.5);
  // The n + 1 parameters of an n-part division run from lower to upper.
  const double expected[] = {2, 4.5, 7, 9.5, 12};
  for (int i = 0; i <= 4; ++i) EXPECT_DOUBLE_EQ(r.GetPoint(i, 4), expected[i]) << i;
  // Zero divisions give the lower bound instead of a division by zero.
  EXPECT_EQ(r.GetPoint(3, 0), 2.0);
  EXPECT_DOUBLE_EQ(Range::GetRatio(4.5, 2, 12), 0.25);
  EXPECT_DOUBLE_EQ(Range::GetRatio(Range::GetPoint(0.7, -3, 5), -3, 5), 0.7);
  // A range without length has no meaningful ratio; the answer is 0 and not NaN.
  EXPECT_EQ(Range::GetRatio(1, 3, 3), 0.0);
}

// The two overloads count in opposite ways: int 0 is the lower bound and 1 the upper, but bool
// true is the lower and false the upper. Changing an argument's type from int to bool therefore
// silently selects the other bound.
TEST(Range, LimitsSelectedByIntAndByBool) {
  Range r(1, 2);
  EXPECT_EQ(r.GetLimit(0), 1.0);
  EXPECT_EQ(r.GetLimit(1), 2.0);
  EXPECT_EQ(r.GetLimit(true), 1.0);
  EXPECT_EQ(r.GetLimit(false), 2.0);
  r.SetLimit(1, 5);
  r.SetLimit(0, -1);
  double a = 0, b = 0;
  r.Get(a, b);
  EXPECT_EQ(a, -1.0);
  EXPECT_EQ(b, 5.0);
}

TEST(Range, IncludeInSameScaleAndClamp) {
  // The inverted default bounds let the first included value become both lower and upper.
  Range r;
  r.Include(3);
  EXPECT_EQ(r.lower, 3.0);
  EXPECT_EQ(r.upper, 3.0);
  r.Include(-1);
  r.Include(1);
  EXPECT_EQ(r.lower, -1.0);
  EXPECT_EQ(r.upper, 3.0);
  r.SetUnordered(4, -2);
  EXPECT_EQ(r.lower, -2.0);
  EXPECT_EQ(r.upper, 4.0);

  // The tolerance widens the range at both ends: -2 - 0.1 = -2.1 admits -2.05, and 4 + 0.1 = 4.1
  // excludes 4.2.
  EXPECT_TRUE(r.In(-2.05, 0.1));
  EXPECT_FALSE(r.In(4.2, 0.1));

  // Unlimited bounds on the same side are equal whatever their values, so -2e100 matches -1e200.
  // Opposite signs differ, and so do an unlimited and a finite bound.
  struct Same {
    Range a, b;
    double tol;
    bool same;
  } same[] = {
      {Range(0, 1), Range(1e-9, 1 - 1e-9), 1e-8, true}, {Range(0, 1), Range(0, 1.1), 1e-8, false},
      {Range(-kInf, 1), Range(-1e200, 1), 1e-8, true},  {Range(-kInf, 1), Range(kInf, 1), 1e-8, false},
      {Range(0, kInf), Range(0, 1e99), 1e-8, false},
  };
  for (const Same& s : same) {
    EXPECT_EQ(s.a.IsSame(s.b, s.tol), s.same)
        << s.a.lower << " " << s.a.upper << " / " << s.b.lower << " " << s.b.upper;
    EXPECT_EQ(Range::IsSame(s.b, s.a, s.tol), s.same);
  }

  Range w(0, 2);
  // Scaling keeps the centre: 1 with half length 1 * 10 gives -9 to 11. An open range has no
  // usable centre and is left unchanged.
  w.Scale(10);
  EXPECT_DOUBLE_EQ(w.lower, -9);
  EXPECT_DOUBLE_EQ(w.upper, 11);
  Range open(0, kInf);
  open.Scale(10);
  EXPECT_EQ(open.lower, 0.0);
  EXPECT_EQ(open.upper, kInf);

  EXPECT_EQ(Range::ToRange(0.0001, 0.02, 0.5), 0.02);
  EXPECT_EQ(Range::ToRange(0.0001, 0.02, 0.0), 0.0001);
  EXPECT_EQ(Range::ToRange(0.0001, 0.02, 0.01), 0.01);
}
