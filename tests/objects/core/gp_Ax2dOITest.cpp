// The 2D axis value wrapper: its value and accessors, the comparisons with another axis (written
// as 1 or 0), and the reversed axis. The shared transformation slots are checked in
// Gp2dTransformationPartTest.cpp, the protocol in the protocol table.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>

#include "objects/core/gp_Ax2dOI.h"
#include "objects/core/gp_Lin2dOI.h"
#include "tests/objects/core/GpValues.h"
#include "tests/support/GpValueObjects.h"
#include "tests/support/SlotProbe.h"

namespace {

using QV::gp_Ax2dOI;

// gp_Dir2d normalises the direction, so callers may pass any length: (2, 0) and (1, 0) give the
// same axis direction. A zero pair would throw here.
ComPtr<IRV_gp_Ax2d> Axis(double px, double py, double dx, double dy) {
  return gpv::Holding<IRV_gp_Ax2d, gp_Ax2dOI>(gp_Ax2d(gp_Pnt2d(px, py), gp_Dir2d(dx, dy)));
}

// The result refers to the value inside the wrapper, so it follows later changes and must not
// outlive the object.
const gp_Ax2d& ValueOf(IRV_gp_Ax2d* p) { return ObjectBehind<gp_Ax2dOI, IRV_gp_Ax2d>(p)->Val(); }

}  // namespace

// Calling by slot number pins the order of the method table that binary callers depend on.
// IUnknown occupies slots 0 to 2, so the interface's own methods begin at 3; moving a method would
// make these calls reach the wrong one.
TEST(gp_Ax2dOI_Value, StartsAtTheOriginAlongXAndIsSetThroughItsSlots) {
  ComPtr<IRV_gp_Ax2d> a = HandOutAs<IRV_gp_Ax2d>(new gp_Ax2dOI);
  // The start value 7 differs from each expected coordinate, so an output that was never written
  // is noticed.
  QV2D loc{7, 7};
  QV2D dir{7, 7};
  ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 7, &loc), S_OK);  // Location
  ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 8, &dir), S_OK);  // Direction
  EXPECT_EQ(loc.x, 0.0);
  EXPECT_EQ(loc.y, 0.0);
  EXPECT_EQ(dir.x, 1.0);
  EXPECT_EQ(dir.y, 0.0);

  // Init2 normalises the direction.
  const double p[2] = {1, 2};
  // The length is 4, and dividing by it gives exactly (0, -1), so the comparison can use a zero
  // tolerance.
  const double v[2] = {0, -4};
  ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 4, p, v), S_OK);
  EXPECT_TRUE(ValueOf(a.Get()).Location().IsEqual(gp_Pnt2d(1, 2), 0.0));
  EXPECT_TRUE(ValueOf(a.Get()).Direction().IsEqual(gp_Dir2d(0, -1), 0.0));

  const double q[2] = {-3, 5};
  // The pair (1, 1) has length sqrt(2), so each component becomes about 0.7071. That is rounded,
  // hence the small tolerance below, while the location is stored as given and compared exactly.
  const double w[2] = {1, 1};
  ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 5, q), S_OK);  // SetLocation
  ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 6, w), S_OK);  // SetDirection
  ASSERT_EQ(a->Location(&loc), S_OK);
  ASSERT_EQ(a->Direction(&dir), S_OK);
  EXPECT_EQ(loc.x, -3.0);
  EXPECT_EQ(loc.y, 5.0);
  EXPECT_NEAR(dir.x, std::sqrt(0.5), 1e-15);
  EXPECT_NEAR(dir.y, std::sqrt(0.5), 1e-15);

  ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 3), S_OK);  // Init: back to the default
  EXPECT_TRUE(ValueOf(a.Get()).Location().IsEqual(gp_Pnt2d(0, 0), 0.0));
  EXPECT_TRUE(ValueOf(a.Get()).Direction().IsEqual(gp_Dir2d(1, 0), 0.0));

  // A translation moves by the pair itself: (3, 4) is a length of 5.
  const double by[2] = {3, 4};
  // The Init call above put the location at the origin, so its distance from there is the length
  // of the move.
  ASSERT_EQ(a->Translate(by), S_OK);
  EXPECT_NEAR(ValueOf(a.Get()).Location().Distance(gp_Pnt2d(0, 0)), 5.0, 1e-15);
}

TEST(gp_Ax2dOI_Value, NullPairsAndOutsAndZeroDirections) {
  // The axis starts away from the default, so both an unwanted reset and a partial write would
  // show in the final checks.
  ComPtr<IRV_gp_Ax2d> a = Axis(1, 2, 0, 1);
  const double p[2] = {5, 5};
  EXPECT_EQ(a->Init2(nullptr, p), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(a->Init2(p, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(a->SetLocation(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(a->SetDirection(nullptr), DISP_E_PARAMNOTOPTIONAL);
  // The getters accept a null out-pointer and simply succeed, while the setters above refuse a
  // null pair.
  EXPECT_EQ(a->Location(nullptr), S_OK);
  EXPECT_EQ(a->Direction(nullptr), S_OK);

  // A zero pair has no direction: OCCT's error reaches the caller and the axis stays.
  const double zero[2] = {0, 0};
  EXPECT_THROW(a->SetDirection(zero), Standard_ConstructionError);
  // The location argument is valid here, so this also checks the order of work: the direction must
  // be built before the location is stored, or the axis would end up at (5, 5).
  EXPECT_THROW(a->Init2(p, zero), Standard_ConstructionError);
  EXPECT_TRUE(ValueOf(a.Get()).Location().IsEqual(gp_Pnt2d(1, 2), 0.0));
  EXPECT_TRUE(ValueOf(a.Get()).Direction().IsEqual(gp_Dir2d(0, 1), 0.0));
}

TEST(gp_Ax2dOI_Compare, WritesOneOrZeroForEachRelation) {
  // this axis: through (0, 0) along +X.
  struct Case {
    const char* what;
    ComPtr<IRV_gp_Ax2d> other;
    VARIANT_BOOL coaxial, normal, opposite, parallel;
    // The angle is signed and runs from this axis to the other, positive counterclockwise: (0, 1)
    // gives pi / 2 and (0, -1) gives -pi / 2. The exact opposite direction gives -pi, not pi.
    double angle;
  };
  const double pi = M_PI;
  // Coaxial ignores the sense of direction, so the reversed axis is coaxial, opposite and parallel
  // at once. The axis 1 apart is parallel but not coaxial, as its distance exceeds 1e-9. Position
  // plays no part in the other relations: the downward axis at (2, 2) is still normal.
  const Case cases[] = {
      {"the same axis", Axis(0, 0, 1, 0), 1, 0, 0, 1, 0.0},
      {"further along the same line", Axis(5, 0, 2, 0), 1, 0, 0, 1, 0.0},
      {"reversed on the same line", Axis(3, 0, -1, 0), 1, 0, 1, 1, -pi},
      {"parallel, 1 apart", Axis(0, 1, 1, 0), 0, 0, 0, 1, 0.0},
      {"normal", Axis(0, 0, 0, 1), 0, 1, 0, 0, pi / 2},
      {"normal downward", Axis(2, 2, 0, -1), 0, 1, 0, 0, -pi / 2},
      {"at 45 degrees", Axis(0, 0, 1, 1), 0, 0, 0, 0, pi / 4},
  };
  ComPtr<IRV_gp_Ax2d> a = Axis(0, 0, 1, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VARIANT_BOOL got = 7;
    // IsCoaxial takes an angular and a linear tolerance because it also measures the distance
    // between the lines; the next three compare directions and take only the angular one.
    ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 9, c.other.Get(), 1e-9, 1e-9, &got), S_OK);  // IsCoaxial
    EXPECT_EQ(got, c.coaxial);
    ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 10, c.other.Get(), 1e-9, &got), S_OK);  // IsNormal
    EXPECT_EQ(got, c.normal);
    ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 11, c.other.Get(), 1e-9, &got), S_OK);  // IsOpposite
    EXPECT_EQ(got, c.opposite);
    ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 12, c.other.Get(), 1e-9, &got), S_OK);  // IsParallel
    EXPECT_EQ(got, c.parallel);
    double angle = 7;
    ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 13, c.other.Get(), &angle), S_OK);  // Angle
    EXPECT_NEAR(angle, c.angle, 1e-12);
  }
}

TEST(gp_Ax2dOI_Compare, RefusesAMissingOrForeignAxisAndAMissingOut) {
  ComPtr<IRV_gp_Ax2d> a = Axis(0, 0, 1, 0);
  ComPtr<IRV_gp_Ax2d> other = Axis(0, 0, 1, 0);
  // A line object is one of the module's, but not an axis.
  ComPtr<IRV_gp_Lin2d> line = HandOutAs<IRV_gp_Lin2d>(new QV::gp_Lin2dOI);
  // The cast passes a live object of another kind under the axis type. The methods must recognise
  // that it is not an axis and answer E_UNEXPECTED, which keeps it apart from a null argument.
  auto* foreign = reinterpret_cast<IRV_gp_Ax2d*>(line.Get());
  using Compare = std::function<HRESULT(IRV_gp_Ax2d*, VARIANT_BOOL*)>;
  // The wrappers fix the tolerances, so calls with different parameter lists can share the checks
  // below.
  const Compare compares[] = {
      [&](IRV_gp_Ax2d* o, VARIANT_BOOL* r) { return a->IsCoaxial(o, 1e-9, 1e-9, r); },
      [&](IRV_gp_Ax2d* o, VARIANT_BOOL* r) { return a->IsNormal(o, 1e-9, r); },
      [&](IRV_gp_Ax2d* o, VARIANT_BOOL* r) { return a->IsOpposite(o, 1e-9, r); },
      [&](IRV_gp_Ax2d* o, VARIANT_BOOL* r) { return a->IsParallel(o, 1e-9, r); },
  };
  for (const Compare& compare : compares) {
    // The value is reset for each method, so the check that refused calls write nothing does not
    // depend on the previous round.
    VARIANT_BOOL got = 7;
    EXPECT_EQ(compare(nullptr, &got), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(compare(foreign, &got), E_UNEXPECTED);
    EXPECT_EQ(got, 7);
    EXPECT_EQ(compare(other.Get(), nullptr), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(compare(foreign, nullptr), DISP_E_PARAMNOTOPTIONAL) << "the out-pointer is tested first";
  }
  // Angle writes a double, so it does not fit the shared table, but it must answer bad arguments
  // in the same way.
  double angle = 7;
  EXPECT_EQ(a->Angle(nullptr, &angle), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(a->Angle(foreign, &angle), E_UNEXPECTED);
  EXPECT_EQ(angle, 7);
  EXPECT_EQ(a->Angle(other.Get(), nullptr), DISP_E_PARAMNOTOPTIONAL);
}

TEST(gp_Ax2dOI_Reverse, InPlaceOrAsANewAxis) {
  ComPtr<IRV_gp_Ax2d> a = Axis(1, 2, 0, 1);
  // The count is compared again at the end: the reversed axis must be gone after its release, and
  // the call with a null out-pointer must not have created one.
  const int64_t live = QV::RefObj::LiveCount();
  IUnknown* reversed = nullptr;
  ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 15, &reversed), S_OK);  // Reversed
  ASSERT_NE(reversed, nullptr);
  // This reference points into the new object and may be read only until the Release below.
  const gp_Ax2d& r = ObjectBehind<gp_Ax2dOI, IRV_gp_Ax2d>(reversed)->Val();
  EXPECT_TRUE(r.Location().IsEqual(gp_Pnt2d(1, 2), 0.0));
  EXPECT_TRUE(r.Direction().IsEqual(gp_Dir2d(0, -1), 0.0));
  EXPECT_TRUE(ValueOf(a.Get()).Direction().IsEqual(gp_Dir2d(0, 1), 0.0)) << "the held axis stays";
  // Reversed hands its caller one reference; without this release the new axis would stay alive
  // and the count below would differ.
  reversed->Release();
  EXPECT_EQ(a->Reversed(nullptr), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  // Reverse changes the held axis itself, so the same check that found (0, 1) above now finds (0,
  // -1).
  ASSERT_EQ(CallSlot<HRESULT>(a.Get(), 14), S_OK);  // Reverse
  EXPECT_TRUE(ValueOf(a.Get()).Direction().IsEqual(gp_Dir2d(0, -1), 0.0));
}

TEST(gp_Ax2dOI_Copy, TheExportedCopyHoldsTheSameValue) {
  gp_Ax2dOI source;
  source.Val() = gp_Ax2d(gp_Pnt2d(4, 5), gp_Dir2d(-1, 0));
  gp_Ax2dOI copy(source);
  // References belong to the individual object and are not copied with the value, so a new copy
  // starts with a count of 0.
  EXPECT_EQ(copy.GetRefCount(), 0);
  EXPECT_TRUE(copy.Val().IsCoaxial(source.Val(), 0.0, 0.0));
  gp_Ax2dOI assigned;
  assigned = source;
  EXPECT_TRUE(assigned.Val().Location().IsEqual(gp_Pnt2d(4, 5), 0.0));
  // The source now points along (1, 0). The copy must still give (-1, 0), which shows that it
  // holds its own value.
  source.Val().Reverse();
  EXPECT_TRUE(copy.Val().Direction().IsEqual(gp_Dir2d(-1, 0), 0.0)) << "a copy, not a view";
}
