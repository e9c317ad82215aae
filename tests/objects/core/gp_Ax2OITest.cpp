// The right-handed coordinate system wrapper: its mirror IRV_gp_Ax2 and the gp_Ax3OI it hands out.
// The parts it shares with the other placements are tested in GpValuesTest.cpp, its QueryInterface
// order and counting in the protocol table.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>

#include "interfaces/IRV_gp_Transformation.h"
#include "objects/core/gp_Ax1OI.h"
#include "objects/core/gp_Ax2OI.h"
#include "objects/core/gp_Ax3OI.h"
#include "tests/objects/core/GpValues.h"

namespace {

using gpv::Holding;
using gpv::Near;
using gpv::SameSystem;
using gpv::ValueOf;
using gpv::XYZ;
using QV::gp_Ax1OI;
using QV::gp_Ax2OI;
using QV::gp_Ax3OI;

// The main direction (0, 1, 1) is normalised by gp_Dir, so it leans 45 degrees from Z, and Y comes
// out as main x X = (0, 0.707, -0.707). No part equals the default system, so a wrapper that fell
// back to its default value would be noticed.
gp_Ax2 Tilted() { return gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0)); }

// At (5, 0, 0), main direction (0, 0, -1), X and Y the standard ones.
gp_Ax3 LeftHanded() {
  // This constructor derives Y as main x X, so the system starts right-handed; a left-handed one
  // is reached only by reversing a direction afterwards.
  gp_Ax3 a(gp_Pnt(5, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  // Only the main direction turns. X x Y still gives (0, 0, 1), now opposite to the main
  // direction, which is what makes the system left-handed.
  a.ZReverse();
  return a;
}

}  // namespace

TEST(gp_Ax2OI_Mirror, TheDefaultSystemAndItsSetters) {
  ComPtr<IRV_gp_Ax2> s = HandOutAs<IRV_gp_Ax2>(new gp_Ax2OI);
  WXVect v{};
  // Pairing each getter with its default value lets one loop check both the written vector and the
  // refusal of a null out-pointer.
  const std::pair<HRESULT (IRV_gp_Ax2::*)(WXVect*), gp_XYZ> getters[] = {
      {&IRV_gp_Ax2::Location, {0, 0, 0}},
      {&IRV_gp_Ax2::Direction, {0, 0, 1}},
      {&IRV_gp_Ax2::XDirection, {1, 0, 0}},
      {&IRV_gp_Ax2::YDirection, {0, 1, 0}},
  };
  for (const auto& [get, want] : getters) {
    ASSERT_EQ((s.Get()->*get)(&v), S_OK);
    EXPECT_TRUE(Near(XYZ(v), want));
    EXPECT_EQ((s.Get()->*get)(nullptr), DISP_E_PARAMNOTOPTIONAL);
  }

  // The X vector has length 2 on purpose: the setter has to normalise it.
  const double p[3] = {1, 2, 3}, x[3] = {0, 2, 0}, d[3] = {1, 0, 0};
  EXPECT_EQ(s->SetLocation(p), S_OK);
  EXPECT_EQ(s->SetXDirection(x), S_OK);
  // This is a reference to the value inside the wrapper, not a copy, so the checks below see the
  // effect of each later setter.
  const gp_Ax2& held = ValueOf<gp_Ax2OI>(s.Get());
  EXPECT_TRUE(Near(held.Location().XYZ(), {1, 2, 3}));
  EXPECT_TRUE(Near(held.XDirection().XYZ(), {0, 1, 0}));
  EXPECT_TRUE(Near(held.YDirection().XYZ(), {-1, 0, 0}));  // Z x X
  // Setting Y turns X as well, since the main direction stays: X becomes Y x main = (1, 0, 0) x
  // (0, 0, 1) = (0, -1, 0).
  EXPECT_EQ(s->SetYDirection(d), S_OK);
  EXPECT_TRUE(Near(held.YDirection().XYZ(), {1, 0, 0}));
  // The new main direction is the current Y direction, so Y has to move away for the system to
  // stay orthogonal.
  EXPECT_EQ(s->SetDirection(d), S_OK);
  EXPECT_TRUE(Near(held.Direction().XYZ(), {1, 0, 0}));

  // A real copy is needed here; comparing the reference with itself would prove nothing about the
  // null calls.
  const gp_Ax2 before = held;
  for (auto set :
       {&IRV_gp_Ax2::SetLocation, &IRV_gp_Ax2::SetDirection, &IRV_gp_Ax2::SetXDirection, &IRV_gp_Ax2::SetYDirection}) {
    EXPECT_EQ((s.Get()->*set)(nullptr), DISP_E_PARAMNOTOPTIONAL);
  }
  EXPECT_TRUE(SameSystem(held, before));
}

TEST(gp_Ax2OI_Mirror, InitReplacesTheValueOrNothing) {
  ComPtr<IRV_gp_Ax2> s = HandOutAs<IRV_gp_Ax2>(new gp_Ax2OI);
  const gp_Ax2& held = ValueOf<gp_Ax2OI>(s.Get());
  // The vector n normalises to (0, 0, 1), vx is perpendicular to it, and alongN points exactly
  // against it.
  const double p[3] = {1, 2, 3}, n[3] = {0, 0, 2}, vx[3] = {1, 1, 0}, zero[3] = {0, 0, 0}, alongN[3] = {0, 0, -4};

  ASSERT_EQ(s->Init(p, n, vx), S_OK);
  EXPECT_TRUE(SameSystem(held, gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(1, 1, 0))));
  // Init2 takes its second vector as the main direction and leaves X to gp_Ax2. The expected value
  // uses the same two-argument constructor, so that free choice of X agrees.
  ASSERT_EQ(s->Init2(p, vx), S_OK);
  EXPECT_TRUE(SameSystem(held, gp_Ax2(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0))));

  const gp_Ax2 before = held;
  // The X direction is found through a cross product with the main direction. For (0, 0, 2) and
  // (0, 0, -4) that product is zero and cannot be normalised, so OCCT throws through the interface
  // call.
  EXPECT_THROW(s->Init(p, n, alongN), Standard_ConstructionError);  // main and X directions parallel
  EXPECT_THROW(s->Init(p, zero, vx), Standard_ConstructionError);
  EXPECT_THROW(s->Init2(p, zero), Standard_ConstructionError);
  EXPECT_EQ(s->Init(p, n, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(s->Init(nullptr, n, vx), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(s->Init2(p, nullptr), DISP_E_PARAMNOTOPTIONAL);
  // Refused and throwing calls must both leave the old value whole, so the new system has to be
  // complete before it replaces the held one.
  EXPECT_TRUE(SameSystem(held, before));
}

TEST(gp_Ax2OI_Mirror, AxisHandsOutANewAxisOnACopy) {
  ComPtr<IRV_gp_Ax2> s = Holding<IRV_gp_Ax2, gp_Ax2OI>(Tilted());
  // The count is taken after the system exists, so a difference can only come from an axis created
  // by the null call.
  const int64_t live = QV::RefObj::LiveCount();
  EXPECT_EQ(s->Axis(nullptr), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  IUnknown* raw = nullptr;
  ASSERT_EQ(s->Axis(&raw), S_OK);
  // Attach takes over the reference that Axis handed out without adding another, which is why the
  // count below is exactly 1. The cast relies on the pointer being the IRV_gp_Ax1 part, as the
  // next check confirms.
  ComPtr<IRV_gp_Ax1> axis = ComPtr<IRV_gp_Ax1>::Attach(static_cast<IRV_gp_Ax1*>(raw));
  EXPECT_EQ(QueryAs<IRV_gp_Ax1>(raw).Get(), raw);  // handed out as IRV_gp_Ax1
  gp_Ax1OI* a = gp_Ax1OI::GetInverse(axis.Get());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetRefCount(), 1);
  // Zero tolerances demand an exact match. Coaxial axes may still differ in position along their
  // line; the location itself is compared at the end of the test.
  EXPECT_TRUE(a->Val().IsCoaxial(Tilted().Axis(), 0, 0));

  // Neither reaches the other.
  a->Val().Reverse();
  EXPECT_TRUE(Near(ValueOf<gp_Ax2OI>(s.Get()).Direction().XYZ(), Tilted().Direction().XYZ()));
  const double p[3] = {9, 9, 9};
  // Moving the system to (9, 9, 9) must leave the axis at (1, 2, 3), the location it was created
  // with.
  s->SetLocation(p);
  EXPECT_TRUE(Near(a->Val().Location().XYZ(), {1, 2, 3}));
}

TEST(gp_Ax2OI_Mirror, AngleAndCoplanarity) {
  ComPtr<IRV_gp_Ax2> s = Holding<IRV_gp_Ax2, gp_Ax2OI>(gp_Ax2());
  struct Case {
    const char* name;
    ComPtr<IRV_gp_Ax2> other;
    double angle;
    // The expected values are the VARIANT_BOOL forms: -1 for true and 0 for false.
    VARIANT_BOOL coplanarTight, coplanarLoose;  // linear tolerance 1e-9 and 2
  };
  // The tilted system fails even with the loose linear tolerance, because its angle is far above
  // 1e-9. The one above is parallel at distance 1, so it fails at 1e-9 and passes at 2. The
  // left-handed one lies in the plane z = 0 and gives angle 0, where its own main direction would
  // give pi.
  const Case cases[] = {
      {"tilted by 45 degrees", Holding<IRV_gp_Ax2, gp_Ax2OI>(Tilted()), M_PI / 4, 0, 0},
      {"one above", Holding<IRV_gp_Ax2, gp_Ax2OI>(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1))), 0, 0, -1},
      // Read as its right-handed system, whose main direction is (0, 0, 1).
      {"a left-handed gp_Ax3 upside down", Holding<IRV_gp_Ax2, gp_Ax3OI>(LeftHanded()), 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double angle = -1;
    ASSERT_EQ(s->Angle(c.other.Get(), &angle), S_OK);
    EXPECT_NEAR(angle, c.angle, 1e-12);
    // The start value 7 is neither VARIANT_TRUE nor VARIANT_FALSE, so a first call that wrote
    // nothing would fail.
    VARIANT_BOOL b = 7;
    ASSERT_EQ(s->IsCoplanar2(c.other.Get(), 1e-9, 1e-9, &b), S_OK);
    EXPECT_EQ(b, c.coplanarTight);
    ASSERT_EQ(s->IsCoplanar2(c.other.Get(), 2, 1e-9, &b), S_OK);
    EXPECT_EQ(b, c.coplanarLoose);
  }

  // An axis in the plane, and one crossing it.
  ComPtr<IRV_gp_Ax1> inPlane = Holding<IRV_gp_Ax1, gp_Ax1OI>(gp_Ax1(gp_Pnt(3, 4, 0), gp_Dir(1, 1, 0)));
  // Both axes pass through (3, 4, 0), a point of the plane, so the direction alone decides between
  // them.
  ComPtr<IRV_gp_Ax1> crossing = Holding<IRV_gp_Ax1, gp_Ax1OI>(gp_Ax1(gp_Pnt(3, 4, 0), gp_Dir(0, 1, 1)));
  VARIANT_BOOL b = 7;
  ASSERT_EQ(s->IsCoplanar(inPlane.Get(), 1e-9, 1e-9, &b), S_OK);
  EXPECT_EQ(b, VARIANT_TRUE);
  ASSERT_EQ(s->IsCoplanar(crossing.Get(), 1e-9, 1e-9, &b), S_OK);
  EXPECT_EQ(b, VARIANT_FALSE);
}

TEST(gp_Ax2OI_Mirror, TheOtherArgumentAfterANullOut) {
  ComPtr<IRV_gp_Ax2> s = HandOutAs<IRV_gp_Ax2>(new gp_Ax2OI);
  const gpv::BadArguments bad;
  VARIANT_BOOL b = 7;
  double angle = 7;
  using Call = std::function<HRESULT(const gpv::BadArgument&, bool withOut)>;
  // The flag selects whether a real out-pointer is passed, so each method can be called with the
  // same bad argument in both ways.
  const std::pair<const char*, Call> slots[] = {
      {"Angle",
       [&](const gpv::BadArgument& a, bool w) { return s->Angle(gpv::As<IRV_gp_Ax2>(a), w ? &angle : nullptr); }},
      {"IsCoplanar", [&](const gpv::BadArgument& a,
                         bool w) { return s->IsCoplanar(gpv::As<IRV_gp_Ax1>(a), 1, 1, w ? &b : nullptr); }},
      {"IsCoplanar2", [&](const gpv::BadArgument& a,
                          bool w) { return s->IsCoplanar2(gpv::As<IRV_gp_Ax2>(a), 1, 1, w ? &b : nullptr); }},
  };
  for (const auto& [name, call] : slots) {
    for (const gpv::BadArgument& arg : bad.All()) {
      SCOPED_TRACE(std::string(name) + " with " + arg.what);
      // A null out-pointer ends the call with S_OK before the other argument is judged, so even a
      // bad argument goes unreported.
      EXPECT_EQ(call(arg, false), S_OK);
      EXPECT_EQ(call(arg, true), arg.answer);
    }
  }
  // A refused call writes nothing, so both variables keep their start value through the whole
  // loop.
  EXPECT_EQ(b, 7);
  EXPECT_EQ(angle, 7);

  const gp_Ax2 before = ValueOf<gp_Ax2OI>(s.Get());
  for (const gpv::BadArgument& arg : bad.All()) {
    SCOPED_TRACE(std::string("SetAxis with ") + arg.what);
    // SetAxis has no out-pointer, so the bad argument is always reported here.
    EXPECT_EQ(s->SetAxis(gpv::As<IRV_gp_Ax1>(arg)), arg.answer);
  }
  EXPECT_TRUE(SameSystem(ValueOf<gp_Ax2OI>(s.Get()), before));
}

TEST(gp_Ax2OI_Mirror, APlanarMirrorKeepsItRightHanded) {
  ComPtr<IRV_gp_Transformation> t = Holding<IRV_gp_Transformation, gp_Ax2OI>(gp_Ax2());
  ComPtr<IRV_gp_Ax2> xy = Holding<IRV_gp_Ax2, gp_Ax2OI>(gp_Ax2());
  ASSERT_EQ(t->Mirror(xy.Get()), S_OK);
  // X and Y lie in the mirror plane and do not change. A plain reflection would send the main
  // direction to (0, 0, -1); gp_Ax2 rebuilds it as X x Y = (0, 0, 1) instead, as it cannot hold a
  // left-handed system.
  const gp_Ax2& held = ValueOf<gp_Ax2OI>(t.Get());
  EXPECT_TRUE(Near(held.XDirection().XYZ(), {1, 0, 0}));
  EXPECT_TRUE(Near(held.YDirection().XYZ(), {0, 1, 0}));
  EXPECT_TRUE(Near(held.Direction().XYZ(), {0, 0, 1}));
}

TEST(gp_Ax2OI_Ax3View, IsANewSystemOnACopy) {
  ComPtr<IRV_gp_Ax2> s = Holding<IRV_gp_Ax2, gp_Ax2OI>(Tilted());
  ComPtr<IRV_gp_Ax3> first = s.As<IRV_gp_Ax3>();
  // The second query is made before anything is changed, so this view holds the original location.
  ComPtr<IRV_gp_Ax3> second = s.As<IRV_gp_Ax3>();
  gp_Ax3OI* a = gp_Ax3OI::GetInverse(first.Get());
  ASSERT_TRUE(a && gp_Ax3OI::GetInverse(second.Get()));
  // Two queries on one system give two separate objects, so a change made through one view is not
  // visible in the other.
  EXPECT_NE(a, gp_Ax3OI::GetInverse(second.Get()));
  EXPECT_TRUE(SameSystem(a->Val().Ax2(), Tilted()));
  EXPECT_TRUE(a->Val().Direct());

  const double p[3] = {7, 8, 9};
  ASSERT_EQ(first->SetLocation(p), S_OK);
  EXPECT_TRUE(SameSystem(ValueOf<gp_Ax2OI>(s.Get()), Tilted()));
  // The opposite direction of independence: the source moves to (7, 8, 9) and the view taken
  // earlier stays at (1, 2, 3).
  ASSERT_EQ(s->SetLocation(p), S_OK);
  EXPECT_TRUE(Near(gp_Ax3OI::GetInverse(second.Get())->Val().Location().XYZ(), {1, 2, 3}));
}
