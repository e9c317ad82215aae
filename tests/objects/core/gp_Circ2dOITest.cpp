// The 2D circle value wrapper: OCCT's default circle, the constructions and their radius errors,
// the measures, the sense, and the placements it hands out as new objects. The shared
// transformation slots are checked in Gp2dTransformationPartTest.cpp, the protocol in the
// protocol table.
#include <cfloat>
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>

#include "objects/core/gp_Ax22dOI.h"
#include "objects/core/gp_Ax2dOI.h"
#include "objects/core/gp_Circ2dOI.h"
#include "objects/core/gp_Lin2dOI.h"
#include "tests/objects/core/GpValues.h"
#include "tests/support/GpValueObjects.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/SlotProbe.h"

namespace {

using QV::gp_Ax22dOI;
using QV::gp_Ax2dOI;
using QV::gp_Circ2dOI;

// The reference points into the wrapper itself, so it is good only while the object is alive.
// Checks made through it see the held circle directly, independent of the interface's own getters.
const gp_Circ2d& ValueOf(IUnknown* p) { return ObjectBehind<gp_Circ2dOI, IRV_gp_Circ2d>(p)->Val(); }

// The circle of radius 2 about (1, 0) on the standard axes.
ComPtr<IRV_gp_Circ2d> Circle2At10() {
  // No sense is given, so OCCT takes the direct one: X axis (1, 0), Y axis (0, 1). The centre off
  // the origin makes a lost location show up in the measures.
  return gpv::Holding<IRV_gp_Circ2d, gp_Circ2dOI>(gp_Circ2d(gp_Ax2d(gp_Pnt2d(1, 0), gp_Dir2d(1, 0)), 2.0));
}

// Reads the sense through the raw slot. A direct circle answers 1 and not VARIANT_TRUE (-1), so
// callers compare with 1 and 0.
VARIANT_BOOL IsDirect(IRV_gp_Circ2d* c) {
  // 7 is neither answer, so a slot that returns S_OK without writing is noticed.
  VARIANT_BOOL direct = 7;
  // Slots count from the start of the interface's function table, where IUnknown takes 0 to 2. A
  // non-fatal EXPECT is needed here because gtest's ASSERT macros only compile in functions
  // returning void.
  EXPECT_EQ(CallSlot<HRESULT>(c, 25, &direct), S_OK);  // IsDirect
  return direct;
}

}  // namespace

// Reads the fresh object through its slots, then spoils the radius and checks that Init brings the
// default back.
TEST(gp_Circ2dOI_Value, TheDefaultIsOcctsWithTheLargestRadius) {
  ComPtr<IRV_gp_Circ2d> c = HandOutAs<IRV_gp_Circ2d>(new gp_Circ2dOI);
  double r = 0;
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 18, &r), S_OK);  // Radius
  EXPECT_EQ(r, DBL_MAX);
  // Starts away from the expected (0, 0), so the zeros below must have been written by the call.
  QV2D loc{7, 7};
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 17, &loc), S_OK);  // Location
  EXPECT_EQ(loc.x, 0.0);
  EXPECT_EQ(loc.y, 0.0);
  EXPECT_EQ(IsDirect(c.Get()), 1);

  // Without this change the Init below would have nothing to undo and the check after it would
  // prove nothing.
  ASSERT_EQ(c->SetRadius(3.0), S_OK);
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 3), S_OK);  // Init: back to OCCT's default
  ASSERT_EQ(c->Radius(&r), S_OK);
  EXPECT_EQ(r, DBL_MAX);
}

// Runs both constructions on one object, so each must replace what the one before it left, the
// sense included.
TEST(gp_Circ2dOI_Value, ConstructionsTakeTheSenseAndRefuseANegativeRadius) {
  ComPtr<IRV_gp_Circ2d> c = HandOutAs<IRV_gp_Circ2d>(new gp_Circ2dOI);
  // The axis points along +Y, so the two senses give different Y axes: (-1, 0) for a direct
  // circle, (1, 0) for an indirect one.
  ComPtr<IRV_gp_Ax2d> xAxis = gpv::Holding<IRV_gp_Ax2d, gp_Ax2dOI>(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(0, 1)));
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 4, xAxis.Get(), 2.0, VARIANT_BOOL(0)), S_OK);  // Init2, indirect
  EXPECT_EQ(IsDirect(c.Get()), 0);
  // Turning X = (0, 1) clockwise by a quarter gives (1, 0), the proof that the 0 passed as sense
  // reached the circle.
  EXPECT_TRUE(ValueOf(c.Get()).YAxis().Direction().IsEqual(gp_Dir2d(1, 0), 0.0));
  ASSERT_EQ(c->Init2(xAxis.Get(), 2.0, VARIANT_BOOL(1)), S_OK);
  EXPECT_EQ(IsDirect(c.Get()), 1);

  // Here the sense travels inside the system: X = (1, 0) with Y = (0, -1). Init3 therefore has no
  // sense argument, and the circle made direct just above must turn indirect again.
  ComPtr<IRV_gp_Ax22d> system =
      gpv::Holding<IRV_gp_Ax22d, gp_Ax22dOI>(gp_Ax22d(gp_Pnt2d(-3, 0), gp_Dir2d(1, 0), Standard_False));
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 5, system.Get(), 0.5), S_OK);  // Init3
  EXPECT_EQ(ValueOf(c.Get()).Radius(), 0.5);
  EXPECT_TRUE(ValueOf(c.Get()).Location().IsEqual(gp_Pnt2d(-3, 0), 0.0));
  EXPECT_EQ(IsDirect(c.Get()), 0);

  // The OCCT exception passes through the interface call instead of becoming an HRESULT. The texts
  // differ on purpose: both Init forms fail in the gp_Circ2d constructor, SetRadius in its own
  // check.
  EXPECT_EQ(qvtest::RaisedMessage<Standard_ConstructionError>([&] { c->Init2(xAxis.Get(), -1.0, 1); }),
            "gp_Circ2d() - radius should be positive number");
  EXPECT_EQ(qvtest::RaisedMessage<Standard_ConstructionError>([&] { c->Init3(system.Get(), -1.0); }),
            "gp_Circ2d() - radius should be positive number");
  EXPECT_EQ(qvtest::RaisedMessage<Standard_ConstructionError>([&] { c->SetRadius(-1.0); }),
            "gp_Circ2d::SetRadius() - radius should be positive number");
  // 0.5 is what Init3 set before the three refused calls, so neither a failed construction nor a
  // failed setter has touched the held circle.
  EXPECT_EQ(ValueOf(c.Get()).Radius(), 0.5) << "the refused radius changes nothing";
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 10, 0.0), S_OK) << "a zero radius is allowed";  // SetRadius
  EXPECT_EQ(ValueOf(c.Get()).Radius(), 0.0);
}

// The steps build on each other: every setter works on the circle the previous one left, so their
// order matters for the expected axes.
TEST(gp_Circ2dOI_Value, PlacementSetters) {
  ComPtr<IRV_gp_Circ2d> c = Circle2At10();
  const double p[2] = {4, 4};
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 6, p), S_OK);  // SetLocation
  EXPECT_TRUE(ValueOf(c.Get()).Location().IsEqual(gp_Pnt2d(4, 4), 0.0));

  ComPtr<IRV_gp_Ax2d> up = gpv::Holding<IRV_gp_Ax2d, gp_Ax2dOI>(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)));
  // Setting one axis derives the other from the current sense. The circle is direct, so X = (0, 1)
  // gives Y = (-1, 0).
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 7, up.Get()), S_OK);  // SetXAxis
  EXPECT_TRUE(ValueOf(c.Get()).XAxis().Direction().IsEqual(gp_Dir2d(0, 1), 0.0));
  EXPECT_TRUE(ValueOf(c.Get()).YAxis().Direction().IsEqual(gp_Dir2d(-1, 0), 0.0));
  // The same axis now serves as Y. For a direct circle that puts X at (1, 0); an indirect one
  // would have it at (-1, 0).
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 9, up.Get()), S_OK);  // SetYAxis
  EXPECT_TRUE(ValueOf(c.Get()).XAxis().Direction().IsEqual(gp_Dir2d(1, 0), 0.0));
  EXPECT_EQ(IsDirect(c.Get()), 1);

  // An indirect system makes the circle indirect.
  ComPtr<IRV_gp_Ax22d> indirect =
      gpv::Holding<IRV_gp_Ax22d, gp_Ax22dOI>(gp_Ax22d(gp_Pnt2d(1, 0), gp_Dir2d(1, 0), Standard_False));
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 8, indirect.Get()), S_OK);  // SetAxis
  EXPECT_EQ(IsDirect(c.Get()), 0);
  // The radius is still the one from Circle2At10: none of the placement setters may alter it.
  EXPECT_EQ(ValueOf(c.Get()).Radius(), 2.0);

  // Reversing turns the indirect circle left by SetAxis back into a direct one.
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 23), S_OK);  // Reverse
  EXPECT_EQ(IsDirect(c.Get()), 1);
}

// All numbers follow from radius 2 about (1, 0). Area and length coincide at this radius: pi * 2^2
// and 2 * pi * 2 are both 4 pi.
TEST(gp_Circ2dOI_Measure, AreaLengthEquationAndDistances) {
  ComPtr<IRV_gp_Circ2d> c = Circle2At10();
  double v = 0;
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 11, &v), S_OK);  // Area
  EXPECT_NEAR(v, 4 * M_PI, 1e-14);
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 16, &v), S_OK);  // Length
  EXPECT_NEAR(v, 4 * M_PI, 1e-14);

  // x^2 + y^2 + 2 D x + 2 E y + F = 0 with D = -1, E = 0, F = 1 - 4.
  double a = 7, b = 7, cc = 7, d = 7, e = 7, f = 7;
  // All six outs start at 7, so the expected zeros have to be written too. The third is called cc
  // because c is already the circle.
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 12, &a, &b, &cc, &d, &e, &f), S_OK);  // Coefficients
  EXPECT_EQ(a, 1.0);
  EXPECT_EQ(b, 1.0);
  EXPECT_EQ(cc, 0.0);
  EXPECT_EQ(d, -1.0);
  EXPECT_EQ(e, 0.0);
  EXPECT_EQ(f, -3.0);

  // The points lie 2, 0 and 4 from the centre (1, 0), that is on the curve, at its middle and 2
  // beyond it.
  const double onIt[2] = {1, 2};
  const double centre[2] = {1, 0};
  const double outside[2] = {5, 0};
  VARIANT_BOOL in = 7;
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 13, onIt, 1e-9, &in), S_OK);  // Contains
  EXPECT_EQ(in, 1);
  // Contains asks about the curve, not the disc: the centre is 2 away from the curve, far more
  // than 1e-9, and so is not contained.
  ASSERT_EQ(c->Contains(centre, 1e-9, &in), S_OK);
  EXPECT_EQ(in, 0);
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 14, outside, &v), S_OK);  // Distance
  EXPECT_NEAR(v, 2.0, 1e-15);
  // The distance is unsigned: |0 - 2| = 2 for the centre, just as |4 - 2| = 2 for the outside
  // point.
  ASSERT_EQ(c->Distance(centre, &v), S_OK);
  EXPECT_NEAR(v, 2.0, 1e-15);
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 15, outside, &v), S_OK);  // SquareDistance
  EXPECT_NEAR(v, 4.0, 1e-14);
}

// Two answers are told apart: DISP_E_PARAMNOTOPTIONAL for a null pointer and E_UNEXPECTED for a
// live object of the wrong kind. Either way the outs and the circle keep their values.
TEST(gp_Circ2dOI_Measure, NullsAndForeignPlacementsAreRefused) {
  ComPtr<IRV_gp_Circ2d> c = Circle2At10();
  ComPtr<IRV_gp_Lin2d> line = HandOutAs<IRV_gp_Lin2d>(new QV::gp_Lin2dOI);
  // The cast only changes the static type; behind the pointer is still a line. The wrapper can
  // notice this only by examining the object it receives at run time.
  auto* notAnAxis = reinterpret_cast<IRV_gp_Ax2d*>(line.Get());
  auto* notASystem = reinterpret_cast<IRV_gp_Ax22d*>(line.Get());
  const double p[2] = {0, 0};
  double v = 7;
  VARIANT_BOOL b = 7;
  struct Case {
    const char* what;
    std::function<HRESULT()> call;
    HRESULT answer;
  };
  // The lambdas capture by reference and share c, v and b, so the loop can look at the same
  // variables after each call.
  const Case cases[] = {
      {"Init2 with a line", [&] { return c->Init2(notAnAxis, 1.0, 1); }, E_UNEXPECTED},
      {"Init3 without a system", [&] { return c->Init3(nullptr, 1.0); }, DISP_E_PARAMNOTOPTIONAL},
      {"Init3 with a line", [&] { return c->Init3(notASystem, 1.0); }, E_UNEXPECTED},
      {"SetAxis with a line", [&] { return c->SetAxis(notASystem); }, E_UNEXPECTED},
      {"SetXAxis without an axis", [&] { return c->SetXAxis(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"SetYAxis with a line", [&] { return c->SetYAxis(notAnAxis); }, E_UNEXPECTED},
      {"SetLocation without a point", [&] { return c->SetLocation(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Area into nothing", [&] { return c->Area(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Length into nothing", [&] { return c->Length(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Radius into nothing", [&] { return c->Radius(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"IsDirect into nothing", [&] { return c->IsDirect(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Distance of no point", [&] { return c->Distance(nullptr, &v); }, DISP_E_PARAMNOTOPTIONAL},
      {"SquareDistance into nothing", [&] { return c->SquareDistance(p, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Contains into nothing", [&] { return c->Contains(p, 1.0, nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Contains no point", [&] { return c->Contains(nullptr, 1.0, &b); }, DISP_E_PARAMNOTOPTIONAL},
      {"Coefficients with one out missing", [&] { return c->Coefficients(&v, &v, &v, &v, &v, nullptr); },
       DISP_E_PARAMNOTOPTIONAL},
  };
  // The state is compared after every case, not once at the end, so the trace names the very call
  // that changed something.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(k.call(), k.answer);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(b, 7);
    EXPECT_TRUE(ValueOf(c.Get()).Position().XDirection().IsEqual(gp_Dir2d(1, 0), 0.0));
    EXPECT_TRUE(ValueOf(c.Get()).Location().IsEqual(gp_Pnt2d(1, 0), 0.0));
    EXPECT_EQ(ValueOf(c.Get()).Radius(), 2.0);
  }
  // Location tolerates a null out and answers S_OK, whereas Radius and the measures in the table
  // refuse one.
  EXPECT_EQ(c->Location(nullptr), S_OK);
}

TEST(gp_Circ2dOI_NewObjects, AxisAndPositionAreEqualSystemsAndTheAxesAreAxes) {
  // An indirect circle, so that the systems handed out must keep the sense.
  ComPtr<IRV_gp_Circ2d> c = gpv::Holding<IRV_gp_Circ2d, gp_Circ2dOI>(
      gp_Circ2d(gp_Ax22d(gp_Pnt2d(2, 3), gp_Dir2d(0, 1), Standard_False), 1.0));
  // Taken once the circle exists, so the final comparison counts only objects made by the calls
  // below and not released.
  const int64_t live = QV::RefObj::LiveCount();
  IUnknown* axis = nullptr;
  IUnknown* position = nullptr;
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 19, &axis), S_OK);      // Axis
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 20, &position), S_OK);  // Position
  // These pointers add no reference of their own here; they stay usable until axis and position
  // are released further down.
  gp_Ax22dOI* a = ObjectBehind<gp_Ax22dOI, IRV_gp_Ax22d>(axis);
  gp_Ax22dOI* p = ObjectBehind<gp_Ax22dOI, IRV_gp_Ax22d>(position);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(p, nullptr);
  // Axis and Position give equal systems but separate objects, so changing one cannot affect the
  // other.
  EXPECT_NE(a, p);
  // The pointers lead into the two wrappers, which is why the loop comes before the Release calls.
  // Y = (1, 0) shows the indirect sense was kept; a direct system with X = (0, 1) would have (-1,
  // 0).
  for (const gp_Ax22d* s : {&a->Val(), &p->Val()}) {
    EXPECT_TRUE(s->Location().IsEqual(gp_Pnt2d(2, 3), 0.0));
    EXPECT_TRUE(s->XDirection().IsEqual(gp_Dir2d(0, 1), 0.0));
    EXPECT_TRUE(s->YDirection().IsEqual(gp_Dir2d(1, 0), 0.0));
  }
  axis->Release();
  position->Release();

  struct Case {
    size_t slot;
    gp_Dir2d direction;
  };
  for (const Case& k : {Case{21, gp_Dir2d(0, 1)}, Case{22, gp_Dir2d(1, 0)}}) {  // XAxis, YAxis
    SCOPED_TRACE(k.slot);
    IUnknown* got = nullptr;
    ASSERT_EQ(CallSlot<HRESULT>(c.Get(), k.slot, &got), S_OK);
    gp_Ax2dOI* ax = ObjectBehind<gp_Ax2dOI, IRV_gp_Ax2d>(got);
    ASSERT_NE(ax, nullptr);
    // Zero tolerances demand an axis exactly through the centre (2, 3), without rounding.
    EXPECT_TRUE(ax->Val().IsCoaxial(gp_Ax2d(gp_Pnt2d(2, 3), k.direction), 0.0, 0.0));
    got->Release();
  }

  IUnknown* reversed = nullptr;
  ASSERT_EQ(CallSlot<HRESULT>(c.Get(), 24, &reversed), S_OK);  // Reversed
  // The temporary from QueryAs gives back its own reference at the end of the statement; the one
  // in reversed is still ours and is released below.
  EXPECT_EQ(IsDirect(QueryAs<IRV_gp_Circ2d>(reversed).Get()), 1);
  EXPECT_EQ(IsDirect(c.Get()), 0) << "the held circle stays";
  reversed->Release();

  // Slot 23 is left out because it is Reverse, which works in place and has no out. With a null
  // out the others answer S_OK, and the count below shows that no object is left behind.
  for (int slot : {19, 20, 21, 22, 24}) {
    EXPECT_EQ(CallSlot<HRESULT>(c.Get(), slot, static_cast<IUnknown**>(nullptr)), S_OK) << slot;
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
