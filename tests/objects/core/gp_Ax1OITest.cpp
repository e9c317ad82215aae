// The axis value wrapper's own mirror, IRV_gp_Ax1. The parts it shares with the other placements
// are tested in GpValuesTest.cpp, its QueryInterface order and counting in the protocol table.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>

#include "objects/core/gp_Ax1OI.h"
#include "tests/objects/core/GpValues.h"

namespace {

using gpv::Holding;
using gpv::Near;
using gpv::ValueOf;
using gpv::XYZ;
using QV::gp_Ax1OI;

// Wraps a fresh gp_Ax1 in a wrapper object, because the comparison slots take the other axis as an
// interface pointer and not as a value. gp_Dir normalises what it is given, so callers may pass a
// direction of any length but zero.
ComPtr<IRV_gp_Ax1> Axis(const gp_Pnt& p, const gp_Dir& d) { return Holding<IRV_gp_Ax1, gp_Ax1OI>(gp_Ax1(p, d)); }

}  // namespace

// The steps share one object and build on each other: the last block expects the location and the
// reversed direction that the earlier calls left behind.
TEST(gp_Ax1OI_Mirror, TheDefaultAxisAndItsSetters) {
  ComPtr<IRV_gp_Ax1> a = HandOutAs<IRV_gp_Ax1>(new gp_Ax1OI);
  WXVect v{};
  ASSERT_EQ(a->Location(&v), S_OK);
  EXPECT_TRUE(Near(XYZ(v), {0, 0, 0}));
  ASSERT_EQ(a->Direction(&v), S_OK);
  EXPECT_TRUE(Near(XYZ(v), {0, 0, 1}));

  // The direction has length 5, so storing it normalised gives (3/5, 0, 4/5), the (0.6, 0, 0.8)
  // expected below.
  const double p[3] = {1, 2, 3}, d[3] = {3, 0, 4};
  EXPECT_EQ(a->SetLocation(p), S_OK);
  EXPECT_EQ(a->SetDirection(d), S_OK);  // normalised
  EXPECT_EQ(a->Direction(&v), S_OK);
  EXPECT_TRUE(Near(XYZ(v), {0.6, 0, 0.8}));
  EXPECT_EQ(a->Reverse(), S_OK);
  const gp_Ax1& held = ValueOf<gp_Ax1OI>(a.Get());
  EXPECT_TRUE(Near(held.Location().XYZ(), {1, 2, 3}));
  EXPECT_TRUE(Near(held.Direction().XYZ(), {-0.6, 0, -0.8}));

  // Null pointers change nothing; a zero direction raises OCCT's error before anything changes.
  const double zero[3] = {0, 0, 0};
  EXPECT_EQ(a->SetLocation(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(a->SetDirection(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(a->Location(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(a->Direction(nullptr), DISP_E_PARAMNOTOPTIONAL);
  // The pointer is valid here, so the call gets past the null check. The failure comes out as a
  // C++ exception, not as an HRESULT.
  EXPECT_THROW(a->SetDirection(zero), Standard_ConstructionError);
  EXPECT_TRUE(Near(held.Location().XYZ(), {1, 2, 3}));
  EXPECT_TRUE(Near(held.Direction().XYZ(), {-0.6, 0, -0.8}));
}

TEST(gp_Ax1OI_Mirror, ComparesWithAnotherAxis) {
  ComPtr<IRV_gp_Ax1> z = Axis(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  struct Case {
    const char* name;
    gp_Ax1 other;
    // Expected answers use COM booleans: -1 is VARIANT_TRUE and 0 is VARIANT_FALSE.
    VARIANT_BOOL coaxial, normal, opposite, parallel;
    double angle;
  };
  // Each row is compared with the Z axis through the origin. Coaxial needs the same line and the
  // same sense, so the reversed axis fails it although it lies on that line. Parallel accepts both
  // senses, so that row is parallel and opposite at once.
  const Case cases[] = {
      {"further along the same line", {gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1)}, -1, 0, 0, -1, 0},
      {"beside it", {gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1)}, 0, 0, 0, -1, 0},
      {"reversed", {gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1)}, 0, 0, -1, -1, M_PI},
      {"across", {gp_Pnt(2, 0, 0), gp_Dir(1, 0, 0)}, 0, -1, 0, 0, M_PI / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<IRV_gp_Ax1> other = Holding<IRV_gp_Ax1, gp_Ax1OI>(c.other);
    // 7 is neither COM boolean, so a first call that wrote nothing would fail its comparison.
    VARIANT_BOOL b = 7;
    EXPECT_EQ(z->IsCoaxial(other.Get(), 1e-9, 1e-9, &b), S_OK);
    EXPECT_EQ(b, c.coaxial);
    EXPECT_EQ(z->IsNormal(other.Get(), 1e-9, &b), S_OK);
    EXPECT_EQ(b, c.normal);
    EXPECT_EQ(z->IsOpposite(other.Get(), 1e-9, &b), S_OK);
    EXPECT_EQ(b, c.opposite);
    EXPECT_EQ(z->IsParallel(other.Get(), 1e-9, &b), S_OK);
    EXPECT_EQ(b, c.parallel);
    double angle = -1;
    EXPECT_EQ(z->Angle(other.Get(), &angle), S_OK);
    EXPECT_NEAR(angle, c.angle, 1e-12);
  }

  // IsCoaxial takes the angular tolerance first, then the linear one.
  ComPtr<IRV_gp_Ax1> beside = Axis(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1));
  VARIANT_BOOL b = 7;
  // The axes lie 1 apart with equal directions. A linear tolerance of 2 accepts that and 1e-9 does
  // not, so swapping the two parameters would turn both answers round.
  EXPECT_EQ(z->IsCoaxial(beside.Get(), 1e-9, 2, &b), S_OK);
  EXPECT_EQ(b, VARIANT_TRUE);
  EXPECT_EQ(z->IsCoaxial(beside.Get(), 2, 1e-9, &b), S_OK);
  EXPECT_EQ(b, VARIANT_FALSE);
}

// Each slot meets each bad argument twice. Without an out pointer the answer is S_OK however bad
// the argument is; with one, the argument's own error comes back.
TEST(gp_Ax1OI_Mirror, ComparisonsLookAtANullOutFirst) {
  ComPtr<IRV_gp_Ax1> z = Axis(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const gpv::BadArguments bad;
  using Call = std::function<HRESULT(IRV_gp_Ax1 * other, bool withOut)>;
  VARIANT_BOOL b = 7;
  double angle = 7;
  // The lambdas give the five slots one signature, hiding that Angle writes a double and the
  // others a VARIANT_BOOL.
  const std::pair<const char*, Call> slots[] = {
      {"IsCoaxial", [&](IRV_gp_Ax1* o, bool w) { return z->IsCoaxial(o, 1, 1, w ? &b : nullptr); }},
      {"IsNormal", [&](IRV_gp_Ax1* o, bool w) { return z->IsNormal(o, 1, w ? &b : nullptr); }},
      {"IsOpposite", [&](IRV_gp_Ax1* o, bool w) { return z->IsOpposite(o, 1, w ? &b : nullptr); }},
      {"IsParallel", [&](IRV_gp_Ax1* o, bool w) { return z->IsParallel(o, 1, w ? &b : nullptr); }},
      {"Angle", [&](IRV_gp_Ax1* o, bool w) { return z->Angle(o, w ? &angle : nullptr); }},
  };
  for (const auto& [name, call] : slots) {
    for (const gpv::BadArgument& arg : bad.All()) {
      SCOPED_TRACE(std::string(name) + " with " + arg.what);
      EXPECT_EQ(call(gpv::As<IRV_gp_Ax1>(arg), false), S_OK);
      EXPECT_EQ(call(gpv::As<IRV_gp_Ax1>(arg), true), arg.answer);
    }
  }
  // Both outs started at 7 and were offered to every failing call, so 7 here shows that none of
  // them wrote a result.
  EXPECT_EQ(b, 7);
  EXPECT_EQ(angle, 7);
}
