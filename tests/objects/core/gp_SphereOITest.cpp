// The sphere value wrapper as the module makes it for a sphere request, and the surface wrapper it
// turns into. Its QueryInterface order and counting are checked with every class in the protocol
// table.
#include <cmath>

#include <gtest/gtest.h>

#include <Standard_ConstructionError.hxx>

#include "interfaces/IRV_gp_Ax3.h"
#include "interfaces/IRV_gp_Sphere.h"
#include "interfaces/ISphere_QV.h"
#include "objects/core/gp_Ax3OI.h"
#include "objects/core/gp_SphereOI.h"
#include "objects/geometry/Geom_SphereOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/services/WrapperRegistry.h"
#include "tests/objects/core/GpValues.h"

namespace {

using QV::gp_SphereOI;

// Asks for the surface interface, which makes a new surface wrapper. A failed query is recorded
// but the null pointer is still returned, so the caller has to check before using it.
ComPtr<ISphere_QV> SurfaceOf(IUnknown* p) {
  ComPtr<ISphere_QV> s = QueryAs<ISphere_QV>(p);
  EXPECT_TRUE(s);
  return s;
}

}  // namespace

// Makes the wrapper through NewWrapper, reads its default value and then follows the reference
// count through the first hand-out.
TEST(gp_SphereOI_Made, TheDefaultIsTheUnitSphereOnDownwardAxes) {
  gp_SphereOI* oi = QV::NewWrapper<gp_SphereOI>();
  ASSERT_NE(oi, nullptr);
  // A new wrapper starts without references; the hand-out below takes the first one, so the count
  // is then 1.
  EXPECT_EQ(oi->GetRefCount(), 0);
  const gp_Sphere& s = oi->Val();
  EXPECT_EQ(s.Radius(), 1.0);
  EXPECT_TRUE(s.Location().IsEqual(gp_Pnt(0, 0, 0), 0));
  EXPECT_TRUE(s.Position().Direction().IsEqual(gp_Dir(0, 0, -1), 0));
  EXPECT_TRUE(s.Position().XDirection().IsEqual(gp_Dir(1, 0, 0), 0));
  // Follows from the right-handed system: (0, 0, -1) x (1, 0, 0) = (0, -1, 0).
  EXPECT_TRUE(s.Position().YDirection().IsEqual(gp_Dir(0, -1, 0), 0));

  ComPtr<IRV_gp_Sphere> handed = HandOutAs<IRV_gp_Sphere>(oi);
  ASSERT_TRUE(handed);
  EXPECT_EQ(oi->GetRefCount(), 1);
  ComPtr<IUnknown> keep;
  // Goes from the interface pointer back to the wrapper and must arrive at the same object, not at
  // a copy.
  EXPECT_EQ(QV::WrapperCast<gp_SphereOI>(handed.Get(), IID_IRV_gp_Sphere, keep), oi);
}

// Takes two surface views of one sphere, compares them with each other and with the value, and
// then changes the value to show that they are detached from it.
TEST(gp_SphereOI_SurfaceView, EachAskMakesASurfaceWrapperOnItsOwnCopy) {
  auto* oi = new gp_SphereOI;
  oi->Val().SetRadius(2);
  oi->Val().SetLocation(gp_Pnt(1, 2, 3));
  ComPtr<IRV_gp_Sphere> value = HandOutAs<IRV_gp_Sphere>(oi);
  const int64_t live = QV::RefObj::LiveCount();

  ComPtr<ISphere_QV> first = SurfaceOf(value.Get());
  ComPtr<ISphere_QV> second = SurfaceOf(value.Get());
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 2);
  QV::Geom_SphereOI* a = QV::Geom_SphereOI::GetInverse(first.Get());
  QV::Geom_SphereOI* b = QV::Geom_SphereOI::GetInverse(second.Get());
  ASSERT_TRUE(a && b);
  ASSERT_NE(a, b);
  ASSERT_FALSE(a->Val().IsNull() || b->Val().IsNull());
  // The two wrappers must not share a geometry either, or a change through one would show in the
  // other.
  EXPECT_NE(a->Val().get(), b->Val().get());
  for (QV::Geom_SphereOI* s : {a, b}) {
    EXPECT_EQ(s->Val()->Radius(), 2.0);
    EXPECT_TRUE(s->Val()->Position().IsCoplanar(oi->Val().Position(), 0, 0));
    EXPECT_TRUE(s->Val()->Location().IsEqual(gp_Pnt(1, 2, 3), 0));
  }

  // Later changes of the value do not reach the surfaces.
  oi->Val().SetRadius(5);
  EXPECT_EQ(a->Val()->Radius(), 2.0);
  first.Reset();
  second.Reset();
  // With both pointers reset the two surface wrappers are gone, so the value wrapper kept no
  // reference to them.
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
}

TEST(gp_SphereOI_Clone, HoldsACopyOfTheValue) {
  // Lives on the stack and is never handed out, so no Release may ever reach it.
  gp_SphereOI oi;
  oi.Val().SetRadius(7);
  QV::GeometricObjectOI* clone = oi.Clone();
  // Clone returns the base class; the cast shows that the copy is again a sphere wrapper and gives
  // access to its value.
  auto* copy = dynamic_cast<gp_SphereOI*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetRefCount(), 0);
  EXPECT_EQ(copy->Val().Radius(), 7.0);
  EXPECT_TRUE(copy->GetH().IsNull());  // the value is no OCCT geometry
  EXPECT_FALSE(copy->IsValid());
  // The clone has no references and was never handed out, so no Release would free it and it has
  // to be deleted by hand.
  delete clone;
}

// Sets a sphere, reads its measures, and then checks that the last accepted radius and placement
// survive the refused calls.
TEST(gp_SphereOI_Mirror, MeasuresAndOcctsErrors) {
  auto* oi = new gp_SphereOI;
  ComPtr<IRV_gp_Sphere> s = HandOutAs<IRV_gp_Sphere>(oi);
  const gp_Ax3 placed(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0));
  const ComPtr<IRV_gp_Ax3> system = gpv::Holding<IRV_gp_Ax3, QV::gp_Ax3OI>(placed);
  EXPECT_EQ(s->Init(system.Get(), 2), S_OK);
  double radius = 0, area = 0, volume = 0;
  EXPECT_EQ(s->Radius(&radius), S_OK);
  EXPECT_EQ(s->Area(&area), S_OK);
  EXPECT_EQ(s->Volume(&volume), S_OK);
  EXPECT_EQ(radius, 2);
  // For radius 2 the area is 4 * pi * 2^2 = 16 pi and the volume is 4/3 * pi * 2^3 = 32 pi / 3.
  EXPECT_DOUBLE_EQ(area, 16 * M_PI);
  EXPECT_DOUBLE_EQ(volume, 32 * M_PI / 3);
  EXPECT_TRUE(oi->Val().Location().IsEqual(placed.Location(), 0));
  // The three measures accept a null out-pointer and still answer S_OK.
  EXPECT_EQ(s->Radius(nullptr), S_OK);
  EXPECT_EQ(s->Area(nullptr), S_OK);
  EXPECT_EQ(s->Volume(nullptr), S_OK);
  EXPECT_EQ(s->SetRadius(0), S_OK);  // a point is a sphere
  EXPECT_EQ(s->SetRadius(3), S_OK);

  EXPECT_THROW(s->SetRadius(-1), Standard_ConstructionError);
  EXPECT_THROW(s->Init(system.Get(), -1), Standard_ConstructionError);
  const gpv::BadArguments bad;
  for (const gpv::BadArgument& b : bad.All()) {
    SCOPED_TRACE(b.what);
    EXPECT_EQ(s->Init(gpv::As<IRV_gp_Ax3>(b), 1), b.answer);
  }
  // 3 is the last radius accepted. The refused calls asked for -1 and 1, so either of those here
  // would mean that a failed call had written its radius.
  EXPECT_EQ(oi->Val().Radius(), 3);
  EXPECT_TRUE(oi->Val().Location().IsEqual(placed.Location(), 0));
}

// Asks for the companion identifier and checks that the refusal leaves the out-pointer null, the
// counts as they were and the placement unchanged.
TEST(gp_SphereOI_Companion, TheCompanionIdentifierEndsInNoInterfaceAndLeavesTheSphere) {
  auto* oi = new gp_SphereOI;
  const gp_Ax3 placed(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0), gp_Dir(0, 0, 1));
  oi->Val().SetPosition(placed);
  ComPtr<IRV_gp_Sphere> s = HandOutAs<IRV_gp_Sphere>(oi);
  const int64_t live = QV::RefObj::LiveCount();
  void* got = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(s->QueryInterface(IID_IGpSphereCompanion, &got), E_NOINTERFACE);
  EXPECT_EQ(got, nullptr);
  // An equal count means that no object made on the way to the refusal is left behind.
  EXPECT_EQ(QV::RefObj::LiveCount(), live);
  EXPECT_EQ(oi->GetRefCount(), 1);
  EXPECT_TRUE(oi->Val().Position().Location().IsEqual(placed.Location(), 0));
  EXPECT_TRUE(oi->Val().Position().Direction().IsEqual(placed.Direction(), 0));
  EXPECT_TRUE(oi->Val().Position().XDirection().IsEqual(placed.XDirection(), 0));
}
