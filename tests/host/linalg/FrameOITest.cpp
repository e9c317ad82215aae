/*
 * Tests the COM wrapper around a frame: how a caller gets from an interface pointer to the frame
 * inside, who keeps that frame alive, and what each table slot returns. GetFrame yields a raw
 * pointer and puts a reference in the caller's ComPtr, so the pointer is good only while that or
 * another reference lasts. The wrapper may own its frame or write through to one the caller owns,
 * and both forms are covered.
 */
#include <gtest/gtest.h>

#include "host/linalg/FrameOI.h"
#include "host/linalg/PointArrayOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "tests/support/SlotProbe.h"

using QV::Frame;
using QV::FrameOI;
using QV::RefObj;
using QV::SMat;

namespace {
// The caller owns the one reference returned and must Release it.
IFrame_QV* NewFrame() {
  IFrame_QV* p = nullptr;
  EXPECT_EQ(HandOut(new FrameOI(1), IID_IFrame_QV, &p), S_OK);
  return p;
}

// Answers IFrame_QV with a new frame object each time (a tear-off), whose only holder is the one
// who asked.
class FrameTearOff : public IUnknown {
 public:
  HRESULT QueryInterface(REFIID iid, void** out) override {
    if (iid != IID_IFrame_QV) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    auto* made = new FrameOI(1);
    // The origin (4, 5, 6) marks the new frame, so the reader can tell that it reached this one.
    made->GetFrame()->SetOrigin(SMat(4, 5, 6));
    return HandOut(made, iid, out);
  }
  // The counts are constant because the object lives on the test's stack and must not delete
  // itself.
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
};
}  // namespace

TEST(FrameOI, GetFrameIsTheCheckedCastForFrames) {
  auto* obj = new FrameOI(1);
  IUnknown* unk = nullptr;
  ASSERT_EQ(HandOut(obj, IID_IUnknown, &unk), S_OK);
  ComPtr<IUnknown> keep;
  EXPECT_EQ(FrameOI::GetFrame(unk, keep), obj->GetFrame());
  // One reference is unk's and the other is keep's; Reset gives back only the second.
  EXPECT_EQ(obj->GetRefCount(), 2);  // held until the caller is done
  keep.Reset();
  EXPECT_EQ(obj->GetRefCount(), 1);
  unk->Release();

  EXPECT_EQ(FrameOI::GetFrame(nullptr, keep), nullptr);
  // An object of another kind answers the implementation pointer with itself, but not IFrame_QV.
  IUnknown* other = nullptr;
  ASSERT_EQ(HandOut(new QV::PointArrayOI(true), IID_IUnknown, &other), S_OK);
  EXPECT_EQ(FrameOI::GetFrame(other, keep), nullptr);
  EXPECT_FALSE(keep);
  other->Release();
}

TEST(FrameOI, GetFrameKeepsATornOffFrameAliveWhileTheCallerReadsIt) {
  const int64_t live = RefObj::LiveCount();
  FrameTearOff source;
  {
    ComPtr<IUnknown> keep;
    // The source drops its own pointer to the new frame, so without keep the frame would be gone
    // before f is read.
    const Frame* f = FrameOI::GetFrame(&source, keep);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(RefObj::LiveCount(), live + 1);  // the tear-off, held by keep alone
    EXPECT_EQ(f->GetOrigin()[1], 5.0);
  }
  EXPECT_EQ(RefObj::LiveCount(), live);
}

TEST(FrameOI, WrapsABorrowedFrameThatOutlivesIt) {
  Frame mine;
  IFrame_QV* f = nullptr;
  // The wrapper refers to mine instead of copying it, so mine must outlive every reference to the
  // wrapper.
  ASSERT_EQ(HandOut(new FrameOI(mine), IID_IFrame, &f), S_OK);
  const double o[3] = {1, 2, 3};
  EXPECT_EQ(f->SetOrigin(o), S_OK);
  ComPtr<IUnknown> keep;
  EXPECT_EQ(FrameOI::GetFrame(f, keep), &mine);
  keep.Reset();
  f->Release();
  EXPECT_EQ(mine.GetOrigin()[2], 3.0);  // written through, and still alive
}

TEST(FrameOI, SlotsThroughTheTable) {
  IFrame_QV* f = NewFrame();
  ComPtr<IUnknown> keep;
  // The reference stays valid after keep is reset only because f still holds the object; it must
  // not be used after the Release at the end.
  Frame& frame = *FrameOI::GetFrame(f, keep);
  keep.Reset();  // f holds the frame object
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
  // 1 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a slot that left it unwritten would
  // fail the check.
  VARIANT_BOOL identity = 1;
  // With the origin back at zero, only the turned axes keep the frame from being the identity.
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
  // Reset left X and Z at their defaults, so Z x X gives (0, 1, 0) and replaces the slanted Y. The
  // frame is the identity again.
  EXPECT_EQ(CallSlot<HRESULT>(f, 9, 1, VARIANT_TRUE), S_OK);  // Init: Y = Z x X
  EXPECT_TRUE(frame.IsIdentity(1e-15));
  frame.SetAxis(0, SMat(0, 0, 1));  // parallel to Z
  EXPECT_EQ(CallSlot<HRESULT>(f, 9, 1, VARIANT_TRUE), E_UNEXPECTED);
  // X is still parallel to Z here, so the bad index is reported ahead of the axes that cannot be
  // completed.
  EXPECT_EQ(CallSlot<HRESULT>(f, 9, 5, VARIANT_TRUE), DISP_E_BADINDEX);
  f->Release();
}

TEST(FrameOI, HostFrameConstructorReadsSlotsThreeAndSeven) {
  IFrame_QV* f = NewFrame();
  ComPtr<IUnknown> keep;
  Frame* src = FrameOI::GetFrame(f, keep);
  src->SetAxisRand(0, SMat(1, 2, -1), -1);
  src->SetOrigin(SMat(-1, 4, 9));
  const Frame copy(f);
  // Tolerance 0 asks for an exact copy of the origin and all axes, with no renormalising on the
  // way.
  EXPECT_TRUE(Frame::IsSame(copy, *src, 0));
  Frame target;
  target.Copy(static_cast<IFrame_QV*>(nullptr));
  EXPECT_TRUE(target.IsIdentity(0));
  EXPECT_TRUE(Frame(static_cast<IFrame_QV*>(nullptr)).IsIdentity(0));
  f->Release();
}
