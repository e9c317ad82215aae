// The 2D coordinate system value wrapper: its constructions (right- and left-handed), setters,
// the axes it hands out as new objects, and its readers. The shared transformation slots are
// checked in Gp2dTransformationPartTest.cpp, the protocol in the protocol table.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>

#include "objects/core/gp_Ax22dOI.h"
#include "objects/core/gp_Ax2dOI.h"
#include "objects/core/gp_Circ2dOI.h"
#include "tests/objects/core/GpValues.h"
#include "tests/support/GpValueObjects.h"
#include "tests/support/SlotProbe.h"

namespace {

using QV::gp_Ax22dOI;
using QV::gp_Ax2dOI;

// Returns a reference into the wrapper, not a copy, so it shows the current state and must not
// outlive the object. The pointer has to belong to a gp_Ax22dOI.
const gp_Ax22d& ValueOf(IUnknown* p) { return ObjectBehind<gp_Ax22dOI, IRV_gp_Ax22d>(p)->Val(); }

// The sign of the 2D cross product gives the handedness: X (1, 0) with Y (0, 1) gives 1,
// right-handed, while Y (0, -1) gives -1, left-handed.
bool IsRightHanded(const gp_Ax22d& a) { return a.XDirection().Crossed(a.YDirection()) > 0; }

// The tolerance is a distance for the location and an angle in radians for the directions. The
// checks are EXPECTs, so one failure still lets the other parts be reported.
void ExpectSystem(const gp_Ax22d& a, gp_Pnt2d loc, gp_Dir2d x, gp_Dir2d y) {
  EXPECT_TRUE(a.Location().IsEqual(loc, 1e-15)) << a.Location().X() << ", " << a.Location().Y();
  EXPECT_TRUE(a.XDirection().IsEqual(x, 1e-15)) << a.XDirection().X() << ", " << a.XDirection().Y();
  EXPECT_TRUE(a.YDirection().IsEqual(y, 1e-15)) << a.YDirection().X() << ", " << a.YDirection().Y();
}

}  // namespace

// One object goes through all the constructions, so each Init must replace the location and both
// axes left by the one before. CallSlot picks the method by its vtable index, which ties the test
// to the interface's order; IUnknown takes 0 to 2, so the first own slot is 3.
TEST(gp_Ax22dOI_Value, IsBuiltRightOrLeftHandedAsEachInitSays) {
  ComPtr<IRV_gp_Ax22d> s = HandOutAs<IRV_gp_Ax22d>(new gp_Ax22dOI);
  ExpectSystem(ValueOf(s.Get()), gp_Pnt2d(0, 0), gp_Dir2d(1, 0), gp_Dir2d(0, 1));

  const double p[2] = {1, 2};
  const double x[2] = {2, 0};
  const double downRight[2] = {1, -1};                              // not normal to X; only its side counts
  // X (2, 0) is normalised to (1, 0). Its cross product with (1, -1) is negative, so Y becomes the
  // normal on that side, (0, -1).
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 4, p, x, downRight), S_OK);  // Init2
  ExpectSystem(ValueOf(s.Get()), gp_Pnt2d(1, 2), gp_Dir2d(1, 0), gp_Dir2d(0, -1));

  const double up[2] = {0, 3};
  // With X (0, 1), direct turns X a quarter counter-clockwise to get Y (-1, 0); indirect turns it
  // clockwise and gives (1, 0).
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 5, p, up, VARIANT_BOOL(1)), S_OK);  // Init3, direct
  ExpectSystem(ValueOf(s.Get()), gp_Pnt2d(1, 2), gp_Dir2d(0, 1), gp_Dir2d(-1, 0));
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 5, p, up, VARIANT_BOOL(0)), S_OK);  // Init3, indirect
  ExpectSystem(ValueOf(s.Get()), gp_Pnt2d(1, 2), gp_Dir2d(0, 1), gp_Dir2d(1, 0));
  // -1 is VARIANT_TRUE, what COM callers normally pass for true, so a test for exactly 1 would
  // build the wrong hand.
  ASSERT_EQ(s->Init3(p, up, VARIANT_BOOL(-1)), S_OK);  // any non-zero sense is direct
  EXPECT_TRUE(IsRightHanded(ValueOf(s.Get())));

  ComPtr<IRV_gp_Ax2d> axis = gpv::Holding<IRV_gp_Ax2d, gp_Ax2dOI>(gp_Ax2d(gp_Pnt2d(-1, 0), gp_Dir2d(-1, 0)));
  // The axis supplies both location and X. Turning X (-1, 0) clockwise gives Y (0, 1), which makes
  // the system left-handed.
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 6, axis.Get(), VARIANT_BOOL(0)), S_OK);  // Init4
  ExpectSystem(ValueOf(s.Get()), gp_Pnt2d(-1, 0), gp_Dir2d(-1, 0), gp_Dir2d(0, 1));
  EXPECT_FALSE(IsRightHanded(ValueOf(s.Get())));

  // The system is left-handed and away from the origin at this point, so the reset has to restore
  // the handedness as well as the position.
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 3), S_OK);  // Init
  ExpectSystem(ValueOf(s.Get()), gp_Pnt2d(0, 0), gp_Dir2d(1, 0), gp_Dir2d(0, 1));
}

// Setting one axis recomputes the other from the current handedness, so every expected pair before
// SetAxis has a negative cross product. The calls build on each other, and their order matters.
TEST(gp_Ax22dOI_Value, SettersKeepTheHandedness) {
  // A left-handed system: X (1, 0), Y (0, -1).
  ComPtr<IRV_gp_Ax22d> s =
      gpv::Holding<IRV_gp_Ax22d, gp_Ax22dOI>(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), Standard_False));
  ComPtr<IRV_gp_Ax2d> up = gpv::Holding<IRV_gp_Ax2d, gp_Ax2dOI>(gp_Ax2d(gp_Pnt2d(3, 3), gp_Dir2d(0, 1)));

  // The location moves to the axis's own, (3, 3), and Y follows X clockwise: X (0, 1) gives Y (1,
  // 0).
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 8, up.Get()), S_OK);  // SetXAxis
  ExpectSystem(ValueOf(s.Get()), gp_Pnt2d(3, 3), gp_Dir2d(0, 1), gp_Dir2d(1, 0));
  // Now Y is the given direction and X is derived. For Y (0, 1) a left-handed system needs X (-1,
  // 0), where a right-handed one would have (1, 0).
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 9, up.Get()), S_OK);  // SetYAxis
  ExpectSystem(ValueOf(s.Get()), gp_Pnt2d(3, 3), gp_Dir2d(-1, 0), gp_Dir2d(0, 1));

  const double p[2] = {5, -5};
  const double d[2] = {0, -2};
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 10, p), S_OK);  // SetLocation
  // (0, -2) is normalised to (0, -1) and Y turns with it to (-1, 0). The location stays at the (5,
  // -5) set just before.
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 11, d), S_OK);  // SetXDirection
  ExpectSystem(ValueOf(s.Get()), gp_Pnt2d(5, -5), gp_Dir2d(0, -1), gp_Dir2d(-1, 0));
  // The same vector given as Y yields X (1, 0), so the two direction setters cannot be mistaken
  // for each other.
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 12, d), S_OK);  // SetYDirection
  ExpectSystem(ValueOf(s.Get()), gp_Pnt2d(5, -5), gp_Dir2d(1, 0), gp_Dir2d(0, -1));
  EXPECT_FALSE(IsRightHanded(ValueOf(s.Get())));

  // SetAxis takes the other system whole.
  ComPtr<IRV_gp_Ax22d> other =
      gpv::Holding<IRV_gp_Ax22d, gp_Ax22dOI>(gp_Ax22d(gp_Pnt2d(1, 1), gp_Dir2d(0, 1), Standard_True));
  // The incoming system is right-handed, so this setter, unlike the ones above, changes the
  // handedness.
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 7, other.Get()), S_OK);
  ExpectSystem(ValueOf(s.Get()), gp_Pnt2d(1, 1), gp_Dir2d(0, 1), gp_Dir2d(-1, 0));
}

TEST(gp_Ax22dOI_Value, NullPairsAndAxesForeignAxesAndZeroDirectionsChangeNothing) {
  // The start value differs from the default in location, axes and handedness, so a call that
  // reset the object before failing would be noticed.
  const gp_Ax22d start(gp_Pnt2d(1, 2), gp_Dir2d(0, 1), Standard_False);
  ComPtr<IRV_gp_Ax22d> s = gpv::Holding<IRV_gp_Ax22d, gp_Ax22dOI>(start);
  // A circle object is one of the module's, but neither an axis nor a coordinate system.
  ComPtr<IRV_gp_Circ2d> circle = HandOutAs<IRV_gp_Circ2d>(new QV::gp_Circ2dOI);
  // The casts only get the circle past the C++ type check; the pointer still leads to the circle's
  // interface. The wrapper has to find out by itself that the object is of another kind, and
  // answers E_UNEXPECTED, unlike the answer for null.
  auto* notAnAxis = reinterpret_cast<IRV_gp_Ax2d*>(circle.Get());
  auto* notASystem = reinterpret_cast<IRV_gp_Ax22d*>(circle.Get());
  // p serves both as a point and as a direction. It is non-zero, so in the cases with a null the
  // missing argument is the only thing wrong.
  const double p[2] = {1, 1};
  const double zero[2] = {0, 0};
  struct Case {
    const char* what;
    std::function<HRESULT()> call;
    HRESULT answer;
  };
  const Case cases[] = {
      {"Init2 without a point", [&] { return s->Init2(nullptr, p, p); }, DISP_E_PARAMNOTOPTIONAL},
      {"Init2 without Y", [&] { return s->Init2(p, p, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Init3 without a direction", [&] { return s->Init3(p, nullptr, 1); }, DISP_E_PARAMNOTOPTIONAL},
      {"Init4 without an axis", [&] { return s->Init4(nullptr, 1); }, DISP_E_PARAMNOTOPTIONAL},
      {"Init4 with a circle", [&] { return s->Init4(notAnAxis, 1); }, E_UNEXPECTED},
      {"SetAxis without a system", [&] { return s->SetAxis(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetAxis with a circle", [&] { return s->SetAxis(notASystem); }, E_UNEXPECTED},
      {"SetXAxis with a circle", [&] { return s->SetXAxis(notAnAxis); }, E_UNEXPECTED},
      {"SetYAxis without an axis", [&] { return s->SetYAxis(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetLocation without a point", [&] { return s->SetLocation(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetXDirection without a direction", [&] { return s->SetXDirection(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetYDirection without a direction", [&] { return s->SetYDirection(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.call(), c.answer);
    ExpectSystem(ValueOf(s.Get()), start.Location(), start.XDirection(), start.YDirection());
  }
  EXPECT_THROW(s->SetXDirection(zero), Standard_ConstructionError);
  // The point (1, 1) is valid and differs from the start, so the check below also shows that the
  // location was not taken over before the direction failed.
  EXPECT_THROW(s->Init3(p, zero, 1), Standard_ConstructionError);
  ExpectSystem(ValueOf(s.Get()), start.Location(), start.XDirection(), start.YDirection());
}

TEST(gp_Ax22dOI_Axes, AreHandedOutAsNewAxisObjectsAndReadAsPairs) {
  ComPtr<IRV_gp_Ax22d> s =
      gpv::Holding<IRV_gp_Ax22d, gp_Ax22dOI>(gp_Ax22d(gp_Pnt2d(1, 2), gp_Dir2d(0, 1), Standard_False));
  // Taken once the system exists, so the comparison after the loop is about the axis objects
  // handed out in between.
  const int64_t live = QV::RefObj::LiveCount();
  struct Case {
    size_t slot;
    gp_Dir2d direction;
  };
  // The system is left-handed with X (0, 1), which makes its Y axis (1, 0).
  for (const Case& c : {Case{13, gp_Dir2d(0, 1)}, Case{14, gp_Dir2d(1, 0)}}) {  // XAxis, YAxis
    SCOPED_TRACE(c.slot);
    IUnknown* got = nullptr;
    ASSERT_EQ(CallSlot<HRESULT>(s.Get(), c.slot, &got), S_OK);
    gp_Ax2dOI* axis = ObjectBehind<gp_Ax2dOI, IRV_gp_Ax2d>(got);
    ASSERT_NE(axis, nullptr);
    // The single reference belongs to the caller, and the Release below gives it back.
    EXPECT_EQ(axis->GetRefCount(), 1);
    // The out parameter is typed IUnknown, so this checks that the pointer stored there is the
    // axis interface itself. The queried reference is temporary and is dropped at the end of the
    // statement.
    EXPECT_EQ(got, QueryAs<IRV_gp_Ax2d>(got).Get()) << "handed out as the axis mirror";
    EXPECT_TRUE(axis->Val().Location().IsEqual(gp_Pnt2d(1, 2), 0.0));
    EXPECT_TRUE(axis->Val().Direction().IsEqual(c.direction, 0.0));
    axis->Val().Reverse();  // a copy: the system does not follow
    EXPECT_TRUE(ValueOf(s.Get()).XDirection().IsEqual(gp_Dir2d(0, 1), 0.0));
    got->Release();
    // A null out is accepted. An axis created for it and not released would show in the live count
    // after the loop.
    EXPECT_EQ(CallSlot<HRESULT>(s.Get(), c.slot, static_cast<IUnknown**>(nullptr)), S_OK);
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  // 7 is not among the expected coordinates, so a member left unwritten would fail its comparison.
  QV2D loc{7, 7}, x{7, 7}, y{7, 7};
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 15, &loc), S_OK);  // Location
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 16, &x), S_OK);    // XDirection
  ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 17, &y), S_OK);    // YDirection
  EXPECT_EQ(loc.x, 1.0);
  EXPECT_EQ(loc.y, 2.0);
  EXPECT_EQ(x.x, 0.0);
  EXPECT_EQ(x.y, 1.0);
  EXPECT_EQ(y.x, 1.0);
  EXPECT_EQ(y.y, 0.0);
  // These readers answer S_OK to a null out, while the setters of the same object reject a null
  // pair with DISP_E_PARAMNOTOPTIONAL.
  EXPECT_EQ(s->Location(nullptr), S_OK);
  EXPECT_EQ(s->XDirection(nullptr), S_OK);
  EXPECT_EQ(s->YDirection(nullptr), S_OK);
}
