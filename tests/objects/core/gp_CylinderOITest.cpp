// The cylinder value wrapper's own mirror IRV_gp_Cylinder. The parts it shares with the other forms
// (the coefficients of a placed cylinder among them) are tested in GpFormsTest.cpp, its
// QueryInterface order and counting in the protocol table.
#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>
#include <Standard_Real.hxx>

#include "interfaces/IRV_gp_Ax3.h"
#include "objects/core/gp_Ax3OI.h"
#include "objects/core/gp_CylinderOI.h"
#include "tests/objects/core/GpValues.h"

namespace {

using gpv::Holding;
using QV::gp_CylinderOI;

}  // namespace

TEST(gp_CylinderOI_Mirror, ARadius2CylinderOnTheStandardAxes) {
  auto* oi = new gp_CylinderOI;
  ComPtr<IRV_gp_Cylinder> c = HandOutAs<IRV_gp_Cylinder>(oi);
  double r = 0;
  EXPECT_EQ(c->Radius(&r), S_OK);
  EXPECT_EQ(r, RealLast());  // OCCT's default: the largest double

  EXPECT_EQ(c->Init(Holding<IRV_gp_Ax3, QV::gp_Ax3OI>(gp_Ax3()).Get(), 2), S_OK);
  EXPECT_EQ(c->Radius(&r), S_OK);
  EXPECT_EQ(r, 2);
  // x^2 + y^2 - 4 = 0.
  double k[10];
  EXPECT_EQ(c->Coefficients(&k[0], &k[1], &k[2], &k[3], &k[4], &k[5], &k[6], &k[7], &k[8], &k[9]), S_OK);
  const double expected[10] = {1, 1, 0, 0, 0, 0, 0, 0, 0, -4};
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(k[i], expected[i], 1e-15) << i;
  EXPECT_EQ(c->Radius(nullptr), S_OK);
}

TEST(gp_CylinderOI_Mirror, BadRadiiAndArgumentsChangeNothing) {
  auto* oi = new gp_CylinderOI;
  ComPtr<IRV_gp_Cylinder> c = HandOutAs<IRV_gp_Cylinder>(oi);
  const gp_Ax3 placed(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0), gp_Dir(1, 0, 0));
  const ComPtr<IRV_gp_Ax3> system = Holding<IRV_gp_Ax3, QV::gp_Ax3OI>(placed);
  EXPECT_EQ(c->Init(system.Get(), 3), S_OK);
  EXPECT_EQ(c->SetRadius(5), S_OK);
  EXPECT_THROW(c->Init(Holding<IRV_gp_Ax3, QV::gp_Ax3OI>(gp_Ax3()).Get(), -1), Standard_ConstructionError);
  EXPECT_THROW(c->SetRadius(-1), Standard_ConstructionError);
  const gpv::BadArguments bad;
  for (const gpv::BadArgument& b : bad.All()) {
    SCOPED_TRACE(b.what);
    EXPECT_EQ(c->Init(gpv::As<IRV_gp_Ax3>(b), 1), b.answer);
  }
  EXPECT_EQ(oi->Val().Radius(), 5);
  EXPECT_TRUE(oi->Val().Location().IsEqual(placed.Location(), 0));
}
