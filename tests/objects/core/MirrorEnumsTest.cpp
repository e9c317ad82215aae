/*
 * Sends one list of integers through four converters that turn plain numbers into OCCT enum
 * values, and compares the results row by row. Numbers past the end of an enum and negative ones
 * are no error: each converter answers them with one fixed member, such as TopAbs_SHAPE or
 * GeomAbs_CN.
 */
#include <climits>

#include <gtest/gtest.h>

#include "objects/core/MirrorEnums.h"

TEST(MirrorEnums, ValidValuesPassAndEveryOtherValueMapsToTheCatchAll) {
  struct Case {
    int in;
    int approx, euler, geomAbs, topAbs;
  };
  // The rows sit on the edges of the ranges: 25 is the last Euler sequence and 26 the first number
  // past it, while 7 is already past GeomAbs_CN but still names TopAbs_VERTEX.
  const Case cases[] = {
      {0, Approx_ChordLength, gp_EulerAngles, GeomAbs_C0, TopAbs_COMPOUND},
      {1, Approx_IsoParametric, gp_YawPitchRoll, GeomAbs_G1, TopAbs_COMPSOLID},
      {5, Approx_IsoParametric, gp_Extrinsic_YXZ, GeomAbs_C3, TopAbs_WIRE},
      {6, Approx_IsoParametric, gp_Extrinsic_ZXY, GeomAbs_CN, TopAbs_EDGE},
      {7, Approx_IsoParametric, gp_Extrinsic_ZYX, GeomAbs_CN, TopAbs_VERTEX},
      {8, Approx_IsoParametric, gp_Intrinsic_XYZ, GeomAbs_CN, TopAbs_SHAPE},
      {24, Approx_IsoParametric, gp_Intrinsic_ZXZ, GeomAbs_CN, TopAbs_SHAPE},
      {25, Approx_IsoParametric, gp_Intrinsic_ZYZ, GeomAbs_CN, TopAbs_SHAPE},
      {26, Approx_IsoParametric, gp_Intrinsic_ZYZ, GeomAbs_CN, TopAbs_SHAPE},
      {-1, Approx_IsoParametric, gp_Intrinsic_ZYZ, GeomAbs_CN, TopAbs_SHAPE},
      {-3, Approx_IsoParametric, gp_Intrinsic_ZYZ, GeomAbs_CN, TopAbs_SHAPE},
      {INT_MIN, Approx_IsoParametric, gp_Intrinsic_ZYZ, GeomAbs_CN, TopAbs_SHAPE},
      {INT_MAX, Approx_IsoParametric, gp_Intrinsic_ZYZ, GeomAbs_CN, TopAbs_SHAPE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QV::ToApproxParametrization(c.in), c.approx) << c.in;
    EXPECT_EQ(QV::ToGpEulerSequence(c.in), c.euler) << c.in;
    EXPECT_EQ(QV::ToGeomAbsShape(c.in), c.geomAbs) << c.in;
    EXPECT_EQ(QV::ToTopAbsShapeEnum(c.in), c.topAbs) << c.in;
  }
  // The numbers the mirror interfaces document.
  EXPECT_EQ(int(QV::ToTopAbsShapeEnum(8)), 8);
  // Compared as plain numbers, because the checks by name above would still pass if the enum
  // members were renumbered.
  EXPECT_EQ(int(QV::ToTopAbsShapeEnum(-1)), 8);
  EXPECT_EQ(int(QV::ToGeomAbsShape(6)), 6);
  EXPECT_EQ(int(QV::ToApproxParametrization(5)), 2);
  EXPECT_EQ(int(QV::ToGpEulerSequence(25)), 25);
  EXPECT_EQ(int(QV::ToGpEulerSequence(-3)), 25);
}
