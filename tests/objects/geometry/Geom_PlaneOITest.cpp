// The plane wrapper as the module makes it from a host plane, and its surface view. Its
// QueryInterface order and counting are checked with every class in the protocol table.
#include <cmath>

#include <gtest/gtest.h>

#include <Geom_Line.hxx>
#include <gp_Pln.hxx>

#include "host/linalg/Plane.h"
#include "host/linalg/PointDirRecord.h"
#include "objects/geometry/Geom_PlaneOI.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "shape/services/WrapperRegistry.h"

namespace {

using QV::Geom_PlaneOI;
using QV::Plane;
using QV::SMat;

// A null handle ends only this helper, not the calling test. Location and normal are compared
// separately, so a plane covering the same points from another origin fails, and so does a flipped
// normal, whose angle is pi rather than 0.
void ExpectPlane(const Handle(Geom_Plane) & plane, const gp_Pnt& location, const gp_Dir& normal) {
  ASSERT_FALSE(plane.IsNull());
  EXPECT_LT(plane->Pln().Location().Distance(location), 1e-12);
  EXPECT_LT(plane->Pln().Axis().Direction().Angle(normal), 1e-12);
}

}  // namespace

TEST(Geom_PlaneOI_Made, FromAHostPlaneThroughItsPointWithItsNormal) {
  struct Case {
    const char* what;
    Plane plane;
    gp_Pnt location;
    gp_Dir normal;
  };
  // The tilted case's host normal (1, 1, 0) has length sqrt(2), so each unit component is 1 /
  // sqrt(2) = sqrt(0.5), about 0.707.
  const double r = std::sqrt(0.5);
  const Case cases[] = {
      {"xy", Plane(SMat(0, 0, 0), SMat(0, 0, 1)), gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)},
      {"offset, long normal", Plane(SMat(1, 2, 3), SMat(0, 0, 5)), gp_Pnt(1, 2, 3), gp_Dir(0, 0, 1)},
      {"tilted", Plane(SMat(0, 4, 0), SMat(1, 1, 0)), gp_Pnt(0, 4, 0), gp_Dir(r, r, 0)},
      // The module's plane from a host line: the line's point and direction.
      {"from a line record", Plane(Line_QV{{7, 0, 0}, {-1, 0, 0}}), gp_Pnt(7, 0, 0), gp_Dir(-1, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Geom_PlaneOI byConstructor(c.plane);
    ExpectPlane(byConstructor.Val(), c.location, c.normal);

    // This second route starts without a plane, so SetPlane has to supply one. HandOutAs then
    // gives the wrapper its first reference, which handed releases at the end of the pass; made
    // must not be deleted here.
    Geom_PlaneOI* made = QV::NewWrapper<Geom_PlaneOI>();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->Val().IsNull());
    made->SetPlane(c.plane);
    ExpectPlane(made->Val(), c.location, c.normal);
    ComPtr<IPlane_QV> handed = HandOutAs<IPlane_QV>(made);
    ASSERT_TRUE(handed);
    EXPECT_EQ(made->GetRefCount(), 1);
    EXPECT_EQ(Geom_PlaneOI::GetInverse(handed.Get()), made);
  }
}

TEST(Geom_PlaneOI_TearOffs, TheSurfaceViewSharesThePlane) {
  auto* oi = new Geom_PlaneOI(Plane(SMat(0, 0, 2), SMat(0, -1, 0)));
  ComPtr<IPlane_QV> plane = HandOutAs<IPlane_QV>(oi);
  for (const GUID* iid :
       {&static_cast<const GUID&>(IID_IUVSurface_QV), &static_cast<const GUID&>(IID_IRV_Geom_Surface)}) {
    ComPtr<IUnknown> view;
    ASSERT_EQ(plane->QueryInterface(*iid, view.Out()), S_OK);
    ComPtr<IUnknown> keep;
    QV::Geom_SurfaceOI* surface = QV::WrapperCast<QV::Geom_SurfaceOI>(view.Get(), IID_IUVSurface_QV, keep);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->Val().get(), oi->Val().get());
  }
  // The view's normal is the plane's.
  ComPtr<IUVSurface_QV> uv = plane.As<IUVSurface_QV>();
  // A plane has the same normal at every parameter pair, so (3, 4) is arbitrary. Because n starts
  // at zero, the -1 can only come from the call.
  const double at[2] = {3, 4};
  WXVect n{};
  ASSERT_EQ(uv->GetNormal(at, &n), S_OK);
  EXPECT_NEAR(n.y, -1, 1e-12);
}

TEST(Geom_PlaneOI_Geometry, CloneGetHAndAttachGeometry) {
  Geom_PlaneOI oi(gp_Pln(gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0)));
  EXPECT_EQ(oi.GetH().get(), oi.Val().get());
  // The clone comes back as a base pointer that the test owns and deletes. It must hold a
  // different surface object with the same position and normal.
  QV::GeometricObjectOI* clone = oi.Clone();
  auto* copy = dynamic_cast<Geom_PlaneOI*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->Val().get(), oi.Val().get());
  ExpectPlane(copy->Val(), gp_Pnt(1, 0, 0), gp_Dir(1, 0, 0));
  delete clone;

  // A line cannot be held as a plane, so attaching it drops the old plane, and Clone then has
  // nothing to copy and returns null.
  oi.AttachGeometry(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)));
  EXPECT_TRUE(oi.Val().IsNull());
  EXPECT_EQ(oi.Clone(), nullptr);
}
