// The circle value wrapper's own mirror IRV_gp_Circ. The parts it shares with the other forms are
// tested in GpFormsTest.cpp, its QueryInterface order and counting in the protocol table.
#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>
#include <Standard_Real.hxx>

#include "interfaces/IRV_gp_Ax2.h"
#include "objects/core/gp_Ax2OI.h"
#include "objects/core/gp_Ax3OI.h"
#include "objects/core/gp_CircOI.h"
#include "tests/objects/core/GpValues.h"

namespace {

using gpv::Holding;
using gpv::Near;
using gpv::SameSystem;
using gpv::ValueOf;
using QV::gp_CircOI;

// A circle of radius 2 about the origin in the XY plane.
ComPtr<IRV_gp_Circ> Circle() { return Holding<IRV_gp_Circ, gp_CircOI>(gp_Circ(gp_Ax2(), 2)); }

}  // namespace

TEST(gp_CircOI_Mirror, TheDefaultCircleAndItsSetters) {
  auto* oi = new gp_CircOI;
  ComPtr<IRV_gp_Circ> c = HandOutAs<IRV_gp_Circ>(oi);
  EXPECT_TRUE(SameSystem(oi->Val().Position(), gp_Ax2()));
  double r = 0;
  EXPECT_EQ(c->Radius(&r), S_OK);
  EXPECT_EQ(r, RealLast());  // OCCT's default: the largest double
  EXPECT_EQ(c->Radius(nullptr), S_OK);

  EXPECT_EQ(c->SetLocation(1, 2, 3), S_OK);
  EXPECT_EQ(c->SetRadius(2), S_OK);
  // The new main axis passes through the centre.
  EXPECT_EQ(c->SetDirection(0, 3, 4), S_OK);
  double x = 0, y = 0, z = 0;
  EXPECT_EQ(c->Location(&x, nullptr, &z), S_OK);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(z, 3);
  EXPECT_EQ(c->Direction(nullptr, &y, &z), S_OK);
  EXPECT_NEAR(y, 0.6, 1e-15);
  EXPECT_NEAR(z, 0.8, 1e-15);
  EXPECT_TRUE(Near(oi->Val().Location().XYZ(), {1, 2, 3}));
  EXPECT_EQ(oi->Val().Radius(), 2);

  // OCCT's errors reach the caller before anything changes.
  EXPECT_THROW(c->SetRadius(-1), Standard_ConstructionError);
  EXPECT_THROW(c->SetDirection(0, 0, 0), Standard_ConstructionError);
  EXPECT_EQ(oi->Val().Radius(), 2);
  EXPECT_TRUE(oi->Val().Axis().Direction().IsEqual(gp_Dir(0, 0.6, 0.8), 1e-15));
}

TEST(gp_CircOI_Mirror, DistanceContainsAndMirrorLookAtANullOutFirst) {
  ComPtr<IRV_gp_Circ> c = Circle();
  const WXPoint outside{3, 0, 0}, on{0, 2, 0}, centre{0, 0, 0};
  double d = 0;
  EXPECT_EQ(c->Distance(&outside, &d), S_OK);
  EXPECT_DOUBLE_EQ(d, 1);
  VARIANT_BOOL in = 7;
  EXPECT_EQ(c->Contains(&on, 1e-9, &in), S_OK);
  EXPECT_EQ(in, VARIANT_TRUE);
  EXPECT_EQ(c->Contains(&centre, 1e-9, &in), S_OK);
  EXPECT_EQ(in, VARIANT_FALSE);

  EXPECT_EQ(c->Distance(nullptr, nullptr), S_OK);
  EXPECT_EQ(c->Contains(nullptr, 1, nullptr), S_OK);
  EXPECT_EQ(c->Distance(nullptr, &d), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(c->Contains(nullptr, 1, &in), DISP_E_PARAMNOTOPTIONAL);

  const WXPoint p{1, 0, 0};
  EXPECT_EQ(c->Mirror(&p), S_OK);
  EXPECT_TRUE(Near(ValueOf<gp_CircOI>(c.Get()).Location().XYZ(), {2, 0, 0}));
  EXPECT_EQ(c->Mirror(nullptr), DISP_E_PARAMNOTOPTIONAL);
}

TEST(gp_CircOI_Mirror, PositionFromAndIntoACoordinateSystem) {
  ComPtr<IRV_gp_Circ> c = Circle();
  const gp_Circ& held = ValueOf<gp_CircOI>(c.Get());
  const gp_Ax2 system(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0));
  EXPECT_EQ(c->SetPosition(Holding<IRV_gp_Ax2, QV::gp_Ax2OI>(system).Get()), S_OK);
  EXPECT_TRUE(SameSystem(held.Position(), system));

  // A left-handed gp_Ax3 is read as its right-handed system: the main direction reversed.
  gp_Ax3 left(gp_Pnt(4, 5, 6), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  left.YReverse();
  EXPECT_EQ(c->SetPosition(Holding<IRV_gp_Ax2, QV::gp_Ax3OI>(left).Get()), S_OK);
  EXPECT_TRUE(SameSystem(held.Position(), left.Ax2()));
  EXPECT_TRUE(held.Axis().Direction().IsEqual(gp_Dir(0, 0, -1), 1e-15));

  const gpv::BadArguments bad;
  for (const gpv::BadArgument& b : bad.All()) {
    SCOPED_TRACE(b.what);
    EXPECT_EQ(c->SetPosition(gpv::As<IRV_gp_Ax2>(b)), b.answer);
    EXPECT_EQ(c->Position(gpv::As<IRV_gp_Ax2>(b)), b.answer);
  }
  EXPECT_TRUE(SameSystem(held.Position(), left.Ax2()));

  // Written into an existing right-handed system; a gp_Ax3 is not written into.
  ComPtr<IRV_gp_Ax2> into = Holding<IRV_gp_Ax2, QV::gp_Ax2OI>(gp_Ax2());
  EXPECT_EQ(c->Position(into.Get()), S_OK);
  EXPECT_TRUE(SameSystem(ValueOf<QV::gp_Ax2OI>(into.Get()), held.Position()));
  const gp_Ax3 standard;
  ComPtr<IRV_gp_Ax2> ax3 = Holding<IRV_gp_Ax2, QV::gp_Ax3OI>(standard);
  EXPECT_EQ(c->Position(ax3.Get()), E_UNEXPECTED);
  EXPECT_TRUE(ValueOf<QV::gp_Ax3OI>(ax3.Get()).Location().IsEqual(standard.Location(), 0));
}
