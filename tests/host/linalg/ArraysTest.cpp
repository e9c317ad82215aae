/*
 * Exercises a growable point array and a matrix, first as plain C++ values and then through the
 * COM objects that wrap them. The wrapper tests call methods by table position as well as by name,
 * so a reordered interface would fail here even if it still compiled. Results are read back both
 * through the interface and through the wrapped value, which shows that the two share one storage.
 * Bad input throws on the C++ side and becomes an HRESULT on the COM side.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "host/linalg/MatrixOI.h"
#include "host/linalg/PointArrayOI.h"
#include "platform/com/HandOut.h"
#include "tests/support/SlotProbe.h"

using QV::MatrixOI;
using QV::PointArray;
using QV::PointArrayOI;
using QV::RefObj;
using QV::SMat;

TEST(PointArray, SizeSetAndCenter) {
  PointArray a;
  EXPECT_EQ(a.GetCenter()[0], 0.0);
  a.SetSize(2);
  EXPECT_EQ(a[1][2], 0.0);  // new points are zero
  a.Set(0, 1, 2, 3);
  // Add appends behind the two points SetSize made, giving (1,2,3), (0,0,0), (3,2,1) and (2,5,8).
  // The sums 6, 9 and 12 over four points give the centre (1.5, 2.25, 3).
  a.Add(SMat(3, 2, 1));
  a.Add(2, 5, 8);
  EXPECT_EQ(a.GetSize(), 4);
  const SMat c = a.GetCenter();
  EXPECT_DOUBLE_EQ(c[0], 1.5);
  EXPECT_DOUBLE_EQ(c[1], 2.25);
  EXPECT_DOUBLE_EQ(c[2], 3.0);
  const double* d = a.GetPointDataAt(3);
  EXPECT_EQ(d[0] + d[1] + d[2], 15.0);
  // Index 4 equals the size, the first one out of range; Set does not grow the array.
  EXPECT_THROW(a.Set(4, 0, 0, 0), std::out_of_range);
  a.SetSize(-1);
  EXPECT_EQ(a.GetSize(), 0);
}

TEST(PointArrayOI, SlotsThroughTheTable) {
  auto* obj = new PointArrayOI(true);
  // The object starts with no references; HandOut gives p the only one.
  EXPECT_EQ(obj->GetRefCount(), 0);
  IPointArray_QV* p = nullptr;
  ASSERT_EQ(HandOut(obj, IID_IPointArray_QV, &p), S_OK);
  void* raw = nullptr;
  // This query adds no reference: raw is never released, yet the single Release below returns 0.
  EXPECT_EQ(p->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(static_cast<RefObj*>(obj)));

  const WXPoint a{1, 2, 3}, b{4, 5, 6};
  EXPECT_EQ(CallSlot<HRESULT>(p, 6, &a), S_OK);     // Add
  // Add left one point, so this makes points 1 and 2. SetPoint then fills 1, and 2 stays zero for
  // the read below.
  EXPECT_EQ(CallSlot<HRESULT>(p, 7, 3), S_OK);      // SetCount: one more, zero
  EXPECT_EQ(CallSlot<HRESULT>(p, 5, 1, &b), S_OK);  // SetPoint
  int n = 0;
  EXPECT_EQ(CallSlot<HRESULT>(p, 3, &n), S_OK);  // GetCount
  EXPECT_EQ(n, 3);
  WXVect out{};
  EXPECT_EQ(CallSlot<HRESULT>(p, 4, 1, &out), S_OK);  // GetPoint
  EXPECT_EQ(out.z, 6.0);
  EXPECT_EQ(CallSlot<HRESULT>(p, 4, 2, &out), S_OK);
  EXPECT_EQ(out.x, 0.0);
  EXPECT_EQ((*obj->GetArr())[0][1], 2.0);

  EXPECT_EQ(CallSlot<HRESULT>(p, 4, 3, &out), DISP_E_BADINDEX);
  EXPECT_EQ(CallSlot<HRESULT>(p, 5, -1, &b), DISP_E_BADINDEX);
  EXPECT_EQ(CallSlot<HRESULT>(p, 7, -2), DISP_E_BADINDEX);
  EXPECT_EQ(CallSlot<HRESULT>(p, 6, static_cast<const WXPoint*>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(CallSlot<HRESULT>(p, 8), S_OK);  // Clear
  EXPECT_EQ(obj->GetArr()->GetSize(), 0);

  // Counted just before the release, so the drop of one is this object alone.
  const int64_t live = RefObj::LiveCount();
  EXPECT_EQ(p->Release(), 0u);
  EXPECT_EQ(RefObj::LiveCount(), live - 1);
}

TEST(PointArrayOI, WithoutAnArrayEverySlotAnswersUnexpected) {
  IPointArray_QV* p = nullptr;
  auto* obj = new PointArrayOI(false);
  ASSERT_EQ(HandOut(obj, IID_IPointArray_QV, &p), S_OK);
  EXPECT_EQ(obj->GetArr(), nullptr);
  int n = 0;
  WXVect v{};
  EXPECT_EQ(p->GetCount(&n), E_UNEXPECTED);
  EXPECT_EQ(p->GetPoint(0, &v), E_UNEXPECTED);
  EXPECT_EQ(p->Add(&v), E_UNEXPECTED);
  EXPECT_EQ(p->SetCount(1), E_UNEXPECTED);
  EXPECT_EQ(p->Clear(), E_UNEXPECTED);
  p->Release();
}

TEST(MatrixOI, SlotsThroughTheTable) {
  auto* obj = new MatrixOI;
  EXPECT_EQ(obj->GetRefCount(), 0);
  IMatrix_QV* m = nullptr;
  ASSERT_EQ(HandOut(obj, IID_IMatrix_QV, &m), S_OK);
  void* raw = nullptr;
  EXPECT_EQ(m->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(static_cast<RefObj*>(obj)));

  EXPECT_EQ(CallSlot<HRESULT>(m, 4, 2, 3), S_OK);  // Resize
  int rows = 0, cols = 0;
  EXPECT_EQ(CallSlot<HRESULT>(m, 3, &rows, &cols), S_OK);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(cols, 3);
  EXPECT_EQ(CallSlot<HRESULT>(m, 6, 1, 2, 7.5), S_OK);  // SetElem
  double v = 0;
  EXPECT_EQ(CallSlot<HRESULT>(m, 5, 1, 2, &v), S_OK);  // GetElem
  EXPECT_EQ(v, 7.5);
  EXPECT_EQ(obj->GetMat().GetElem(1, 2), 7.5);
  EXPECT_EQ(obj->GetMat().GetElem(0, 2), 0.0);
  // The matrix is 2 x 3, so row 2 and column 3 are each the first index past the end.
  EXPECT_EQ(CallSlot<HRESULT>(m, 5, 2, 0, &v), DISP_E_BADINDEX);
  EXPECT_EQ(CallSlot<HRESULT>(m, 6, 0, 3, 1.0), DISP_E_BADINDEX);
  EXPECT_EQ(CallSlot<HRESULT>(m, 4, -1, 3), DISP_E_BADINDEX);
  EXPECT_EQ(CallSlot<HRESULT>(m, 5, 0, 0, static_cast<double*>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_THROW(obj->GetMat().Set(2, 0, 1.0), std::out_of_range);

  obj->GetMat().Resize(1, 1);  // zero-filled
  EXPECT_EQ(obj->GetMat().GetElem(0, 0), 0.0);
  m->Release();
}
