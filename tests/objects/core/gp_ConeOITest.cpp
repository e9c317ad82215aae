// The cone value wrapper: its default value and its own mirror IRV_gp_Cone. The parts it shares
// with the other forms (its coefficients, its clone) are tested in GpFormsTest.cpp, its
// QueryInterface order and counting in the protocol table.
#include <cmath>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>

#include "interfaces/IRV_gp_Ax3.h"
#include "objects/core/gp_Ax3OI.h"
#include "objects/core/gp_ConeOI.h"
#include "tests/objects/core/GpValues.h"

namespace {

using gpv::Holding;
using gpv::Near;
using gpv::XYZ;
using QV::gp_ConeOI;

}  // namespace

TEST(gp_ConeOI_Made, TheDefaultConeOpensDownwardFromTheOrigin) {
  auto* oi = new gp_ConeOI;
  EXPECT_EQ(oi->GetRefCount(), 0);
  ComPtr<IRV_gp_Cone> c = HandOutAs<IRV_gp_Cone>(oi);
  double angle = 0, radius = 0;
  EXPECT_EQ(c->SemiAngle(&angle), S_OK);
  EXPECT_EQ(c->RefRadius(&radius), S_OK);
  // A hair below pi / 4.
  EXPECT_EQ(angle, 0.7853981633974475);
  EXPECT_LT(angle, M_PI / 4);
  EXPECT_EQ(radius, 1.0);
  const gp_Ax3& position = oi->Val().Position();
  EXPECT_TRUE(position.Location().IsEqual(gp_Pnt(0, 0, 0), 0));
  EXPECT_TRUE(position.Direction().IsEqual(gp_Dir(0, 0, -1), 0));
  EXPECT_TRUE(position.XDirection().IsEqual(gp_Dir(1, 0, 0), 0));
  EXPECT_TRUE(position.YDirection().IsEqual(gp_Dir(0, -1, 0), 0));
  EXPECT_EQ(c->SemiAngle(nullptr), S_OK);
  EXPECT_EQ(c->RefRadius(nullptr), S_OK);
}

TEST(gp_ConeOI_Mirror, ApexAndOcctsErrors) {
  auto* oi = new gp_ConeOI;
  ComPtr<IRV_gp_Cone> c = HandOutAs<IRV_gp_Cone>(oi);
  // Radius 2 at (0, 0, 1), opening at pi/4 along +Z: the apex lies 2 below.
  const ComPtr<IRV_gp_Ax3> system = Holding<IRV_gp_Ax3, QV::gp_Ax3OI>(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)));
  EXPECT_EQ(c->Init(system.Get(), M_PI / 4, 2), S_OK);
  WXVect apex{};
  EXPECT_EQ(c->Apex(&apex), S_OK);
  EXPECT_TRUE(Near(XYZ(apex), {0, 0, -1}));
  EXPECT_EQ(c->Apex(nullptr), S_OK);
  EXPECT_EQ(c->SetRadius(3), S_OK);
  EXPECT_EQ(c->SetSemiAngle(0.5), S_OK);

  EXPECT_THROW(c->Init(system.Get(), 2.0, 1), Standard_ConstructionError);
  EXPECT_THROW(c->SetSemiAngle(0), Standard_ConstructionError);
  EXPECT_THROW(c->SetRadius(-1), Standard_ConstructionError);
  const gpv::BadArguments bad;
  for (const gpv::BadArgument& b : bad.All()) {
    SCOPED_TRACE(b.what);
    EXPECT_EQ(c->Init(gpv::As<IRV_gp_Ax3>(b), 0.5, 1), b.answer);
  }
  EXPECT_EQ(oi->Val().RefRadius(), 3);
  EXPECT_EQ(oi->Val().SemiAngle(), 0.5);
  EXPECT_TRUE(oi->Val().Location().IsEqual(gp_Pnt(0, 0, 1), 0));
}
