/*
 * Checks SetR1 as a list of closed intervals in the order of the AddRange calls. Each interval's
 * own bounds are sorted, but intervals are neither merged nor moved, so an index stays tied to its
 * call. Singletons are intervals with equal bounds.
 */
#include <gtest/gtest.h>

#include "host/basis/SetR1.h"

using QV::SetR1;

TEST(SetR1, KeepsIntervalsInInsertionOrderWithoutMerging) {
  SetR1 s;
  EXPECT_TRUE(s.IsEmpty());
  s.AddRange(5.0, 2.0);  // stored ordered
  s.AddRange(0.0, 1.0);
  s.AddRange(1.5, 4.0);  // overlaps the first: still its own interval
  ASSERT_EQ(s.GetCount(), 3);
  EXPECT_EQ(s.GetRange(0).lower, 2.0);
  EXPECT_EQ(s.GetRange(0).upper, 5.0);
  EXPECT_EQ(s.GetRange(1).lower, 0.0);
  EXPECT_EQ(s.GetRange(2).lower, 1.5);
  EXPECT_THROW(s.GetRange(3), std::out_of_range);
}

TEST(SetR1, SingletonsAreCountedAndListedInOrder) {
  SetR1 s;
  s.AddRange(4.0, 4.0);
  s.AddRange(0.0, 1.0);
  s.AddRange(-2.0, -2.0);
  EXPECT_EQ(s.GetSingletonCount(), 2);
  std::vector<double> v{9.0};
  s.ListSingletons(v);  // appends
  EXPECT_EQ(v, (std::vector<double>{9.0, 4.0, -2.0}));
}

// The tolerance is applied interval by interval: 2.0 + 5e-11 lies inside the second interval, yet
// the first one already accepts it and gives 0. No match gives -1.
TEST(SetR1, FindRangeGivesTheFirstContainingIntervalWithinTolerance) {
  SetR1 s;
  s.AddRange(0.0, 2.0);
  s.AddRange(1.0, 3.0);
  s.AddRange(5.0, 5.0);
  struct Case {
    double v;
    int index;
  } cases[] = {
      {1.5, 0},         {2.5, 1},    {2.0 + 5e-11, 0}, {3.0 + 5e-11, 1},
      {5.0 - 5e-11, 2}, {-1e-9, -1}, {4.0, -1},        {5.0 + 1e-9, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(s.FindRange(c.v), c.index) << c.v;
}
