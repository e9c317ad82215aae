/*
 * Checks the COM result arrays and the interval set through their vtable slots. CallSlot takes
 * only an index and arguments, so these tests fix the order of the slots as well as their argument
 * types; slots 0 to 2 are those of IUnknown. HandOut passes a new object over to its interface
 * pointer, which holds the only reference until the closing Release. Beside this, the held C++
 * object is read directly to see what a slot changed.
 */
#include <gtest/gtest.h>

#include "host/basis/ArrayBoolOI.h"
#include "host/basis/ArrayDoubleOI.h"
#include "host/basis/ArrayIntOI.h"
#include "host/basis/SetR1OI.h"
#include "platform/com/HandOut.h"
#include "platform/com/ImplCast.h"
#include "tests/support/SlotProbe.h"

using QV::RefObj;

TEST(ArrayDoubleOI, SlotsReadAndWriteTheFilledValues) {
  auto* arr = new QV::ArrayDoubleOI;
  arr->Add(1.5);
  arr->Add(-2.0);
  IArrayDouble_QV* i = nullptr;
  ASSERT_EQ(HandOut(arr, IID_IArrayDouble_QV, &i), S_OK);
  int n = -1;
  // The array slots are 3 for the count, 4 to read, 5 to write, 6 to append and 7 to clear.
  EXPECT_EQ(CallSlot<HRESULT>(i, 3, &n), S_OK);
  EXPECT_EQ(n, 2);
  double v = 0;
  EXPECT_EQ(CallSlot<HRESULT>(i, 4, 1, &v), S_OK);
  EXPECT_EQ(v, -2.0);
  EXPECT_EQ(CallSlot<HRESULT>(i, 5, 0, 7.25), S_OK);
  EXPECT_EQ(arr->values[0], 7.25);
  EXPECT_EQ(CallSlot<HRESULT>(i, 6, 3.0), S_OK);
  EXPECT_EQ(arr->values, (std::vector<double>{7.25, -2.0, 3.0}));
  // Index and pointer errors change nothing.
  for (int bad : {-1, 3}) {
    // The array now holds three values, so 3 is the first index past the end. The 99 reveals a
    // failed read that still wrote its out parameter.
    v = 99;
    EXPECT_EQ(CallSlot<HRESULT>(i, 4, bad, &v), DISP_E_BADINDEX) << bad;
    EXPECT_EQ(v, 99);
    EXPECT_EQ(CallSlot<HRESULT>(i, 5, bad, 1.0), DISP_E_BADINDEX) << bad;
  }
  // The cast gives the null its pointer type, because the called signature can only come from the
  // arguments.
  EXPECT_EQ(CallSlot<HRESULT>(i, 3, static_cast<int*>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(CallSlot<HRESULT>(i, 4, 0, static_cast<double*>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(arr->values.size(), 3u);
  EXPECT_EQ(CallSlot<HRESULT>(i, 7), S_OK);
  EXPECT_TRUE(arr->values.empty());
  i->Release();
}

TEST(ArrayIntOI, SlotsUseTheirWireTypesLikeArrayBoolOI) {
  auto* ints = new QV::ArrayIntOI;
  ints->Add(-4);
  IArrayInt_QV* ii = nullptr;
  ASSERT_EQ(HandOut(ints, IID_IArrayInt_QV, &ii), S_OK);
  EXPECT_EQ(CallSlot<HRESULT>(ii, 6, 9), S_OK);
  int v = 0;
  EXPECT_EQ(CallSlot<HRESULT>(ii, 4, 1, &v), S_OK);
  EXPECT_EQ(v, 9);
  EXPECT_EQ(CallSlot<HRESULT>(ii, 4, 2, &v), DISP_E_BADINDEX);
  ii->Release();

  auto* bools = new QV::ArrayBoolOI;
  bools->Add(true);
  bools->Add(false);
  IArrayBool_QV* bi = nullptr;
  ASSERT_EQ(HandOut(bools, IID_IArrayBool_QV, &bi), S_OK);
  VARIANT_BOOL b = 0;
  EXPECT_EQ(CallSlot<HRESULT>(bi, 4, 0, &b), S_OK);
  // VARIANT_TRUE is -1, so a slot that merely widened a C++ true to 1 would fail here.
  EXPECT_EQ(b, VARIANT_TRUE);
  EXPECT_EQ(CallSlot<HRESULT>(bi, 4, 1, &b), S_OK);
  EXPECT_EQ(b, VARIANT_FALSE);
  // Any non-zero value written is true.
  EXPECT_EQ(CallSlot<HRESULT>(bi, 5, 1, VARIANT_BOOL(1)), S_OK);
  EXPECT_EQ(CallSlot<HRESULT>(bi, 6, VARIANT_BOOL(0)), S_OK);
  EXPECT_EQ(bools->values, (std::vector<bool>{true, true, false}));
  bi->Release();
}

TEST(ArrayIntOI, AnIncomingArrayIsReachedThroughTheCheckedCast) {
  auto* arr = new QV::ArrayIntOI;
  IArrayInt_QV* i = nullptr;
  ASSERT_EQ(HandOut(arr, IID_IArrayInt_QV, &i), S_OK);
  ComPtr<IUnknown> keep;
  EXPECT_EQ(ImplCast<QV::ArrayIntOI>(i, IID_IArrayInt_QV, keep), arr);
  // Whatever keep holds must be given up before the count below is compared with 1.
  keep.Reset();
  // Another array class is not taken for this one.
  EXPECT_EQ(ImplCast<QV::ArrayDoubleOI>(i, IID_IArrayDouble_QV, keep), nullptr);
  EXPECT_EQ(arr->GetRefCount(), 1);
  i->Release();
}

TEST(SetR1OI, SlotsReadTheHeldSet) {
  auto* obj = new QV::SetR1OI(true);
  ASSERT_NE(obj->GetSet(), nullptr);
  // The bounds are given in reverse; slot 4 below reads them back as 1 and 3.
  obj->GetSet()->AddRange(3.0, 1.0);
  obj->GetSet()->AddRange(5.0, 5.0);
  ISetR1_QV* s = nullptr;
  ASSERT_EQ(HandOut(obj, IID_ISetR1_QV, &s), S_OK);
  int n = 0;
  EXPECT_EQ(CallSlot<HRESULT>(s, 3, &n), S_OK);
  EXPECT_EQ(n, 2);
  double lo = 0, hi = 0;
  EXPECT_EQ(CallSlot<HRESULT>(s, 4, 0, &lo, &hi), S_OK);
  EXPECT_EQ(lo, 1.0);
  EXPECT_EQ(hi, 3.0);
  EXPECT_EQ(CallSlot<HRESULT>(s, 4, 2, &lo, &hi), DISP_E_BADINDEX);
  EXPECT_EQ(CallSlot<HRESULT>(s, 4, 0, &lo, static_cast<double*>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
  // Slot 5 writes a 64-bit count, unlike the int of slot 3; a narrower variable would be overrun.
  int64_t singles = 0;
  EXPECT_EQ(CallSlot<HRESULT>(s, 5, &singles), S_OK);
  EXPECT_EQ(singles, 1);
  s->Release();

  QV::SetR1OI empty(false);
  // The object lives on the stack, so the Release below must not delete it. SetByVal comes before
  // the first reference is taken.
  empty.SetByVal();
  EXPECT_EQ(empty.GetSet(), nullptr);
  ISetR1_QV* e = nullptr;
  ASSERT_EQ(QueryAs(&empty, IID_ISetR1_QV, &e), S_OK);
  // Without a set the call reports an invalid state, which differs from a count of zero for a set
  // without intervals.
  EXPECT_EQ(e->GetRangeCount(&n), ERROR_INVALID_STATE);
  e->Release();
}

// References belong to one object, so a copy must not take over the count: it would stand for
// references that nobody holds. The values are duplicated, and a later change to the source does
// not reach the copy.
TEST(SetR1OI, ACopyHoldsItsOwnValuesAndStartsAtZeroLikeArrayDoubleOI) {
  QV::SetR1OI source(true);
  source.GetSet()->AddRange(0.0, 1.0);
  QV::SetR1OI copy(source);
  EXPECT_EQ(copy.GetRefCount(), 0);
  ASSERT_NE(copy.GetSet(), source.GetSet());
  source.GetSet()->AddRange(2.0, 3.0);
  EXPECT_EQ(copy.GetSet()->GetCount(), 1);

  QV::ArrayDoubleOI a;
  a.Add(1.0);
  QV::ArrayDoubleOI b(a);
  EXPECT_EQ(b.GetRefCount(), 0);
  EXPECT_EQ(b.values, a.values);
}
