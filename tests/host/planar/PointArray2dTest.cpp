/*
 * Checks a reference-counted point array through its interface slots. Points added directly and
 * through the slots land in the same storage, so each route must see the other's changes. An
 * object built without an array still answers calls, but with an error code.
 */
#include <gtest/gtest.h>

#include "host/planar/PointArray2dOI.h"
#include "platform/com/HandOut.h"
#include "tests/support/SlotProbe.h"

using QV::Point2D;
using QV::PointArray2dOI;

TEST(PointArray2dOI, SlotsThroughTheTable) {
  auto* obj = new PointArray2dOI(true);
  EXPECT_EQ(obj->GetRefCount(), 0);
  I2DPointArray_QV* p = nullptr;
  ASSERT_EQ(HandOut(obj, IID_I2DPointArray_QV, &p), S_OK);
  void* raw = nullptr;
  EXPECT_EQ(p->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(static_cast<QV::RefObj*>(obj)));

  // A reference into the object, usable only until the release below.
  QV::PointArray2D& a = *obj->GetArr();
  a.Add(1, 2);
  a.Add(Point2D(3, 4));
  int n = 0;
  EXPECT_EQ(CallSlot<HRESULT>(p, 3, &n), S_OK);  // the point count
  EXPECT_EQ(n, 2);
  const QV2D q{5, 6};
  EXPECT_EQ(CallSlot<HRESULT>(p, 6, &q), S_OK);     // Add
  // Replaces point 0 and leaves the count at 3.
  EXPECT_EQ(CallSlot<HRESULT>(p, 5, 0, &q), S_OK);  // SetPoint
  QV2D out{};
  EXPECT_EQ(CallSlot<HRESULT>(p, 4, 1, &out), S_OK);  // GetPoint
  EXPECT_EQ(out.y, 4.0);
  EXPECT_EQ(a[0][0], 5.0);
  EXPECT_EQ(a.GetSize(), 3);
  // Index 3 equals the count, the first one out of range.
  EXPECT_EQ(CallSlot<HRESULT>(p, 4, 3, &out), DISP_E_BADINDEX);
  EXPECT_EQ(CallSlot<HRESULT>(p, 3, static_cast<int*>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
  p->Release();

  auto* empty = new PointArray2dOI(false);
  ASSERT_EQ(HandOut(empty, IID_I2DPointArray_QV, &p), S_OK);
  EXPECT_EQ(empty->GetArr(), nullptr);
  EXPECT_EQ(CallSlot<HRESULT>(p, 3, &n), E_UNEXPECTED);
  p->Release();
}
