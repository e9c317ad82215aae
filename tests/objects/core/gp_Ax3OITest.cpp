// The coordinate system wrapper that may be left-handed: its mirror IRV_gp_Ax3 and its IRV_gp_Ax2
// part, which acts on the held gp_Ax3. The parts it shares with the other placements are tested in
// GpValuesTest.cpp, its QueryInterface order and counting in the protocol table.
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
using gpv::ValueOf;
using gpv::XYZ;
using QV::gp_Ax1OI;
using QV::gp_Ax2OI;
using QV::gp_Ax3OI;

// At (1, 2, 3), main direction (0, 0, -1), X and Y the standard ones.
gp_Ax3 LeftHanded() {
  // The constructor always gives a right-handed system with Y = main x X = (0, 1, 0). Reversing
  // the main direction afterwards leaves X and Y alone and changes the handedness.
  gp_Ax3 a(gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
  a.ZReverse();
  return a;
}

::testing::AssertionResult Directions(const gp_Ax3& a, const gp_XYZ& x, const gp_XYZ& y, const gp_XYZ& z) {
  // The three comparisons are made first and the first failure is returned, in the order X, Y,
  // main direction, so that its message reaches the calling EXPECT_TRUE.
  for (auto r : {Near(a.XDirection().XYZ(), x), Near(a.YDirection().XYZ(), y), Near(a.Direction().XYZ(), z)})
    if (!r) return r;
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(gp_Ax3OI_Mirror, ReverseAxisAndDirect) {
  struct Case {
    int index;
    HRESULT answer;
    gp_XYZ x, y, z;
    VARIANT_BOOL direct;
  };
  // Indices 0, 1 and 2 reverse X, Y and the main direction. Reversing a single direction changes
  // the handedness, so Direct turns to 0. An index outside that range is refused and the system
  // stays as it was.
  const Case cases[] = {
      {0, S_OK, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0},
      {1, S_OK, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}, 0},
      {2, S_OK, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 0},
      {3, DISP_E_PARAMNOTOPTIONAL, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1},
      {-1, DISP_E_PARAMNOTOPTIONAL, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Each case needs a new system, because a second reversal on the same one would restore the
    // handedness.
    ComPtr<IRV_gp_Ax3> s = HandOutAs<IRV_gp_Ax3>(new gp_Ax3OI);
    VARIANT_BOOL direct = 7;
    ASSERT_EQ(s->Direct(&direct), S_OK);
    EXPECT_EQ(direct, 1);  // 1 for true, not -1
    EXPECT_EQ(s->ReverseAxis(c.index), c.answer);
    EXPECT_TRUE(Directions(ValueOf<gp_Ax3OI>(s.Get()), c.x, c.y, c.z));
    ASSERT_EQ(s->Direct(&direct), S_OK);
    EXPECT_EQ(direct, c.direct);
    EXPECT_EQ(s->Direct(nullptr), DISP_E_PARAMNOTOPTIONAL);
  }
}

TEST(gp_Ax3OI_Mirror, Ax2OfALeftHandedSystemIsRightHanded) {
  ComPtr<IRV_gp_Ax3> s = Holding<IRV_gp_Ax3, gp_Ax3OI>(LeftHanded());
  const int64_t live = QV::RefObj::LiveCount();
  // With a null out-pointer the call succeeds without creating an object, as the unchanged count
  // shows.
  EXPECT_EQ(s->Ax2(nullptr), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  IUnknown* raw = nullptr;
  ASSERT_EQ(s->Ax2(&raw), S_OK);
  // The smart pointer takes over the reference received from Ax2. This also frees the raw variable
  // for reuse in the Axis call further down.
  ComPtr<IRV_gp_Ax2> system = ComPtr<IRV_gp_Ax2>::Attach(static_cast<IRV_gp_Ax2*>(raw));
  EXPECT_EQ(QueryAs<IRV_gp_Ax2>(raw).Get(), raw);  // handed out as IRV_gp_Ax2
  gp_Ax2OI* a = gp_Ax2OI::GetInverse(system.Get());
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetRefCount(), 1);
  EXPECT_TRUE(Near(a->Val().Location().XYZ(), {1, 2, 3}));
  // A gp_Ax2 cannot be left-handed, so the conversion keeps the location and X and turns the main
  // direction from (0, 0, -1) to (0, 0, 1).
  EXPECT_TRUE(Near(a->Val().Direction().XYZ(), {0, 0, 1}));
  EXPECT_TRUE(Near(a->Val().XDirection().XYZ(), {1, 0, 0}));
  // The system is a copy.
  const double p[3] = {0, 0, 0};
  system->SetLocation(p);
  EXPECT_TRUE(Near(ValueOf<gp_Ax3OI>(s.Get()).Location().XYZ(), {1, 2, 3}));

  // Axis hands out the held main axis.
  ASSERT_EQ(s->Axis(&raw), S_OK);
  ComPtr<IRV_gp_Ax1> axis = ComPtr<IRV_gp_Ax1>::Attach(static_cast<IRV_gp_Ax1*>(raw));
  // The axis keeps the real main direction (0, 0, -1), while the system from Ax2 has it reversed.
  // Code that needs the true direction of a left-handed system must not take it from there.
  EXPECT_TRUE(Near(ValueOf<gp_Ax1OI>(axis.Get()).Direction().XYZ(), {0, 0, -1}));
  EXPECT_EQ(s->Axis(nullptr), S_OK);
}

TEST(gp_Ax3OI_Mirror, InitFromASystemOrFromTriples) {
  ComPtr<IRV_gp_Ax3> s = HandOutAs<IRV_gp_Ax3>(new gp_Ax3OI);
  // The reference follows the held value, so it shows the result of each Init call without being
  // fetched again.
  const gp_Ax3& held = ValueOf<gp_Ax3OI>(s.Get());

  ComPtr<IRV_gp_Ax2> right = Holding<IRV_gp_Ax2, gp_Ax2OI>(gp_Ax2(gp_Pnt(4, 5, 6), gp_Dir(1, 0, 0)));
  ASSERT_EQ(s->Init(right.Get()), S_OK);
  EXPECT_TRUE(Near(held.Location().XYZ(), {4, 5, 6}));
  EXPECT_TRUE(Near(held.Direction().XYZ(), {1, 0, 0}));
  // A left-handed system given for IRV_gp_Ax2 is read as its right-handed one.
  ComPtr<IRV_gp_Ax2> left = Holding<IRV_gp_Ax2, gp_Ax3OI>(LeftHanded());
  // The handedness is lost on this path: the source has main direction (0, 0, -1), but the value
  // received has (0, 0, 1) and is direct.
  ASSERT_EQ(s->Init(left.Get()), S_OK);
  EXPECT_TRUE(held.Direct());
  EXPECT_TRUE(Directions(held, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));

  const double p[3] = {1, 1, 1}, n[3] = {0, 3, 0}, vx[3] = {0, 0, 1}, zero[3] = {0, 0, 0};
  // The main direction (0, 3, 0) is normalised to (0, 1, 0), and Y follows as main x X = (0, 1, 0)
  // x (0, 0, 1) = (1, 0, 0).
  ASSERT_EQ(s->Init2(p, n, vx), S_OK);
  EXPECT_TRUE(Directions(held, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}));
  // Init3 reads its vector as the main direction, not as X. The X direction is then chosen by
  // OCCT, so only the main direction is checked.
  ASSERT_EQ(s->Init3(p, vx), S_OK);
  EXPECT_TRUE(Near(held.Direction().XYZ(), {0, 0, 1}));

  // This copy keeps the directions left by Init3, including the X that OCCT chose, for comparison
  // after the failing calls.
  const gp_Ax3 before = held;
  const gpv::BadArguments bad;
  for (const gpv::BadArgument& arg : bad.All()) {
    SCOPED_TRACE(arg.what);
    EXPECT_EQ(s->Init(gpv::As<IRV_gp_Ax2>(arg)), arg.answer);
    EXPECT_EQ(s->SetAxis(gpv::As<IRV_gp_Ax1>(arg)), arg.answer);
  }
  // The same vector for the main and X directions leaves no perpendicular part to build X from, so
  // OCCT throws.
  EXPECT_THROW(s->Init2(p, n, n), Standard_ConstructionError);
  EXPECT_THROW(s->Init3(p, zero), Standard_ConstructionError);
  EXPECT_EQ(s->Init2(p, nullptr, vx), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(s->Init3(nullptr, vx), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_TRUE(Directions(held, before.XDirection().XYZ(), before.YDirection().XYZ(), before.Direction().XYZ()));
  // The location (1, 1, 1) was set by the successful Init2 and Init3 calls and must have survived
  // each failure since.
  EXPECT_TRUE(Near(held.Location().XYZ(), {1, 1, 1}));
}

TEST(gp_Ax3OI_Mirror, SettersOfBothMirrorsChangeTheHeldValue) {
  using Set = HRESULT (*)(IUnknown*, const double*);
  using Read = gp_XYZ (*)(const gp_Ax3&);
  // A setter is paired with the reader for the part it should change, so the same steps run
  // through the IRV_gp_Ax3 and the IRV_gp_Ax2 interface.
  struct Setter {
    const char* name;
    Set set;
    Read read;
  };
  // The readers capture nothing and therefore convert to plain function pointers, which is what
  // allows them to be compared with == in the loop.
  const Read location = [](const gp_Ax3& a) { return a.Location().XYZ(); };
  const Read main = [](const gp_Ax3& a) { return a.Direction().XYZ(); };
  const Read x = [](const gp_Ax3& a) { return a.XDirection().XYZ(); };
  const Read y = [](const gp_Ax3& a) { return a.YDirection().XYZ(); };
  const Setter setters[] = {
      {"IRV_gp_Ax3 SetLocation", [](IUnknown* p, const double* v) { return QueryAs<IRV_gp_Ax3>(p)->SetLocation(v); },
       location},
      {"IRV_gp_Ax2 SetLocation", [](IUnknown* p, const double* v) { return QueryAs<IRV_gp_Ax2>(p)->SetLocation(v); },
       location},
      {"IRV_gp_Ax3 SetDirection", [](IUnknown* p, const double* v) { return QueryAs<IRV_gp_Ax3>(p)->SetDirection(v); },
       main},
      {"IRV_gp_Ax2 SetDirection", [](IUnknown* p, const double* v) { return QueryAs<IRV_gp_Ax2>(p)->SetDirection(v); },
       main},
      {"IRV_gp_Ax3 SetXDirection",
       [](IUnknown* p, const double* v) { return QueryAs<IRV_gp_Ax3>(p)->SetXDirection(v); }, x},
      {"IRV_gp_Ax2 SetXDirection",
       [](IUnknown* p, const double* v) { return QueryAs<IRV_gp_Ax2>(p)->SetXDirection(v); }, x},
      {"IRV_gp_Ax3 SetYDirection",
       [](IUnknown* p, const double* v) { return QueryAs<IRV_gp_Ax3>(p)->SetYDirection(v); }, y},
      {"IRV_gp_Ax2 SetYDirection",
       [](IUnknown* p, const double* v) { return QueryAs<IRV_gp_Ax2>(p)->SetYDirection(v); }, y},
  };
  // Each setter of a left-handed value keeps it left-handed: they are the gp_Ax3 members, not
  // those of a gp_Ax2 made of it.
  const double v[3] = {0, 2, 0};
  for (const Setter& setter : setters) {
    SCOPED_TRACE(setter.name);
    // Each setter starts from a new left-handed system, so a handedness lost by one of them cannot
    // hide or cause a failure in the next.
    ComPtr<IUnknown> s = Holding<IUnknown, gp_Ax3OI>(LeftHanded());
    const gp_Ax3& held = ValueOf<gp_Ax3OI>(s.Get());
    EXPECT_EQ(setter.set(s.Get(), nullptr), DISP_E_PARAMNOTOPTIONAL);
    ASSERT_EQ(setter.set(s.Get(), v), S_OK);
    // A location is stored as given, so (0, 2, 0) comes back unchanged; a direction is normalised
    // to (0, 1, 0).
    EXPECT_TRUE(Near(setter.read(held), setter.read == location ? gp_XYZ(0, 2, 0) : gp_XYZ(0, 1, 0)));
    // Staying left-handed decides the sign of the derived direction. With X set to (0, 1, 0) under
    // the main direction (0, 0, -1), Y must become (-1, 0, 0); the right-handed choice would be
    // (1, 0, 0).
    EXPECT_FALSE(held.Direct());
  }

  ComPtr<IRV_gp_Ax3> s = Holding<IRV_gp_Ax3, gp_Ax3OI>(LeftHanded());
  ComPtr<IRV_gp_Ax1> axis = Holding<IRV_gp_Ax1, gp_Ax1OI>(gp_Ax1(gp_Pnt(7, 7, 7), gp_Dir(1, 0, 0)));
  // SetAxis replaces the location and main direction together. The new direction (1, 0, 0) is the
  // current X direction, so X has to move too, and the system must still come out left-handed.
  ASSERT_EQ(s->SetAxis(axis.Get()), S_OK);
  EXPECT_TRUE(Near(ValueOf<gp_Ax3OI>(s.Get()).Location().XYZ(), {7, 7, 7}));
  EXPECT_TRUE(Near(ValueOf<gp_Ax3OI>(s.Get()).Direction().XYZ(), {1, 0, 0}));
  EXPECT_FALSE(ValueOf<gp_Ax3OI>(s.Get()).Direct());
}

TEST(gp_Ax3OI_Mirror, GettersAnswerNullOutsRowByRow) {
  ComPtr<IRV_gp_Ax3> s = Holding<IRV_gp_Ax3, gp_Ax3OI>(LeftHanded());
  // Null handling differs by getter in this interface: Direction and Location succeed, while
  // XDirection and YDirection refuse. The table fixes the answer for each, so making them uniform
  // would fail here.
  const std::tuple<const char*, HRESULT (IRV_gp_Ax3::*)(WXVect*), HRESULT, gp_XYZ> getters[] = {
      {"Direction", &IRV_gp_Ax3::Direction, S_OK, {0, 0, -1}},
      {"Location", &IRV_gp_Ax3::Location, S_OK, {1, 2, 3}},
      {"XDirection", &IRV_gp_Ax3::XDirection, DISP_E_PARAMNOTOPTIONAL, {1, 0, 0}},
      {"YDirection", &IRV_gp_Ax3::YDirection, DISP_E_PARAMNOTOPTIONAL, {0, 1, 0}},
  };
  for (const auto& [name, get, nullAnswer, want] : getters) {
    SCOPED_TRACE(name);
    EXPECT_EQ((s.Get()->*get)(nullptr), nullAnswer);
    WXVect v{};
    ASSERT_EQ((s.Get()->*get)(&v), S_OK);
    EXPECT_TRUE(Near(XYZ(v), want));
  }
  // The IRV_gp_Ax2 part of the same object reads the same gp_Ax3.
  WXVect v{};
  // The IRV_gp_Ax2 getter gives the held (0, 0, -1), not the reversed direction that a converted
  // right-handed system would have. Reading through this interface and converting with Ax2
  // therefore give different results.
  ASSERT_EQ(QueryAs<IRV_gp_Ax2>(s.Get())->Direction(&v), S_OK);
  EXPECT_TRUE(Near(XYZ(v), {0, 0, -1}));
}

TEST(gp_Ax3OI_Mirror, AngleAndCoplanarityRefuseNullPointers) {
  ComPtr<IRV_gp_Ax3> s = HandOutAs<IRV_gp_Ax3>(new gp_Ax3OI);
  // The main direction (0, 1, 1) makes 45 degrees with the default (0, 0, 1), which gives the pi /
  // 4 expected below.
  ComPtr<IRV_gp_Ax3> tilted = Holding<IRV_gp_Ax3, gp_Ax3OI>(gp_Ax3(gp_Pnt(0, 0, 1), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0)));
  // A right-handed system answers IRV_gp_Ax3 with a new gp_Ax3OI on its value.
  ComPtr<IRV_gp_Ax3> above =
      QueryAs<IRV_gp_Ax3>(Holding<IUnknown, gp_Ax2OI>(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1))).Get());
  // The query must have produced an object before it is used as an argument; a null one would only
  // test the refusal.
  ASSERT_TRUE(above);
  double angle = -1;
  ASSERT_EQ(s->Angle(tilted.Get(), &angle), S_OK);
  EXPECT_NEAR(angle, M_PI / 4, 1e-12);
  ASSERT_EQ(s->Angle(above.Get(), &angle), S_OK);
  EXPECT_NEAR(angle, 0, 1e-12);
  VARIANT_BOOL b = 7;
  // The planes are parallel and 1 apart, so a linear tolerance of 1e-9 rejects them and the 2 used
  // next accepts them.
  ASSERT_EQ(s->IsCoplanar(above.Get(), 1e-9, 1e-9, &b), S_OK);
  EXPECT_EQ(b, VARIANT_FALSE);
  ASSERT_EQ(s->IsCoplanar(above.Get(), 2, 1e-9, &b), S_OK);  // the linear tolerance first
  EXPECT_EQ(b, VARIANT_TRUE);
  ComPtr<IRV_gp_Ax1> inPlane = Holding<IRV_gp_Ax1, gp_Ax1OI>(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)));
  // This axis starts at the origin, in the plane like the previous one, so only its direction (0,
  // 1, 1) makes the answer false.
  ComPtr<IRV_gp_Ax1> crossing = Holding<IRV_gp_Ax1, gp_Ax1OI>(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 1)));
  // In this interface IsCoplanar takes another system and IsCoplanar2 an axis, the reverse of
  // IRV_gp_Ax2. Mixing them up would pass the wrong kind of object.
  ASSERT_EQ(s->IsCoplanar2(inPlane.Get(), 1e-9, 1e-9, &b), S_OK);
  EXPECT_EQ(b, VARIANT_TRUE);
  ASSERT_EQ(s->IsCoplanar2(crossing.Get(), 1e-9, 1e-9, &b), S_OK);
  EXPECT_EQ(b, VARIANT_FALSE);

  // A missing out-pointer is an error in this interface, where the corresponding IRV_gp_Ax2
  // methods answer S_OK.
  EXPECT_EQ(s->Angle(tilted.Get(), nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(s->IsCoplanar(tilted.Get(), 1, 1, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(s->IsCoplanar2(inPlane.Get(), 1, 1, nullptr), DISP_E_PARAMNOTOPTIONAL);
  const gpv::BadArguments bad;
  // Both variables still hold results of the calls above, so they are reset to a value that no
  // successful call here writes.
  b = 7;
  angle = 7;
  for (const gpv::BadArgument& arg : bad.All()) {
    SCOPED_TRACE(arg.what);
    EXPECT_EQ(s->Angle(gpv::As<IRV_gp_Ax3>(arg), &angle), arg.answer);
    // With both arguments bad, the answer is that for the null out-pointer whatever the other
    // argument is, which shows that the out-pointer is tested first.
    EXPECT_EQ(s->Angle(gpv::As<IRV_gp_Ax3>(arg), nullptr), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(s->IsCoplanar(gpv::As<IRV_gp_Ax3>(arg), 1, 1, &b), arg.answer);
    EXPECT_EQ(s->IsCoplanar2(gpv::As<IRV_gp_Ax1>(arg), 1, 1, &b), arg.answer);
  }
  EXPECT_EQ(b, 7);
  EXPECT_EQ(angle, 7);
}

TEST(gp_Ax3OI_Mirror, APlanarMirrorMakesItLeftHanded) {
  ComPtr<IRV_gp_Transformation> t = HandOutAs<IRV_gp_Transformation>(new gp_Ax3OI);
  ComPtr<IRV_gp_Ax2> xy = Holding<IRV_gp_Ax2, gp_Ax2OI>(gp_Ax2());
  ASSERT_EQ(t->Mirror(xy.Get()), S_OK);
  // The mirror acts on each direction by itself: X and Y lie in the plane and stay, while the main
  // direction is reflected to (0, 0, -1). A gp_Ax2 would rebuild it as X x Y and stay
  // right-handed.
  EXPECT_TRUE(Directions(ValueOf<gp_Ax3OI>(t.Get()), {1, 0, 0}, {0, 1, 0}, {0, 0, -1}));
  VARIANT_BOOL direct = 7;
  // The query goes from the transformation part to the IRV_gp_Ax3 part of the same object, so
  // Direct sees the mirrored value.
  ASSERT_EQ(QueryAs<IRV_gp_Ax3>(t.Get())->Direct(&direct), S_OK);
  EXPECT_EQ(direct, 0);
}
