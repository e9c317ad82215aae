#include <gtest/gtest.h>

#include "host/linalg/FrameOI.h"
#include "host/linalg/PointArrayOI.h"
#include "platform/com/HandOut.h"
#include "tests/support/SlotProbe.h"

using QV::Frame;
using QV::FrameOI;
using QV::RefObj;
using QV::SMat;

namespace {
const GUID* const kFrameIds[] = {&IID_IFrame_QV,  &IID_IFrame_QV2, &IID_IFrame,
                                 &IID_IFrame_QV4, &IID_IFrame_QV5, &IID_IUnknown};

IFrame_QV* NewFrame() {
  IFrame_QV* p = nullptr;
  EXPECT_EQ(HandOut(new FrameOI(1), IID_IFrame_QV, reinterpret_cast<void**>(&p)), S_OK);
  return p;
}
}  // namespace

TEST(FrameOI, AnswersEveryFrameIdentifierWithOnePartAndItsFrameForTheImplementationPointer) {
  auto* obj = new FrameOI(1);
  EXPECT_EQ(obj->GetRefCount(), 0);
  IFrame_QV* first = nullptr;
  ASSERT_EQ(obj->QueryInterface(IID_IFrame, reinterpret_cast<void**>(&first)), S_OK);
  for (const GUID* id : kFrameIds) {
    void* p = nullptr;
    ASSERT_EQ(first->QueryInterface(*id, &p), S_OK) << ToString(*id);
    EXPECT_EQ(p, static_cast<void*>(first)) << ToString(*id);
    static_cast<IUnknown*>(p)->Release();
  }
  EXPECT_EQ(obj->GetRefCount(), 1);

  void* raw = nullptr;
  EXPECT_EQ(first->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(obj->GetFrame()));
  EXPECT_NE(raw, static_cast<void*>(obj));
  EXPECT_EQ(obj->GetRefCount(), 1);  // no reference for the implementation pointer

  void* none = &raw;
  EXPECT_EQ(first->QueryInterface(ParseGuid("{00000000-1111-2222-3333-444444444444}"), &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(first->QueryInterface(IID_IFrame_QV, nullptr), DISP_E_PARAMNOTOPTIONAL);
  first->Release();
}

TEST(FrameOI, OneReleaseDestroysAFreshObject) {
  const int64_t live = RefObj::LiveCount();
  IFrame_QV* f = NewFrame();
  EXPECT_EQ(RefObj::LiveCount(), live + 1);
  EXPECT_EQ(f->Release(), 0u);
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(FrameOI, GetFrameIsTheCheckedCastForFrames) {
  auto* obj = new FrameOI(1);
  IUnknown* unk = nullptr;
  ASSERT_EQ(HandOut(obj, IID_IUnknown, reinterpret_cast<void**>(&unk)), S_OK);
  EXPECT_EQ(FrameOI::GetFrame(unk), obj->GetFrame());
  EXPECT_EQ(obj->GetRefCount(), 1);  // the probe reference was given back
  unk->Release();

  EXPECT_EQ(FrameOI::GetFrame(nullptr), nullptr);
  // An object of another kind answers the implementation pointer with itself, but not IFrame_QV.
  IUnknown* other = nullptr;
  ASSERT_EQ(HandOut(new QV::PointArrayOI(true), IID_IUnknown, reinterpret_cast<void**>(&other)), S_OK);
  EXPECT_EQ(FrameOI::GetFrame(other), nullptr);
  other->Release();
}

TEST(FrameOI, WrapsABorrowedFrameThatOutlivesIt) {
  Frame mine;
  IFrame_QV* f = nullptr;
  ASSERT_EQ(HandOut(new FrameOI(mine), IID_IFrame, reinterpret_cast<void**>(&f)), S_OK);
  const double o[3] = {1, 2, 3};
  EXPECT_EQ(f->SetOrigin(o), S_OK);
  EXPECT_EQ(FrameOI::GetFrame(f), &mine);
  f->Release();
  EXPECT_EQ(mine.GetOrigin()[2], 3.0);  // written through, and still alive
}

TEST(FrameOI, SlotsThroughTheTable) {
  IFrame_QV* f = NewFrame();
  Frame& frame = *FrameOI::GetFrame(f);
  frame.SetOrigin(SMat(1, 2, 3));
  frame.SetAxisRand(2, SMat(0, 1, 0), -1);

  double d[3] = {};
  EXPECT_EQ(CallSlot<HRESULT>(f, 3, d), S_OK);  // GetOrigin
  EXPECT_EQ(d[0], 1.0);
  EXPECT_EQ(d[2], 3.0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(CallSlot<HRESULT>(f, 7, i, d), S_OK);  // GetAxis
    for (int k = 0; k < 3; ++k) EXPECT_EQ(d[k], frame.GetAxis(i)[k]) << "axis " << i;
  }
  EXPECT_EQ(CallSlot<HRESULT>(f, 7, 3, d), DISP_E_BADINDEX);
  EXPECT_EQ(CallSlot<HRESULT>(f, 7, 0, static_cast<double*>(nullptr)), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(CallSlot<HRESULT>(f, 3, static_cast<double*>(nullptr)), DISP_E_PARAMNOTOPTIONAL);

  const double o[3] = {0, 0, 0};
  VARIANT_BOOL identity = 1;
  EXPECT_EQ(CallSlot<HRESULT>(f, 4, o), S_OK);  // SetOrigin
  EXPECT_EQ(CallSlot<HRESULT>(f, 6, &identity), S_OK);
  EXPECT_EQ(identity, VARIANT_FALSE);
  EXPECT_EQ(CallSlot<HRESULT>(f, 5), S_OK);  // Reset
  EXPECT_EQ(CallSlot<HRESULT>(f, 6, &identity), S_OK);
  EXPECT_EQ(identity, VARIANT_TRUE);

  const double slanted[3] = {1, 1, 0}, zero[3] = {0, 0, 0};
  EXPECT_EQ(CallSlot<HRESULT>(f, 8, 1, slanted), S_OK);  // SetAxis
  EXPECT_EQ(CallSlot<HRESULT>(f, 8, 1, zero), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(CallSlot<HRESULT>(f, 8, -1, slanted), DISP_E_BADINDEX);
  EXPECT_EQ(CallSlot<HRESULT>(f, 9, 1, VARIANT_TRUE), S_OK);  // Init: Y = Z x X
  EXPECT_TRUE(frame.IsIdentity(1e-15));
  frame.SetAxis(0, SMat(0, 0, 1));  // parallel to Z
  EXPECT_EQ(CallSlot<HRESULT>(f, 9, 1, VARIANT_TRUE), E_UNEXPECTED);
  EXPECT_EQ(CallSlot<HRESULT>(f, 9, 5, VARIANT_TRUE), DISP_E_BADINDEX);
  f->Release();
}

TEST(FrameOI, HostFrameConstructorReadsSlotsThreeAndSeven) {
  IFrame_QV* f = NewFrame();
  Frame* src = FrameOI::GetFrame(f);
  src->SetAxisRand(0, SMat(1, 2, -1), -1);
  src->SetOrigin(SMat(-1, 4, 9));
  const Frame copy(f);
  EXPECT_TRUE(Frame::IsSame(copy, *src, 0));
  Frame target;
  target.Copy(static_cast<IFrame_QV*>(nullptr));
  EXPECT_TRUE(target.IsIdentity(0));
  EXPECT_TRUE(Frame(static_cast<IFrame_QV*>(nullptr)).IsIdentity(0));
  f->Release();
}
