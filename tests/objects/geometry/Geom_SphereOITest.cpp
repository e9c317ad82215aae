// The spherical-surface wrapper as the module reads it ("CopyTo" of a sphere object) and its
// surface view. Its QueryInterface order and counting are checked with every class in the
// protocol table.
#include <gtest/gtest.h>

#include <Geom_Plane.hxx>
#include <gp_Ax3.hxx>
#include <gp_Sphere.hxx>

#include "host/basis/ObjectQV.h"
#include "host/linalg/SphereOriented.h"
#include "objects/geometry/Geom_SphereOI.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/convert/QuadOccAdaptor.h"
#include "shape/services/WrapperRegistry.h"

namespace {

using QV::Geom_SphereOI;

// The frame of a sphere centred at (x, y, z). The main axis stays +Z, so only the centre differs
// between callers.
gp_Ax3 At(double x, double y, double z) { return gp_Ax3(gp_Pnt(x, y, z), gp_Dir(0, 0, 1)); }

}  // namespace

TEST(Geom_SphereOI_Made, EachConstructorHoldsItsSphere) {
  struct Case {
    const char* what;
    Geom_SphereOI* oi;
    gp_Pnt centre;
    double radius;  // 0: empty
  };
  const Handle(Geom_SphericalSurface) shared = new Geom_SphericalSurface(At(1, 2, 3), 4);
  // These wrappers all exist before the loop, with a count of zero. In its pass each is taken over
  // by handed, whose release at the end destroys it, so c.oi is usable only until then.
  const Case cases[] = {
      {"default", new Geom_SphereOI, gp_Pnt(), 0},
      {"not created", new Geom_SphereOI(false), gp_Pnt(), 0},
      {"created", new Geom_SphereOI(true), gp_Pnt(0, 0, 0), 1},
      {"from a value", new Geom_SphereOI(gp_Sphere(At(0, 5, 0), 2.5)), gp_Pnt(0, 5, 0), 2.5},
      {"sharing a surface", new Geom_SphereOI(shared), gp_Pnt(1, 2, 3), 4},
      {"from below", QV::NewWrapper<Geom_SphereOI>(), gp_Pnt(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.oi, nullptr);
    EXPECT_EQ(c.oi->GetRefCount(), 0);
    ComPtr<ISphere_QV> handed = HandOutAs<ISphere_QV>(c.oi);
    ASSERT_TRUE(handed);
    EXPECT_EQ(Geom_SphereOI::GetInverse(handed.Get()), c.oi);
    EXPECT_EQ(QV::ObjectQV::GetOiType(handed.Get()), "Geom_SphereOI");
    // s refers to the handle inside the wrapper and relies on handed to keep that wrapper alive. A
    // row's radius of 0 stands for both a null handle and an invalid wrapper.
    const Handle(Geom_SphericalSurface)& s = c.oi->Val();
    EXPECT_EQ(s.IsNull(), c.radius == 0);
    EXPECT_EQ(c.oi->IsValid(), c.radius != 0);
    // An empty wrapper has no radius or centre to compare, so the pass ends before the null handle
    // would be dereferenced.
    if (s.IsNull()) continue;
    EXPECT_DOUBLE_EQ(s->Radius(), c.radius);
    EXPECT_LT(s->Location().Distance(c.centre), 1e-12);
  }
}

TEST(Geom_SphereOI_Read, TheModuleTurnsTheHeldSphereIntoAnOrientedSphere) {
  auto* oi = QV::NewWrapper<Geom_SphereOI>();
  ASSERT_NE(oi, nullptr);
  // The wrapper is handed out while still empty and filled later through read, which is checked to
  // be the same object; held keeps it alive throughout.
  ComPtr<ISphere_QV> held = HandOutAs<ISphere_QV>(oi);
  ComPtr<IUnknown> keep;
  Geom_SphereOI* read = QV::WrapperCast<Geom_SphereOI>(held.Get(), IID_ISphere_QV, keep);
  ASSERT_EQ(read, oi);

  // Nothing for a wrapper without a surface.
  QV::SphereOriented target;
  QV::QuadOccAdaptor::Geom_SphericalSurfaceToSphereOriented(read->Val(), target);
  EXPECT_EQ(target.radius, 0.0);

  // Assigning through Val replaces the wrapper's own handle, so the second conversion sees the new
  // sphere although nothing was handed out again.
  read->Val() = new Geom_SphericalSurface(At(-1, 0, 2), 3);
  QV::QuadOccAdaptor::Geom_SphericalSurfaceToSphereOriented(read->Val(), target);
  EXPECT_DOUBLE_EQ(target.radius, 3);
  EXPECT_DOUBLE_EQ(target.frame.GetOrigin()[0], -1);
  EXPECT_DOUBLE_EQ(target.frame.GetOrigin()[2], 2);
}

TEST(Geom_SphereOI_TearOffs, TheSurfaceViewSharesTheSphere) {
  auto* oi = new Geom_SphereOI(gp_Sphere(gp_Ax3(), 2));
  ComPtr<ISphere_QV> sphere = HandOutAs<ISphere_QV>(oi);
  for (const GUID* iid :
       {&static_cast<const GUID&>(IID_IUVSurface_QV), &static_cast<const GUID&>(IID_IRV_Geom_Surface)}) {
    ComPtr<IUnknown> view;
    ASSERT_EQ(sphere->QueryInterface(*iid, view.Out()), S_OK);
    ComPtr<IUnknown> keep;
    QV::Geom_SurfaceOI* surface = QV::WrapperCast<QV::Geom_SurfaceOI>(view.Get(), IID_IUVSurface_QV, keep);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->Val().get(), oi->Val().get());
  }
  // A change of the shared surface is seen through the view.
  ComPtr<IUVSurface_QV> uv = sphere.As<IUVSurface_QV>();
  // The shared sphere is moved in place. Parameters (0, 0) lie on its equator: with radius 2 that
  // point goes from (2, 0, 0) to (2, 0, 9), so Z is exactly 9, where a view with its own copy
  // would still give 0.
  oi->Val()->SetLocation(gp_Pnt(0, 0, 9));
  EXPECT_EQ(QV::Geom_SurfaceOI::GetInverse(uv.Get())->Val()->Value(0, 0).Z(), 9);
}

TEST(Geom_SphereOI_Geometry, CloneGetHAndAttachGeometry) {
  // Passing true creates a sphere of radius 1 about the origin, which is the radius the clone must
  // show.
  Geom_SphereOI oi(true);
  EXPECT_EQ(oi.GetH().get(), oi.Val().get());
  QV::GeometricObjectOI* clone = oi.Clone();
  auto* copy = dynamic_cast<Geom_SphereOI*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetRefCount(), 0);
  ASSERT_FALSE(copy->Val().IsNull());
  EXPECT_NE(copy->Val().get(), oi.Val().get());
  EXPECT_DOUBLE_EQ(copy->Val()->Radius(), 1);
  delete clone;

  // A plane is a surface too, but this wrapper keeps only spherical ones: the handle becomes null
  // and Clone returns null.
  oi.AttachGeometry(new Geom_Plane(gp_Ax3()));
  EXPECT_TRUE(oi.Val().IsNull());
  EXPECT_EQ(oi.Clone(), nullptr);
}
