// The stand-alone transformation companion: the frames it hands out, its mirror slots that act on
// nothing, and its copy and assignment. Its QueryInterface order and counting are checked with
// every class in the protocol table.
#include <functional>

#include <gtest/gtest.h>

#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

#include "host/linalg/FrameOI.h"
#include "interfaces/IRV_Standard_Object.h"
#include "interfaces/IRV_gp_Object.h"
#include "interfaces/IRV_gp_Transformation.h"
#include "objects/core/gp_ObjectOrientedOI.h"
#include "objects/core/gp_SphereOI.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"

namespace {

using QV::gp_ObjectOrientedOI;

// A sphere's kind of placement: centred at (1, 2, 3), its main direction along -X.
gp_Ax3 Placement() { return gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(-1, 0, 0), gp_Dir(0, 1, 0)); }

// Compares the first three components of v with expected, within 1e-12, so a frame's origin and
// its axes can go through the same check.
void ExpectAt(const QV::SMat& v, const gp_XYZ& expected) {
  EXPECT_NEAR(v[0], expected.X(), 1e-12);
  EXPECT_NEAR(v[1], expected.Y(), 1e-12);
  EXPECT_NEAR(v[2], expected.Z(), 1e-12);
}

// Compares the three rows and four columns exactly, the fourth column being the translation. No
// tolerance is needed: the tests use it where a transformation was copied or left alone, so no
// rounding may appear. The form is not compared.
bool SameTrsf(const gp_Trsf& a, const gp_Trsf& b) {
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 4; ++c)
      if (a.Value(r, c) != b.Value(r, c)) return false;
  return true;
}

}  // namespace

// Asks one companion twice for each frame identifier and checks both that the two answers are
// different objects and that the frame read back carries the placement. The live object count,
// taken once the companion exists, shows that nothing stays behind after the pointers go.
TEST(gp_ObjectOrientedOI_Frame, EachFrameIdentifierGivesANewFrameOnThePlacement) {
  ComPtr<IRV_Standard_Object> companion = HandOutAs<IRV_Standard_Object>(new gp_ObjectOrientedOI(Placement()));
  ASSERT_TRUE(companion);
  const gp_Ax3 placement = Placement();
  const int64_t live = QV::RefObj::LiveCount();
  // The casts bring the identifiers to one type, const GUID&, so that the braced list of their
  // addresses has a single element type.
  for (const GUID* iid : {&static_cast<const GUID&>(IID_IFrame_QV2), &static_cast<const GUID&>(IID_IFrame),
                          &static_cast<const GUID&>(IID_IFrame_QV4), &static_cast<const GUID&>(IID_IFrame_QV5)}) {
    SCOPED_TRACE(ToString(*iid));
    // Declared inside the loop, so both frames are released at the end of a round. That keeps live
    // + 2 true for the next identifier and brings the count back to live after the loop.
    ComPtr<IUnknown> first, second;
    ASSERT_EQ(companion->QueryInterface(*iid, first.Out()), S_OK);
    ASSERT_EQ(companion->QueryInterface(*iid, second.Out()), S_OK);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(QV::RefObj::LiveCount(), live + 2);
    ComPtr<IUnknown> keep;
    // f is a plain pointer that owns nothing; first and keep stay in scope for as long as it is
    // read.
    const QV::Frame* f = QV::FrameOI::GetFrame(first.Get(), keep);
    ASSERT_NE(f, nullptr);
    ExpectAt(f->GetOrigin(), placement.Location().XYZ());
    // Axes 0, 1 and 2 are the X, Y and main directions. For this placement X is (0, 1, 0), the
    // main direction is (-1, 0, 0), and Y, their right-handed product, is (0, 0, -1), so a swapped
    // or flipped axis would show.
    ExpectAt(f->GetAxis(0), placement.XDirection().XYZ());
    ExpectAt(f->GetAxis(1), placement.YDirection().XYZ());
    ExpectAt(f->GetAxis(2), placement.Direction().XYZ());
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  // The frame interface's own identifier and the sphere's companion identifier are not answered.
  for (const GUID* iid :
       {&static_cast<const GUID&>(IID_IFrame_QV), &static_cast<const GUID&>(IID_IGpSphereCompanion)}) {
    // Starts at a non-null value so that the null check below proves that the refusal cleared the
    // out-pointer.
    void* got = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(companion->QueryInterface(*iid, &got), E_NOINTERFACE);
    EXPECT_EQ(got, nullptr);
  }
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  // The IObjectOriented part, which no identifier reaches, hands out the same frame.
  auto* oi = gp_ObjectOrientedOI::GetInverse(companion.Get());
  EXPECT_EQ(oi->ObjectOriented()->GetFrame(nullptr), DISP_E_PARAMNOTOPTIONAL);
  IUnknown* raw = nullptr;
  ASSERT_EQ(oi->ObjectOriented()->GetFrame(&raw), S_OK);
  // GetFrame hands over a reference with the raw pointer; Attach takes that one over without
  // adding another, so viaPart alone has to give it back.
  ComPtr<IUnknown> viaPart = ComPtr<IUnknown>::Attach(raw);
  ComPtr<IUnknown> keepPart;
  const QV::Frame* f = QV::FrameOI::GetFrame(viaPart.Get(), keepPart);
  ASSERT_NE(f, nullptr);
  ExpectAt(f->GetOrigin(), placement.Location().XYZ());
  // Both pointers are let go before counting, as a reference left in either would keep the frame
  // alive and the count above live.
  keepPart.Reset();
  viaPart.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  // Made without a placement, the frame is the identity.
  ComPtr<IUnknown> identity = HandOutAs<IUnknown>(new gp_ObjectOrientedOI);
  ComPtr<IUnknown> frame;
  ASSERT_EQ(identity->QueryInterface(IID_IFrame, frame.Out()), S_OK);
  ComPtr<IUnknown> keep;
  ASSERT_NE(QV::FrameOI::GetFrame(frame.Get(), keep), nullptr);
  EXPECT_TRUE(QV::FrameOI::GetFrame(frame.Get(), keep)->IsIdentity(0));
}

// Calls the slots one after another through the two mirror interfaces, comparing the
// transformation with a copy taken at the start after every call.
TEST(gp_ObjectOrientedOI_Mirror, PlacementAndTransformationSlotsChangeNothing) {
  // The raw pointer stays usable because object, on the next line, holds a reference until the
  // test ends.
  auto* oi = new gp_ObjectOrientedOI(Placement());
  ComPtr<IRV_gp_Object> object = HandOutAs<IRV_gp_Object>(oi);
  ComPtr<IRV_gp_Transformation> transformation = object.As<IRV_gp_Transformation>();
  ASSERT_TRUE(object && transformation);
  const gp_Trsf before = oi->Val();
  // Any object will do as a non-null interface argument: none of these slots reads it.
  IUnknown* any = object.Get();
  const double triple[3] = {1, 2, 3};
  const WXPoint point{1, 2, 3};

  // One call with the answer it must give. The lambdas capture by reference, so they use the
  // locals above and must run inside this test.
  struct Case {
    const char* slot;
    std::function<HRESULT()> call;
    HRESULT expected;
  };
  // A null for a required argument is answered with DISP_E_PARAMNOTOPTIONAL, ahead of the
  // E_NOTIMPL that a non-null one gets. Location is different: it gives E_NOTIMPL even with three
  // nulls.
  const Case cases[] = {
      {"SetLocation", [&] { return object->SetLocation(1, 2, 3); }, E_NOTIMPL},
      {"Location", [&] { return object->Location(nullptr, nullptr, nullptr); }, E_NOTIMPL},
      {"SetPosition", [&] { return object->SetPosition(reinterpret_cast<IRV_gp_Ax3*>(any)); }, E_NOTIMPL},
      {"Position", [&] { return object->Position(); }, E_NOTIMPL},
      {"SetAxis", [&] { return object->SetAxis(reinterpret_cast<IRV_gp_Ax1*>(any)); }, E_NOTIMPL},
      {"SetAxis of null", [&] { return object->SetAxis(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Axis", [&] { return object->Axis(reinterpret_cast<IRV_gp_Ax1*>(any)); }, E_NOTIMPL},
      {"Translate", [&] { return transformation->Translate(triple); }, E_NOTIMPL},
      {"Translate by null", [&] { return transformation->Translate(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
      {"Rotate", [&] { return transformation->Rotate(reinterpret_cast<IRV_gp_Ax1*>(any), 1.0); }, E_NOTIMPL},
      {"Scale", [&] { return transformation->Scale(triple, 2.0); }, E_NOTIMPL},
      {"Scale about null", [&] { return transformation->Scale(nullptr, 2.0); }, DISP_E_PARAMNOTOPTIONAL},
      {"Mirror of a point", [&] { return transformation->Mirror(&point); }, E_NOTIMPL},
      {"Mirror in an axis", [&] { return transformation->Mirror(reinterpret_cast<IRV_gp_Ax1*>(any)); }, E_NOTIMPL},
      {"Mirror in a plane", [&] { return transformation->Mirror(reinterpret_cast<IRV_gp_Ax2*>(any)); }, E_NOTIMPL},
      {"Transform", [&] { return transformation->Transform(reinterpret_cast<IRV_gp_Trsf*>(any)); }, E_NOTIMPL},
      {"Transform by null", [&] { return transformation->Transform(nullptr); }, DISP_E_PARAMNOTOPTIONAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(c.call(), c.expected);
    // Checked inside the loop so that the trace names the slot that changed something.
    EXPECT_TRUE(SameTrsf(oi->Val(), before));
  }
  // The two references are object and transformation. The argument any is this same object, so a
  // slot that kept it would have raised the count to 3.
  EXPECT_EQ(oi->GetRefCount(), 2);
}

// Follows a transformation from oi into its copy, and from the copy into a target that starts as
// the identity.
TEST(gp_ObjectOrientedOI_Standard, CopyAndAssignTakeTheTransformation) {
  auto* oi = new gp_ObjectOrientedOI(Placement());
  ComPtr<IRV_Standard_Object> standard = HandOutAs<IRV_Standard_Object>(oi);
  BSTR name = nullptr;
  ASSERT_EQ(standard->GetTypeName(&name), S_OK);
  EXPECT_EQ(Utf8FromBstr(name), "gp_Trsf");
  // The string belongs to the caller, who has to free it.
  SysFreeString(name);

  IUnknown* raw = nullptr;
  ASSERT_EQ(standard->Copy(&raw), S_OK);
  ComPtr<IUnknown> copied = ComPtr<IUnknown>::Attach(raw);
  gp_ObjectOrientedOI* copy = gp_ObjectOrientedOI::GetInverse(copied.Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, oi);
  // Copy returns the new object with a single reference, now owned by copied.
  EXPECT_EQ(copy->GetRefCount(), 1);
  EXPECT_TRUE(SameTrsf(copy->Val(), oi->Val()));

  // Assign takes the transformation of another companion, and nothing from any other object.
  auto* target = new gp_ObjectOrientedOI;
  ComPtr<IRV_Standard_Object> targetStandard = HandOutAs<IRV_Standard_Object>(target);
  ComPtr<IRV_Standard_Object> sphere = HandOutAs<IRV_Standard_Object>(new QV::gp_SphereOI);
  ComPtr<IUnknown> frame = HandOutAs<IUnknown>(new QV::FrameOI(1));
  EXPECT_EQ(targetStandard->Assign(nullptr), DISP_E_PARAMNOTOPTIONAL);
  // The sphere and the frame are real objects of other classes, so they get E_UNEXPECTED, while a
  // null pointer gets DISP_E_PARAMNOTOPTIONAL.
  EXPECT_EQ(targetStandard->Assign(sphere.Get()), E_UNEXPECTED);
  EXPECT_EQ(targetStandard->Assign(frame.Get()), E_UNEXPECTED);
  // Still the identity it was made with, so the three refused calls left the target alone. This
  // has to be read before the Assign that succeeds.
  EXPECT_EQ(target->Val().Form(), gp_Identity);
  EXPECT_EQ(targetStandard->Assign(copied.Get()), S_OK);
  EXPECT_TRUE(SameTrsf(target->Val(), oi->Val()));
  EXPECT_EQ(copy->GetRefCount(), 1);  // the argument is borrowed
}
