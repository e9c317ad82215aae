// The frame companion of the 3D geometry wrappers, as the model layer reads it: asked of a
// surface wrapper, unwrapped to its owner and frame. Its QueryInterface order and counting are
// checked with every class in the protocol table.
#include <gtest/gtest.h>

#include <Geom_SphericalSurface.hxx>
#include <gp_Ax3.hxx>

#include "host/linalg/FrameOI.h"
#include "interfaces/IObjectOriented_QV.h"
#include "objects/core/ObjOrientOccOI.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/services/WrapperRegistry.h"

namespace {

using QV::ObjOrientOccOI;

Handle(Geom_Surface) PlacedSphere() {
  return new Geom_SphericalSurface(gp_Ax3(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0), gp_Dir(1, 0, 0)), 4);
}

ComPtr<IObjectOriented_QV> CompanionOf(IUnknown* p) { return QueryAs<IObjectOriented_QV>(p); }

ComPtr<IUnknown> FrameOf(IObjectOriented_QV* c) {
  IUnknown* raw = nullptr;
  EXPECT_EQ(c->GetFrame(&raw), S_OK);
  return ComPtr<IUnknown>::Attach(raw);
}

bool IsIdentity(const QV::Frame& f) {
  for (int k = 0; k < 3; ++k) {
    if (f.GetOrigin()[k] != 0) return false;
    for (int i = 0; i < 3; ++i)
      if (f.GetAxis(i)[k] != (i == k ? 1 : 0)) return false;
  }
  return true;
}

}  // namespace

TEST(ObjOrientOccOI_Read, GivesTheWrapperItWasMadeForAndAFrameOfItsOwn) {
  const Handle(Geom_Surface) sphere = PlacedSphere();
  auto* surface = new QV::Geom_SurfaceOI(sphere);
  ComPtr<IUVSurface_QV> held = HandOutAs<IUVSurface_QV>(surface);
  const int64_t live = QV::RefObj::LiveCount();

  ComPtr<IObjectOriented_QV> first = CompanionOf(held.Get());
  ComPtr<IObjectOriented_QV> second = CompanionOf(held.Get());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 2);  // a new companion each time
  EXPECT_EQ(surface->GetRefCount(), 3);          // each holds its owner

  ComPtr<IUnknown> keep;
  ObjOrientOccOI* c = QV::WrapperCast<ObjOrientOccOI>(first.Get(), IID_IObjectOriented_QV, keep);
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, ObjOrientOccOI::GetInverse(second.Get()));
  EXPECT_EQ(c->GetOwner(), surface);
  // What the model layer turns into a presentation: the owner's surface and the companion's frame,
  // the identity whatever the surface's placement.
  EXPECT_EQ(Handle(Geom_Surface)::DownCast(c->GetOwner()->GetH()).get(), sphere.get());
  EXPECT_TRUE(IsIdentity(c->Val()));

  // The owner lives while a companion holds it, released first or last.
  held.Reset();
  EXPECT_EQ(surface->GetRefCount(), 2);
  keep.Reset();
  first.Reset();
  EXPECT_EQ(surface->GetRefCount(), 1);
  second.Reset();
  EXPECT_EQ(QV::RefObj::LiveCount(), live - 1);
}

TEST(ObjOrientOccOI_Query, PassesWhatItDoesNotAnswerToItsOwner) {
  auto* surface = new QV::Geom_SurfaceOI(PlacedSphere());
  ComPtr<IUVSurface_QV> held = HandOutAs<IUVSurface_QV>(surface);
  ComPtr<IObjectOriented_QV> companion = CompanionOf(held.Get());
  ASSERT_TRUE(companion);

  ComPtr<IUVSurface_QV> uv = companion.As<IUVSurface_QV>();
  EXPECT_EQ(uv.Get(), held.Get());
  void* none = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(companion->QueryInterface(IID_ICurve_QV, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);

  // Without an owner nothing is passed on.
  ComPtr<IObjectOriented_QV> alone = HandOutAs<IObjectOriented_QV>(new ObjOrientOccOI);
  ASSERT_TRUE(alone);
  none = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(alone->QueryInterface(IID_IUVSurface_QV, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(ObjOrientOccOI::GetInverse(alone.Get())->GetOwner(), nullptr);
}

TEST(ObjOrientOccOI_Frame, HandsOutAFrameObjectThatOutlivesTheCompanion) {
  ComPtr<IUVSurface_QV> held = HandOutAs<IUVSurface_QV>(new QV::Geom_SurfaceOI(PlacedSphere()));
  ComPtr<IObjectOriented_QV> companion = CompanionOf(held.Get());
  const int64_t live = QV::RefObj::LiveCount();
  EXPECT_EQ(companion->GetFrame(nullptr), S_OK);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);

  // A companion made without a frame makes its own when asked.
  ComPtr<IObjectOriented_QV> alone = HandOutAs<IObjectOriented_QV>(new ObjOrientOccOI);
  for (IObjectOriented_QV* c : {companion.Get(), alone.Get()}) {
    ComPtr<IUnknown> frame = FrameOf(c);
    ComPtr<IUnknown> keep;
    QV::Frame* f = QV::FrameOI::GetFrame(frame.Get(), keep);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(IsIdentity(*f));
  }

  ComPtr<IUnknown> frame = FrameOf(companion.Get());
  companion.Reset();
  held.Reset();
  ComPtr<IUnknown> keep;
  QV::Frame* f = QV::FrameOI::GetFrame(frame.Get(), keep);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(IsIdentity(*f));
}

TEST(ObjOrientOccOI_Copy, HoldsTheOwnerAgainAndAFrameOfItsOwn) {
  auto* surface = new QV::Geom_SurfaceOI(PlacedSphere());
  ComPtr<IUVSurface_QV> held = HandOutAs<IUVSurface_QV>(surface);
  const int64_t live = QV::RefObj::LiveCount();
  {
    ObjOrientOccOI source(surface);
    source.Val().Translate(1, 2, 3);
    ObjOrientOccOI copy(source);
    EXPECT_EQ(copy.GetRefCount(), 0);
    EXPECT_EQ(copy.GetOwner(), surface);
    EXPECT_EQ(surface->GetRefCount(), 3);
    EXPECT_NE(&copy.Val(), &source.Val());
    EXPECT_TRUE(QV::Frame::IsSame(copy.Val(), source.Val(), 0));
    copy.Val().Reset();
    EXPECT_FALSE(IsIdentity(source.Val()));
  }
  EXPECT_EQ(surface->GetRefCount(), 1);
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}
