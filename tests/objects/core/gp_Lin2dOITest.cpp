// The 2D line value wrapper: its constructions, the measures against points and other lines, and
// the lines and axes it hands out as new objects. The shared transformation slots are checked in
// Gp2dTransformationPartTest.cpp, the protocol in the protocol table.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>

#include "objects/core/gp_Ax2dOI.h"
#include "objects/core/gp_Circ2dOI.h"
#include "objects/core/gp_Lin2dOI.h"
#include "tests/objects/core/GpValues.h"
#include "tests/support/GpValueObjects.h"
#include "tests/support/SlotProbe.h"

namespace {

using QV::gp_Ax2dOI;
using QV::gp_Lin2dOI;

// gp_Dir2d normalises what it is given, so a direction of (0, 3) is held as (0, 1) and the
// expected lines below can be written with any length. A zero vector would raise before an object
// exists.
ComPtr<IRV_gp_Lin2d> Line(double px, double py, double dx, double dy) {
  return gpv::Holding<IRV_gp_Lin2d, gp_Lin2dOI>(gp_Lin2d(gp_Pnt2d(px, py), gp_Dir2d(dx, dy)));
}

// The result refers into the live object, not to a copy. It shows the state at the moment it is
// read and must not be used once the object has been released.
const gp_Lin2d& ValueOf(IUnknown* p) { return ObjectBehind<gp_Lin2dOI, IRV_gp_Lin2d>(p)->Val(); }

// Location and direction are compared separately, which is stricter than asking whether two lines
// coincide. The same line started from another point, or run the other way, fails here.
void ExpectLine(const gp_Lin2d& l, gp_Pnt2d loc, gp_Dir2d dir) {
  EXPECT_TRUE(l.Location().IsEqual(loc, 1e-15)) << l.Location().X() << ", " << l.Location().Y();
  EXPECT_TRUE(l.Direction().IsEqual(dir, 1e-15)) << l.Direction().X() << ", " << l.Direction().Y();
}

}  // namespace

TEST(gp_Lin2dOI_Value, IsBuiltFromAnAxisAPointAndDirectionOrAnEquation) {
  ComPtr<IRV_gp_Lin2d> l = HandOutAs<IRV_gp_Lin2d>(new gp_Lin2dOI);
  ExpectLine(ValueOf(l.Get()), gp_Pnt2d(0, 0), gp_Dir2d(1, 0));

  ComPtr<IRV_gp_Ax2d> axis = gpv::Holding<IRV_gp_Ax2d, gp_Ax2dOI>(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(0, 1)));
  // Calls go by slot number to pin the order of the interface's methods. The first three slots
  // belong to IUnknown, so the line's own methods start at 3. Moving a method would break these
  // calls while a call by name would still compile.
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 4, axis.Get()), S_OK);  // Init2
  ExpectLine(ValueOf(l.Get()), gp_Pnt2d(1, 1), gp_Dir2d(0, 1));

  const double p[2] = {2, 3};
  const double v[2] = {-5, 0};
  // The direction (-5, 0) has length 5 and must come back as (-1, 0), so this also checks that the
  // raw array is normalised on the way in.
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 5, p, v), S_OK);  // Init3
  ExpectLine(ValueOf(l.Get()), gp_Pnt2d(2, 3), gp_Dir2d(-1, 0));

  // 2 y - 4 = 0: the line y = 2; Coefficients gives the normalised equation.
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 6, 0.0, 2.0, -4.0), S_OK);  // Init4
  // The sevens are values that no correct answer gives, so an out that was never written shows up.
  double a = 7, b = 7, c = 7;
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 12, &a, &b, &c), S_OK);  // Coefficients
  EXPECT_NEAR(a, 0.0, 1e-15);
  // A normalised equation may carry either sign, so b may be 1 or -1. The quotient c / b is the
  // same for both: -4 / 2 = -2, which is the line y = 2.
  EXPECT_NEAR(std::fabs(b), 1.0, 1e-15);
  EXPECT_NEAR(c / b, -2.0, 1e-15);
  // With both A and B zero there is no normal to build a direction from. OCCT's exception passes
  // through the wrapper and is not turned into an HRESULT.
  EXPECT_THROW(l->Init4(0.0, 0.0, 1.0), Standard_ConstructionError) << "no line without a normal";
  EXPECT_NEAR(ValueOf(l.Get()).Distance(gp_Pnt2d(5, 0)), 2.0, 1e-15) << "unchanged by the refused equation";

  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 3), S_OK);  // Init
  ExpectLine(ValueOf(l.Get()), gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
}

TEST(gp_Lin2dOI_Value, SettersAndReaders) {
  ComPtr<IRV_gp_Lin2d> l = Line(0, 0, 1, 0);
  const double p[2] = {4, -4};
  const double v[2] = {0, 3};
  // The two setters are independent: the direction is set first and has to survive the change of
  // location that follows.
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 9, v), S_OK);   // SetDirection
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 10, p), S_OK);  // SetLocation
  ExpectLine(ValueOf(l.Get()), gp_Pnt2d(4, -4), gp_Dir2d(0, 1));
  QV2D dir{7, 7}, loc{7, 7};
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 13, &dir), S_OK);  // Direction
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 14, &loc), S_OK);  // Location
  EXPECT_EQ(dir.x, 0.0);
  EXPECT_EQ(dir.y, 1.0);
  EXPECT_EQ(loc.x, 4.0);
  EXPECT_EQ(loc.y, -4.0);
  // These two getters accept a missing out and answer S_OK, whereas Coefficients refuses one.
  EXPECT_EQ(l->Direction(nullptr), S_OK);
  EXPECT_EQ(l->Location(nullptr), S_OK);

  ComPtr<IRV_gp_Ax2d> axis = gpv::Holding<IRV_gp_Ax2d, gp_Ax2dOI>(gp_Ax2d(gp_Pnt2d(-1, 0), gp_Dir2d(1, 1)));
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 11, axis.Get()), S_OK);  // SetPosition
  ExpectLine(ValueOf(l.Get()), gp_Pnt2d(-1, 0), gp_Dir2d(1, 1));

  // Reversing flips the direction and leaves the location where it was.
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 7), S_OK);  // Reverse
  ExpectLine(ValueOf(l.Get()), gp_Pnt2d(-1, 0), gp_Dir2d(-1, -1));
}

TEST(gp_Lin2dOI_Measure, AgainstPointsAndLines) {
  ComPtr<IRV_gp_Lin2d> l = Line(0, 1, 1, 0);  // y = 1
  const double on[2] = {7, 1};
  const double off[2] = {2, 4};  // 3 above
  VARIANT_BOOL contains = 7;
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 17, on, 1e-9, &contains), S_OK);  // Contains
  EXPECT_EQ(contains, 1);
  ASSERT_EQ(l->Contains(off, 1e-9, &contains), S_OK);
  EXPECT_EQ(contains, 0);
  // The point lies 3 away from the line, so it is outside a tolerance of 1e-9 but inside one of
  // 3.5.
  ASSERT_EQ(l->Contains(off, 3.5, &contains), S_OK);
  EXPECT_EQ(contains, 1);

  double d = 0;
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 18, off, &d), S_OK);  // Distance
  EXPECT_NEAR(d, 3.0, 1e-15);
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 20, off, &d), S_OK);  // SquareDistance
  EXPECT_NEAR(d, 9.0, 1e-14);

  struct Case {
    const char* what;
    ComPtr<IRV_gp_Lin2d> other;
    double angle, distance;
  };
  // The parallel line runs along y = -2, which is 1 - (-2) = 3 away from y = 1. It points the
  // other way, so its angle is pi and not 0. Lines that cross have distance 0 wherever their
  // locations are.
  const Case cases[] = {
      {"parallel, 3 apart", Line(5, -2, -1, 0), M_PI, 3.0},
      {"crossing at 45 degrees", Line(0, 0, 1, 1), M_PI / 4, 0.0},
      {"normal", Line(0, 0, 0, -1), -M_PI / 2, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 16, c.other.Get(), &d), S_OK);  // Angle
    // Magnitudes are compared because the sign of a 2D angle depends on the sense of turning. The
    // entry -pi / 2 therefore passes for either sign.
    EXPECT_NEAR(std::fabs(d), std::fabs(c.angle), 1e-12);
    ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 19, c.other.Get(), &d), S_OK);  // Distance2
    EXPECT_NEAR(d, c.distance, 1e-14);
    ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 21, c.other.Get(), &d), S_OK);  // SquareDistance2
    EXPECT_NEAR(d, c.distance * c.distance, 1e-13);
  }
}

TEST(gp_Lin2dOI_Measure, NullsAndForeignLinesAreRefused) {
  ComPtr<IRV_gp_Lin2d> l = Line(0, 1, 1, 0);
  ComPtr<IRV_gp_Lin2d> other = Line(0, 0, 1, 0);
  // An axis object is one of the module's, but not a line.
  ComPtr<IRV_gp_Ax2d> axis = HandOutAs<IRV_gp_Ax2d>(new gp_Ax2dOI);
  // The cast changes the static type and nothing else, so the wrapper has to find out at run time
  // that the object is of another kind.
  auto* notALine = reinterpret_cast<IRV_gp_Lin2d*>(axis.Get());
  ComPtr<IRV_gp_Circ2d> circle = HandOutAs<IRV_gp_Circ2d>(new QV::gp_Circ2dOI);
  auto* notAnAxis = reinterpret_cast<IRV_gp_Ax2d*>(circle.Get());
  const double p[2] = {1, 1};
  double d = 7;
  VARIANT_BOOL b = 7;
  struct Case {
    const char* what;
    std::function<HRESULT()> call;
    HRESULT answer;
  };
  // Two answers are kept apart: a null pointer gives DISP_E_PARAMNOTOPTIONAL, and an object of the
  // wrong kind gives E_UNEXPECTED.
  const Case cases[] = {
      {"Angle of no line", [&] { return l->Angle(nullptr, &d); }, DISP_E_PARAMNOTOPTIONAL},
      {"Angle of an axis", [&] { return l->Angle(notALine, &d); }, E_UNEXPECTED},
      {"Angle into nothing", [&] { return l->Angle(other.Get(), nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Distance2 of an axis", [&] { return l->Distance2(notALine, &d); }, E_UNEXPECTED},
      {"SquareDistance2 of no line", [&] { return l->SquareDistance2(nullptr, &d); }, DISP_E_PARAMNOTOPTIONAL},
      {"Distance of no point", [&] { return l->Distance(nullptr, &d); }, DISP_E_PARAMNOTOPTIONAL},
      {"Distance into nothing", [&] { return l->Distance(p, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SquareDistance into nothing", [&] { return l->SquareDistance(p, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Contains no point", [&] { return l->Contains(nullptr, 1.0, &b); }, DISP_E_PARAMNOTOPTIONAL},
      {"Contains into nothing", [&] { return l->Contains(p, 1.0, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Coefficients with one out missing", [&] { return l->Coefficients(&d, nullptr, &d); }, DISP_E_PARAMNOTOPTIONAL},
      {"Init2 with a circle", [&] { return l->Init2(notAnAxis); }, E_UNEXPECTED},
      {"SetPosition with no axis", [&] { return l->SetPosition(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Init3 without a direction", [&] { return l->Init3(p, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetDirection without a direction", [&] { return l->SetDirection(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetLocation without a point", [&] { return l->SetLocation(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.call(), c.answer);
    // A refused call may not leave partial results. Coefficients has valid first and third outs
    // here, so it must check all three pointers before writing one.
    EXPECT_EQ(d, 7);
    EXPECT_EQ(b, 7);
    ExpectLine(ValueOf(l.Get()), gp_Pnt2d(0, 1), gp_Dir2d(1, 0));
  }
}

TEST(gp_Lin2dOI_NewObjects, ReversedPositionAndNormal) {
  ComPtr<IRV_gp_Lin2d> l = Line(1, 2, 1, 0);
  // The count is taken after the line exists, so the comparison at the end shows that each object
  // made in between has gone again.
  const int64_t live = QV::RefObj::LiveCount();

  IUnknown* got = nullptr;
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 8, &got), S_OK);  // Reversed
  ExpectLine(ObjectBehind<gp_Lin2dOI, IRV_gp_Lin2d>(got)->Val(), gp_Pnt2d(1, 2), gp_Dir2d(-1, 0));
  got->Release();

  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 15, &got), S_OK);  // Position
  gp_Ax2dOI* position = ObjectBehind<gp_Ax2dOI, IRV_gp_Ax2d>(got);
  ASSERT_NE(position, nullptr);
  EXPECT_TRUE(position->Val().IsCoaxial(gp_Ax2d(gp_Pnt2d(1, 2), gp_Dir2d(1, 0)), 0.0, 0.0));
  // Reversing the returned axis would turn the line as well if the two shared their data.
  position->Val().Reverse();
  ExpectLine(ValueOf(l.Get()), gp_Pnt2d(1, 2), gp_Dir2d(1, 0));  // a copy
  got->Release();

  // The normal through (5, 7): the vertical line x = 5.
  const double p[2] = {5, 7};
  ASSERT_EQ(CallSlot<HRESULT>(l.Get(), 22, p, &got), S_OK);  // Normal
  // This reference points into the object behind got, so the checks on it have to come before the
  // Release.
  const gp_Lin2d& normal = ObjectBehind<gp_Lin2dOI, IRV_gp_Lin2d>(got)->Val();
  EXPECT_TRUE(normal.Contains(gp_Pnt2d(5, 7), 1e-15));
  // (5, 2) is the foot of the perpendicular on the line y = 2. Together with (5, 7) it fixes the
  // normal as x = 5.
  EXPECT_TRUE(normal.Contains(gp_Pnt2d(5, 2), 1e-15));
  EXPECT_TRUE(normal.Direction().IsNormal(gp_Dir2d(1, 0), 1e-15));
  got->Release();

  EXPECT_EQ(l->Reversed(nullptr), S_OK);
  EXPECT_EQ(l->Position(nullptr), S_OK);
  EXPECT_EQ(l->Normal(p, nullptr), S_OK);
  // The missing out is looked at before the missing point: with both null the answer is S_OK, and
  // with an out supplied the null point is refused.
  EXPECT_EQ(l->Normal(nullptr, nullptr), S_OK);
  // The pointer still holds the address of the released normal, so it is cleared to let the next
  // check prove that nothing was written.
  got = nullptr;
  EXPECT_EQ(l->Normal(nullptr, &got), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
