// The records that cross interfaces: exact sizes, field offsets, and one type per layout.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include <gtest/gtest.h>

#include "host/linalg/PointDirRecord.h"
#include "host/linalg/SMat.h"
#include "host/linalg/XYZRecord.h"

TEST(Records, LayoutsAreTheDoublesInOrder) {
  static_assert(std::is_same<WXVect, WXPoint>::value && std::is_same<WXVect, Vect_QV>::value &&
                std::is_same<WXVect, Point_QV>::value);
  static_assert(std::is_same<Line_QV, Plane_QV>::value);
  EXPECT_EQ(sizeof(WXVect), 24u);
  EXPECT_EQ(offsetof(XYZRecord, y), 8u);
  EXPECT_EQ(offsetof(XYZRecord, z), 16u);
  EXPECT_EQ(sizeof(Line_QV), 48u);
  EXPECT_EQ(offsetof(PointDirRecord, dir), 24u);
  EXPECT_EQ(sizeof(QV::SMat), 24u);

  // A line record read as six doubles, the way a binary client writes it.
  const double raw[6] = {1, 2, 3, 4, 5, 6};
  Line_QV line;
  static_assert(std::is_trivially_copyable<Line_QV>::value);
  std::memcpy(&line, raw, sizeof raw);
  EXPECT_EQ(line.point.z, 3.0);
  EXPECT_EQ(line.dir.x, 4.0);
  EXPECT_EQ(line.dir.z, 6.0);
}
