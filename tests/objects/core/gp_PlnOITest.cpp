// The plane value wrapper's own mirror IRV_gp_Pln. The parts it shares with the other forms are
// tested in GpFormsTest.cpp, its QueryInterface order and counting in the protocol table.
#include <cmath>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>

#include "interfaces/IRV_gp_Ax3.h"
#include "objects/core/gp_Ax3OI.h"
#include "objects/core/gp_PlnOI.h"
#include "tests/objects/core/GpValues.h"

namespace {

using gpv::Holding;
using gpv::Near;
using gpv::ValueOf;
using QV::gp_PlnOI;

}  // namespace

// Runs the three ways of setting a plane on one object, reading the result back after each, and
// then checks that refused calls leave the last plane in place.
TEST(gp_PlnOI_Mirror, TheThreeInitsAndTheCoefficients) {
  auto* oi = new gp_PlnOI;
  ComPtr<IRV_gp_Pln> p = HandOutAs<IRV_gp_Pln>(oi);
  EXPECT_TRUE(oi->Val().Position().IsCoplanar(gp_Ax3(), 0, 0));
  // Checked apart from IsCoplanar, which does not look at how the X direction lies within the
  // plane.
  EXPECT_TRUE(oi->Val().Position().XDirection().IsEqual(gp_Dir(1, 0, 0), 0));

  // The plane z = 5, from its equation.
  EXPECT_EQ(p->Init3(0, 0, 1, -5), S_OK);
  // The equation is z - 5 = 0, so the origin lies 5 away and the fourth coefficient reads back as
  // -5.
  const WXPoint origin{0, 0, 0};
  double d = 0;
  EXPECT_EQ(p->Distance(&origin, &d), S_OK);
  EXPECT_DOUBLE_EQ(d, 5);
  double a = 0, b = 0, c = 0, e = 0;
  EXPECT_EQ(p->Coefficients(&a, &b, &c, &e), S_OK);
  EXPECT_TRUE(Near({a, b, c}, {0, 0, 1}));
  EXPECT_DOUBLE_EQ(e, -5);

  // Through a point with a normal: x + y + z = 3.
  const double point[3] = {1, 1, 1}, normal[3] = {2, 2, 2};
  EXPECT_EQ(p->Init2(point, normal), S_OK);
  EXPECT_EQ(p->Coefficients(&a, &b, &c, &e), S_OK);
  // The normal (2, 2, 2) comes back with unit length, as (k, k, k). The point (1, 1, 1) then gives
  // -(k + k + k) = -3k as the fourth coefficient.
  const double k = 1 / std::sqrt(3.0);
  EXPECT_TRUE(Near({a, b, c}, {k, k, k}));
  EXPECT_NEAR(e, -3 * k, 1e-15);

  const gp_Ax3 system(gp_Pnt(0, 7, 0), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1));
  EXPECT_EQ(p->Init(Holding<IRV_gp_Ax3, QV::gp_Ax3OI>(system).Get()), S_OK);
  EXPECT_TRUE(oi->Val().Position().Location().IsEqual(system.Location(), 0));
  EXPECT_TRUE(oi->Val().Position().XDirection().IsEqual(system.XDirection(), 0));

  // Bad arguments and OCCT's errors change nothing.
  const double zero[3] = {0, 0, 0};
  // A zero vector has no direction, so OCCT throws, and the exception comes through the mirror to
  // the caller.
  EXPECT_THROW(p->Init2(point, zero), Standard_ConstructionError);
  EXPECT_EQ(p->Init2(nullptr, normal), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(p->Init2(point, nullptr), DISP_E_PARAMNOTOPTIONAL);
  const gpv::BadArguments bad;
  for (const gpv::BadArgument& arg : bad.All()) {
    SCOPED_TRACE(arg.what);
    EXPECT_EQ(p->Init(gpv::As<IRV_gp_Ax3>(arg)), arg.answer);
  }
  // The location is still that of system, the last plane accepted.
  EXPECT_TRUE(oi->Val().Position().Location().IsEqual(system.Location(), 0));
  // Puts a null in a different one of the four out-pointers each round; the array is built anew so
  // that the other three are valid.
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    double* outs[4] = {&a, &b, &c, &e};
    outs[i] = nullptr;
    EXPECT_EQ(p->Coefficients(outs[0], outs[1], outs[2], outs[3]), DISP_E_PARAMNOTOPTIONAL);
  }
}

TEST(gp_PlnOI_Mirror, DistanceAndContainsRefuseANullPointFirst) {
  ComPtr<IRV_gp_Pln> p = HandOutAs<IRV_gp_Pln>(new gp_PlnOI);
  // The default plane is z = 0: the first point lies on it and the second is 2 away, which is
  // outside a tolerance of 1e-9 but within 2.5.
  const WXPoint on{3, -4, 0}, above{1, 1, 2};
  // 7 is neither VARIANT_TRUE nor VARIANT_FALSE, so a call that wrote nothing would be noticed.
  VARIANT_BOOL in = 7;
  EXPECT_EQ(p->Contains(&on, 1e-9, &in), S_OK);
  EXPECT_EQ(in, VARIANT_TRUE);
  EXPECT_EQ(p->Contains(&above, 1e-9, &in), S_OK);
  EXPECT_EQ(in, VARIANT_FALSE);
  EXPECT_EQ(p->Contains(&above, 2.5, &in), S_OK);
  EXPECT_EQ(in, VARIANT_TRUE);

  // With both pointers null the point decides the answer. A null out-pointer next to a valid point
  // is accepted, as the two calls after these show.
  EXPECT_EQ(p->Distance(nullptr, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(p->Contains(nullptr, 1, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(p->Distance(&above, nullptr), S_OK);
  EXPECT_EQ(p->Contains(&above, 1, nullptr), S_OK);
}
