// The point grid as a point matrix (0-based, from the grid's lower bounds) and as IObject_QV.
// Its mirror side is tested with the real grid in Array2OITest.cpp.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Geom_CylindricalSurface.hxx>
#include <gp_Ax3.hxx>

#include "host/basis/WXHash.h"
#include "objects/core/TColStd_Array2OfRealOI.h"
#include "objects/core/TColgp_Array2OfPntOI.h"
#include "tests/support/SlotProbe.h"

namespace {

using QV::RefObj;
using QV::TColgp_Array2OfPntOI;

// A new point matrix held by its interface; obj, when given, receives the object.
ComPtr<IPointMatrix_QV> NewMatrix(TColgp_Array2OfPntOI** obj = nullptr) {
  // The object starts with no reference, and HandOutAs takes the first one for the returned
  // pointer. What obj receives is borrowed: it is valid only while some ComPtr still holds the
  // matrix.
  auto* made = new TColgp_Array2OfPntOI;
  if (obj) *obj = made;
  return HandOutAs<IPointMatrix_QV>(made);
}

// rows x cols points on a cylinder of radius 2 about a tilted axis through (1, 2, 3), at angles
// 0.3 apart and heights 1.5 apart: points whose coordinates are all different.
ComPtr<IPointMatrix_QV> CylinderGrid(int rows, int cols, TColgp_Array2OfPntOI** obj = nullptr) {
  const Handle(Geom_CylindricalSurface) s = new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1)), 2);
  ComPtr<IPointMatrix_QV> m = NewMatrix(obj);
  // The helpers check with EXPECT because gtest's ASSERT macros return without a value and so
  // compile only in void functions.
  EXPECT_EQ(m->SetSize(rows, cols), S_OK);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Value takes the angle first and the height second, so columns run round the cylinder and
      // rows climb its axis. Point (1, 2) lies at angle 0.6 and height 1.5.
      const gp_Pnt p = s->Value(0.3 * c, 1.5 * r);
      EXPECT_EQ(m->SetPoint(r, c, p.X(), p.Y(), p.Z()), S_OK);
    }
  return m;
}

gp_Pnt PointOf(IPointMatrix_QV* m, int r, int c) {
  WXVect v{};
  EXPECT_EQ(m->GetPoint(r, c, &v), S_OK) << r << ", " << c;
  return gp_Pnt(v.x, v.y, v.z);
}

ComPtr<IObject_QV> ObjectOf(IUnknown* p) { return QueryAs<IObject_QV>(p); }

// The start value 7 is none of the results the tests expect (0, 1 or -1), so a call that returns
// S_OK without writing its answer still fails the comparison.
int Equal(IUnknown* a, IUnknown* b) {
  int result = 7;
  EXPECT_EQ(ObjectOf(a)->IsEqual(b, nullptr, &result), S_OK);
  return result;
}

}  // namespace

// One matrix passes through three states in a fixed order: no grid, a 2 x 3 grid, then a 0 x 3
// grid. The error code tells them apart: ERROR_INVALID_STATE while there is no grid,
// DISP_E_BADINDEX once there is one that lacks the place asked for.
TEST(TColgp_Array2OfPntOI_PointMatrix, AddressesTheGridFromZeroAndChecksTheRange) {
  TColgp_Array2OfPntOI* obj = nullptr;
  ComPtr<IPointMatrix_QV> m = NewMatrix(&obj);
  WXVect v{};
  double x = 0, y = 0, z = 0;
  const WXPoint p{1, 2, 3};

  // Without an array: sizes 0, and every point operation refuses (a missing pointer first).
  int rows = 7, cols = 7;
  EXPECT_EQ(m->GetSize(&rows, &cols), S_OK);
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(cols, 0);
  EXPECT_EQ(m->GetPoint(0, 0, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(m->GetPoint(0, 0, &v), ERROR_INVALID_STATE);
  EXPECT_EQ(m->GetPoint(0, 0, &x, nullptr, &z), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(m->GetPoint(0, 0, &x, &y, &z), ERROR_INVALID_STATE);
  EXPECT_EQ(m->SetPoint(0, 0, nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(m->SetPoint(0, 0, &p), ERROR_INVALID_STATE);
  EXPECT_EQ(m->SetPoint(0, 0, 1.0, 2.0, 3.0), ERROR_INVALID_STATE);

  // Slot 4 SetSize; slots 10 and 11 the counts through GetSize.
  ASSERT_EQ(CallSlot<HRESULT>(m.Get(), 4, 2, 3), S_OK);
  ASSERT_NE(obj->Val(), nullptr);
  // SetSize makes a grid that counts from 1, so matrix place (r, c) is grid place (r + 1, c + 1).
  EXPECT_EQ(obj->Val()->LowerRow(), 1);
  EXPECT_EQ(obj->Val()->LowerCol(), 1);
  EXPECT_EQ(CallSlot<HRESULT>(m.Get(), 10, &rows), S_OK);
  EXPECT_EQ(CallSlot<HRESULT>(m.Get(), 11, &cols), S_OK);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(cols, 3);
  // The count getters accept null for a number the caller does not want, unlike GetPoint, which
  // refuses a null output.
  EXPECT_EQ(m->GetRowCount(nullptr), S_OK);
  EXPECT_EQ(m->GetColumnCount(nullptr), S_OK);
  EXPECT_EQ(m->GetSize(nullptr, &cols), S_OK);

  // Every new point is the origin; the four point slots meet at the same place.
  EXPECT_TRUE(PointOf(m.Get(), 1, 2).IsEqual(gp_Pnt(0, 0, 0), 0));
  EXPECT_EQ(CallSlot<HRESULT>(m.Get(), 7, 1, 2, &p), S_OK);
  EXPECT_EQ(CallSlot<HRESULT>(m.Get(), 5, 1, 2, &v), S_OK);
  EXPECT_TRUE(gp_Pnt(v.x, v.y, v.z).IsEqual(gp_Pnt(1, 2, 3), 0));
  EXPECT_EQ(CallSlot<HRESULT>(m.Get(), 8, 0, 1, -4.0, 5.0, -6.0), S_OK);
  EXPECT_EQ(CallSlot<HRESULT>(m.Get(), 6, 0, 1, &x, &y, &z), S_OK);
  EXPECT_TRUE(gp_Pnt(x, y, z).IsEqual(gp_Pnt(-4, 5, -6), 0));
  // Matrix (0, 1) is grid (1, 2), and matrix (1, 2) is grid (2, 3). Reading the grid directly
  // shows that the slots do not merely agree with each other on a wrong place.
  EXPECT_TRUE(obj->Val()->Value(1, 2).IsEqual(gp_Pnt(-4, 5, -6), 0));
  EXPECT_TRUE(obj->Val()->Value(2, 3).IsEqual(gp_Pnt(1, 2, 3), 0));

  // Row and column must each be checked against their own count. With a row-by-row running index,
  // (0, 3) would give 0 * 3 + 3 = 3, which is the valid point (1, 0), and the mistake would go
  // unnoticed.
  for (auto [r, c] : {std::pair{2, 0}, std::pair{0, 3}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{1, 3}}) {
    SCOPED_TRACE(std::to_string(r) + ", " + std::to_string(c));
    EXPECT_EQ(m->GetPoint(r, c, &v), DISP_E_BADINDEX);
    EXPECT_EQ(m->GetPoint(r, c, &x, &y, &z), DISP_E_BADINDEX);
    EXPECT_EQ(m->SetPoint(r, c, &p), DISP_E_BADINDEX);
    EXPECT_EQ(m->SetPoint(r, c, 9.0, 9.0, 9.0), DISP_E_BADINDEX);
  }
  // The pointer is checked before the index as well: row 2 does not exist, yet the missing pointer
  // decides the answer.
  EXPECT_EQ(m->GetPoint(2, 0, nullptr), DISP_E_PARAMNOTOPTIONAL);

  // A negative size keeps the grid.
  EXPECT_EQ(m->SetSize(-1, 3), DISP_E_BADINDEX);
  EXPECT_EQ(m->SetSize(2, -3), DISP_E_BADINDEX);
  EXPECT_TRUE(PointOf(m.Get(), 1, 2).IsEqual(gp_Pnt(1, 2, 3), 0));
  // Zero rows are allowed and still count as having a grid, so the read that follows reports a bad
  // index and not an invalid state.
  EXPECT_EQ(m->SetSize(0, 3), S_OK);
  EXPECT_EQ(m->GetPoint(0, 0, &v), DISP_E_BADINDEX);
}

TEST(TColgp_Array2OfPntOI_PointMatrix, StartsAtTheLowerBoundsOfAGridMadeThroughTheMirror) {
  struct Case {
    int rowLower, rowUpper, colLower, colUpper;
  };
  // Each case is a 2 x 3 grid, with lower bounds at zero, of mixed sign, or far from zero. In the
  // second, matrix (1, 2) is grid (3 + 1, -1 + 2) = (4, 1).
  for (const Case& c : {Case{0, 1, 0, 2}, Case{3, 4, -1, 1}, Case{-5, -4, 10, 12}}) {
    SCOPED_TRACE(std::to_string(c.rowLower) + ", " + std::to_string(c.colLower));
    TColgp_Array2OfPntOI* obj = nullptr;
    ComPtr<IPointMatrix_QV> m = NewMatrix(&obj);
    // Create belongs to another interface of the same object, so the grid it makes is the one m
    // then addresses.
    ASSERT_EQ(QueryAs<IRV_TColStd_Array2>(m.Get())->Create(c.rowLower, c.rowUpper, c.colLower, c.colUpper), S_OK);
    ComPtr<IRV_TColgp_Array2OfPnt> mirror = QueryAs<IRV_TColgp_Array2OfPnt>(m.Get());
    for (int r = 0; r < 2; ++r)
      for (int col = 0; col < 3; ++col) ASSERT_EQ(m->SetPoint(r, col, r, col, 1.0), S_OK);
    for (int r = 0; r < 2; ++r)
      for (int col = 0; col < 3; ++col) {
        WXVect v{};
        ASSERT_EQ(mirror->Value(c.rowLower + r, c.colLower + col, &v), S_OK);
        EXPECT_TRUE(gp_Pnt(v.x, v.y, v.z).IsEqual(gp_Pnt(r, col, 1), 0)) << r << ", " << col;
      }
    EXPECT_EQ(m->GetPoint(2, 0, nullptr, nullptr, nullptr), DISP_E_PARAMNOTOPTIONAL);
    WXVect v{};
    EXPECT_EQ(m->GetPoint(2, 0, &v), DISP_E_BADINDEX);
    EXPECT_EQ(m->GetPoint(1, 3, &v), DISP_E_BADINDEX);
  }
}

TEST(TColgp_Array2OfPntOI_PointMatrix, CopyFromTakesTheBoundsAndPointsOfAnotherMatrix) {
  TColgp_Array2OfPntOI* source = nullptr;
  ComPtr<IPointMatrix_QV> s = CylinderGrid(2, 3, &source);
  // Create replaces the cylinder grid with one of rows 4 to 5 and columns 0 to 2. The loop below
  // fills all six places, so nothing of the cylinder is left to copy.
  ASSERT_EQ(QueryAs<IRV_TColStd_Array2>(s.Get())->Create(4, 5, 0, 2), S_OK);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) ASSERT_EQ(s->SetPoint(r, c, r + 0.5, c - 0.5, 7.0), S_OK);

  TColgp_Array2OfPntOI* target = nullptr;
  ComPtr<IPointMatrix_QV> t = NewMatrix(&target);
  // A 1 x 1 grid in the target makes a refused copy visible: its length has to stay 1 after each
  // bad source.
  ASSERT_EQ(t->SetSize(1, 1), S_OK);
  ComPtr<IPointMatrix_QV> noArray = NewMatrix();
  auto* real = new QV::TColStd_Array2OfRealOI(2, 3);
  ComPtr<IUnknown> realGrid = HandOutAs<IUnknown>(real);
  // The third pointer has the matrix type only by the cast; behind it is a grid of reals. CopyFrom
  // has to find out what the object is before it uses it as a matrix. A source without a grid is
  // refused here, while CopyFrom of IObject_QV accepts one.
  for (IPointMatrix_QV* bad :
       {static_cast<IPointMatrix_QV*>(nullptr), noArray.Get(), reinterpret_cast<IPointMatrix_QV*>(realGrid.Get())}) {
    EXPECT_EQ(CallSlot<HRESULT>(t.Get(), 9, bad), DISP_E_PARAMNOTOPTIONAL);
    ASSERT_NE(target->Val(), nullptr);
    EXPECT_EQ(target->Val()->Length(), 1);
  }
  // The refused call must give back any reference it took while identifying the object.
  EXPECT_EQ(real->GetRefCount(), 1);

  ASSERT_EQ(t->CopyFrom(s.Get()), S_OK);
  ASSERT_NE(target->Val(), nullptr);
  EXPECT_NE(target->Val(), source->Val());
  EXPECT_EQ(target->Val()->LowerRow(), 4);
  EXPECT_EQ(target->Val()->UpperCol(), 2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(PointOf(t.Get(), r, c).IsEqual(gp_Pnt(r + 0.5, c - 0.5, 7), 0));
  // Copying a matrix onto itself must keep its points, so the old grid may not be dropped before
  // the source has been read.
  ASSERT_EQ(t->CopyFrom(t.Get()), S_OK);
  EXPECT_TRUE(PointOf(t.Get(), 1, 2).IsEqual(gp_Pnt(1.5, 1.5, 7), 0));
}

// IsSame compares the grids by identity and not by their points: two grids with equal points
// differ, while two matrices that both lack a grid count as the same.
TEST(TColgp_Array2OfPntOI_Object, SameMeansTheSameGrid) {
  ComPtr<IPointMatrix_QV> a = CylinderGrid(2, 2);
  ComPtr<IPointMatrix_QV> equalPoints = CylinderGrid(2, 2);
  ComPtr<IPointMatrix_QV> none = NewMatrix();
  ComPtr<IPointMatrix_QV> otherNone = NewMatrix();
  ComPtr<IUnknown> real = HandOutAs<IUnknown>(new QV::TColStd_Array2OfRealOI(2, 2));
  struct Case {
    const char* what;
    IUnknown* self;
    IUnknown* other;
    HRESULT hr;
    VARIANT_BOOL same;
  };
  const Case cases[] = {
      {"itself", a.Get(), a.Get(), S_OK, VARIANT_TRUE},
      {"itself through another interface", a.Get(), ObjectOf(a.Get()).Get(), S_OK, VARIANT_TRUE},
      {"a grid of equal points", a.Get(), equalPoints.Get(), S_OK, VARIANT_FALSE},
      {"a matrix without a grid", a.Get(), none.Get(), S_OK, VARIANT_FALSE},
      {"two matrices without a grid", none.Get(), otherNone.Get(), S_OK, VARIANT_TRUE},
      {"not a point matrix", a.Get(), real.Get(), DISP_E_PARAMNOTOPTIONAL, VARIANT_FALSE},
      {"null", a.Get(), nullptr, DISP_E_PARAMNOTOPTIONAL, VARIANT_FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both VARIANT_BOOL values differ from 7, so the refused rows also prove that VARIANT_FALSE is
    // written along with the error code.
    VARIANT_BOOL same = 7;
    EXPECT_EQ(CallSlot<HRESULT>(ObjectOf(c.self).Get(), 3, c.other, &same), c.hr);  // slot 3 IsSame
    EXPECT_EQ(same, c.same);
  }
  EXPECT_EQ(ObjectOf(a.Get())->IsSame(a.Get(), nullptr), DISP_E_PARAMNOTOPTIONAL);
}

TEST(TColgp_Array2OfPntOI_Object, EqualMeansTheSamePointsWithin1e10) {
  TColgp_Array2OfPntOI* base = nullptr;
  ComPtr<IPointMatrix_QV> a = CylinderGrid(2, 3, &base);
  // The same points in a grid with other lower bounds.
  TColgp_Array2OfPntOI* shifted = nullptr;
  ComPtr<IPointMatrix_QV> b = NewMatrix(&shifted);
  ASSERT_EQ(QueryAs<IRV_TColStd_Array2>(b.Get())->Create(-1, 0, 5, 7), S_OK);
  // Places are matched by their distance from the lower bounds: base (2, 3) goes to shifted (0,
  // 7). The values are copied unchanged, so the two grids differ by exactly 0 at this point.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) shifted->Val()->SetValue(r - 1, c + 5, base->Val()->Value(r + 1, c + 1));
  // Six points as in a, but in 3 rows of 2, so the two grids differ in shape.
  ComPtr<IPointMatrix_QV> transposed = CylinderGrid(3, 2);
  ComPtr<IPointMatrix_QV> none = NewMatrix();
  ComPtr<IPointMatrix_QV> otherNone = NewMatrix();
  ComPtr<IUnknown> real = HandOutAs<IUnknown>(new QV::TColStd_Array2OfRealOI(2, 3));

  EXPECT_EQ(Equal(a.Get(), b.Get()), 1);
  EXPECT_EQ(Equal(b.Get(), a.Get()), 1);
  EXPECT_EQ(Equal(a.Get(), a.Get()), 1);
  EXPECT_EQ(Equal(a.Get(), transposed.Get()), 0);
  EXPECT_EQ(Equal(a.Get(), none.Get()), 0);
  EXPECT_EQ(Equal(none.Get(), a.Get()), 0);
  EXPECT_EQ(Equal(none.Get(), otherNone.Get()), 1);

  // One point moved: within 1e-10 it stays equal, beyond it does not.
  for (auto [shift, equal] : {std::pair{5e-11, 1}, std::pair{2e-10, 0}}) {
    SCOPED_TRACE(shift);
    // Each round starts from the unmoved base point, so the shifts do not add up: the second is
    // 2e-10, not 2.5e-10. It moves the last point of the grid, which a comparison that stops early
    // would miss.
    gp_Pnt p = base->Val()->Value(2, 3);
    shifted->Val()->SetValue(0, 7, p.Translated(gp_Vec(0, shift, 0)));
    EXPECT_EQ(Equal(a.Get(), b.Get()), equal);
  }

  int result = 7;
  EXPECT_EQ(CallSlot<HRESULT>(ObjectOf(a.Get()).Get(), 4, real.Get(), static_cast<IDictionary_QV*>(nullptr), &result),
            DISP_E_PARAMNOTOPTIONAL);  // slot 4 IsEqual
  // A refused IsEqual writes -1, which keeps failure apart from the answers 0 and 1.
  EXPECT_EQ(result, -1);
  result = 7;
  EXPECT_EQ(ObjectOf(a.Get())->IsEqual(nullptr, nullptr, &result), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(ObjectOf(a.Get())->IsEqual(b.Get(), nullptr, nullptr), DISP_E_PARAMNOTOPTIONAL);
}

TEST(TColgp_Array2OfPntOI_Object, HashCopyCloneAndExecute) {
  TColgp_Array2OfPntOI* obj = nullptr;
  ComPtr<IPointMatrix_QV> m = CylinderGrid(2, 3, &obj);
  ComPtr<IObject_QV> o = ObjectOf(m.Get());

  unsigned int hash = 0;
  EXPECT_EQ(CallSlot<HRESULT>(o.Get(), 5, &hash), S_OK);  // slot 5 GetHash
  EXPECT_EQ(hash, QV::WXHash::Hash(obj->Val()));
  EXPECT_EQ(o->GetHash(nullptr), DISP_E_PARAMNOTOPTIONAL);
  ComPtr<IObject_QV> none = ObjectOf(NewMatrix().Get());
  EXPECT_EQ(none->GetHash(&hash), S_OK);
  EXPECT_EQ(hash, 0u);

  // Clone: a new 2 x 3 matrix with the same points in a grid of its own.
  const int64_t live = RefObj::LiveCount();
  EXPECT_EQ(o->Clone(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(RefObj::LiveCount(), live);
  IUnknown* raw = nullptr;
  ASSERT_EQ(CallSlot<HRESULT>(o.Get(), 7, &raw), S_OK);  // slot 7 Clone
  // Attach takes over the reference that Clone handed out without adding one, which is why the
  // count below is exactly 1.
  ComPtr<IUnknown> clone = ComPtr<IUnknown>::Attach(raw);
  EXPECT_EQ(RefObj::LiveCount(), live + 1);
  EXPECT_EQ(ObjectOf(clone.Get()).Get(), clone.Get()) << "not handed out as IObject_QV";
  TColgp_Array2OfPntOI* cloned = TColgp_Array2OfPntOI::GetInverse(clone.Get());
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->GetRefCount(), 1);
  ASSERT_NE(cloned->Val(), nullptr);
  EXPECT_NE(cloned->Val(), obj->Val());
  ComPtr<IPointMatrix_QV> cm = QueryAs<IPointMatrix_QV>(clone.Get());
  int rows = 0, cols = 0;
  ASSERT_EQ(cm->GetSize(&rows, &cols), S_OK);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(cols, 3);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(PointOf(cm.Get(), r, c).IsEqual(PointOf(m.Get(), r, c), 0));
  IUnknown* rawNone = nullptr;
  ASSERT_EQ(none->Clone(&rawNone), S_OK);
  ComPtr<IUnknown> noneClone = ComPtr<IUnknown>::Attach(rawNone);
  EXPECT_EQ(TColgp_Array2OfPntOI::GetInverse(noneClone.Get())->Val(), nullptr);

  // CopyFrom: another point matrix only; a matrix without a grid leaves this one without.
  ComPtr<IUnknown> real = HandOutAs<IUnknown>(new QV::TColStd_Array2OfRealOI(1, 1));
  // cm is another interface of the clone, so this shrinks the clone's own grid to one point. The
  // two refused copies must then leave that length alone, and the accepted one has to bring back
  // all six points.
  EXPECT_EQ(CallSlot<HRESULT>(cm.Get(), 4, 1, 1), S_OK);  // SetSize(1, 1)
  EXPECT_EQ(ObjectOf(clone.Get())->CopyFrom(nullptr), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(ObjectOf(clone.Get())->CopyFrom(real.Get()), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(cloned->Val()->Length(), 1);
  EXPECT_EQ(CallSlot<HRESULT>(ObjectOf(clone.Get()).Get(), 6, static_cast<IUnknown*>(m.Get())), S_OK);  // slot 6
  EXPECT_EQ(Equal(clone.Get(), m.Get()), 1);
  EXPECT_NE(cloned->Val(), obj->Val());
  EXPECT_EQ(ObjectOf(clone.Get())->CopyFrom(noneClone.Get()), S_OK);
  EXPECT_EQ(cloned->Val(), nullptr);

  VARIANT_BOOL handled = 7;
  // Execute is not implemented for this class, and handled must stay untouched: a caller cannot
  // read an answer from it after E_NOTIMPL.
  EXPECT_EQ(o->Execute("GetOiType", nullptr, &handled), E_NOTIMPL);
  EXPECT_EQ(handled, 7);
}
