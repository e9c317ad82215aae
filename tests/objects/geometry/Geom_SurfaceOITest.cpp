// The generic surface wrapper: normals of real surfaces, its copies and clones. Its
// QueryInterface order and counting are checked with every class in the protocol table.
#include <cmath>

#include <gtest/gtest.h>

#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <gp_Ax3.hxx>

#include "host/basis/ObjectQV.h"
#include "interfaces/IGeometricObject_QV.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "tests/support/SlotProbe.h"

namespace {

using QV::Geom_SurfaceOI;

Handle(Geom_Surface) Sphere(double r) { return new Geom_SphericalSurface(gp_Ax3(), r); }

}  // namespace

TEST(Geom_SurfaceOI_Normal, IsTheUnitCrossProductOfTheFirstDerivatives) {
  const double pi = M_PI;
  struct Case {
    const char* what;
    Handle(Geom_Surface) surface;
    double u, v;
    WXVect normal;
  };
  const Case cases[] = {
      {"sphere r 2 at (0, 0)", Sphere(2), 0, 0, {1, 0, 0}},
      {"sphere r 2 at (pi/2, 0)", Sphere(2), pi / 2, 0, {0, 1, 0}},
      {"sphere r 2 at (pi, pi/4)", Sphere(2), pi, pi / 4, {-std::sqrt(0.5), 0, std::sqrt(0.5)}},
      {"default plane", new Geom_Plane(gp_Ax3()), 3, -4, {0, 0, 1}},
      {"cylinder r 3 at (0, 5)", new Geom_CylindricalSurface(gp_Ax3(), 3), 0, 5, {1, 0, 0}},
      {"torus 5/1 outer equator", new Geom_ToroidalSurface(gp_Ax3(), 5, 1), pi / 2, 0, {0, 1, 0}},
      // Where the derivatives are parallel there is no normal: the zero vector.
      {"sphere pole", Sphere(2), 0, pi / 2, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ComPtr<IUVSurface_QV> s = HandOutAs<IUVSurface_QV>(new Geom_SurfaceOI(c.surface));
    const double uv[2] = {c.u, c.v};
    WXVect n{7, 7, 7};
    ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 11, static_cast<const double*>(uv), &n), S_OK);  // slot 11
    EXPECT_NEAR(n.x, c.normal.x, 1e-12);
    EXPECT_NEAR(n.y, c.normal.y, 1e-12);
    EXPECT_NEAR(n.z, c.normal.z, 1e-12);
  }
}

TEST(Geom_SurfaceOI_Normal, ArgumentsAndTheEmptyWrapper) {
  ComPtr<IUVSurface_QV> s = HandOutAs<IUVSurface_QV>(new Geom_SurfaceOI(Sphere(2)));
  const double uv[2] = {0, 0};
  WXVect n{7, 7, 7};
  EXPECT_EQ(s->GetNormal(nullptr, &n), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(s->GetNormal(uv, nullptr), S_OK);
  EXPECT_EQ(n.x, 7);

  // No surface: 5023 before the arguments are looked at.
  ComPtr<IUVSurface_QV> empty = HandOutAs<IUVSurface_QV>(new Geom_SurfaceOI);
  EXPECT_EQ(empty->GetNormal(uv, &n), ERROR_INVALID_STATE);
  EXPECT_EQ(empty->GetNormal(nullptr, nullptr), ERROR_INVALID_STATE);
  EXPECT_EQ(n.x, 7);

  // The field creators set is the one the normal reads.
  Geom_SurfaceOI::GetInverse(empty.Get())->Val() = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0));
  ASSERT_EQ(empty->GetNormal(uv, &n), S_OK);
  EXPECT_NEAR(n.y, -1, 1e-12);
}

TEST(Geom_SurfaceOI_Query, TheBasePartLeadsBackToTheSurfaceWrapper) {
  auto* obj = new Geom_SurfaceOI(Sphere(1));
  ComPtr<IUVSurface_QV> held = HandOutAs<IUVSurface_QV>(obj);
  ComPtr<IGeometricObject_QV> geometric = held.As<IGeometricObject_QV>();
  ASSERT_TRUE(geometric);
  EXPECT_EQ(QV::GeometricObjectOI::GetInverse(geometric.Get()), obj);
  EXPECT_EQ(Geom_SurfaceOI::GetInverse(held.Get()), obj);
  EXPECT_TRUE(obj->IsValid());
}

TEST(Geom_SurfaceOI_Object, NamesAndStringQuery) {
  ComPtr<IUVSurface_QV> s = HandOutAs<IUVSurface_QV>(new Geom_SurfaceOI(Sphere(1)));
  ComPtr<IRV_Standard_Object> standard = s.As<IRV_Standard_Object>();
  ASSERT_TRUE(standard);
  BSTR name = nullptr;
  ASSERT_EQ(standard->GetTypeName(&name), S_OK);
  EXPECT_EQ(Utf8FromBstr(name), "Geom_Surface");
  SysFreeString(name);
  IUnknown* copy = reinterpret_cast<IUnknown*>(0x1);
  EXPECT_EQ(standard->Copy(&copy), E_NOTIMPL);
  EXPECT_EQ(standard->Assign(standard.Get()), E_NOTIMPL);
  EXPECT_EQ(QV::ObjectQV::GetOiType(s.Get()), "Geom_SurfaceOI");
}

TEST(Geom_SurfaceOI_Object, CountingCopiesAndClones) {
  const int64_t live = QV::RefObj::LiveCount();
  const Handle(Geom_Surface) sphere = Sphere(2);
  auto* obj = new Geom_SurfaceOI(sphere);
  EXPECT_EQ(obj->GetRefCount(), 0);
  ComPtr<IUVSurface_QV> s = HandOutAs<IUVSurface_QV>(obj);
  EXPECT_EQ(obj->Val().get(), sphere.get());  // the handle is shared, not copied
  EXPECT_EQ(obj->GetH().get(), sphere.get());

  // A copy shares the handle and starts fresh.
  Geom_SurfaceOI copy(*obj);
  EXPECT_EQ(copy.GetRefCount(), 0);
  EXPECT_EQ(copy.Val().get(), sphere.get());

  // A clone holds a copy of the surface; an empty wrapper has nothing to clone.
  QV::GeometricObjectOI* clone = obj->Clone();
  ASSERT_NE(clone, nullptr);
  auto* cloned = dynamic_cast<Geom_SurfaceOI*>(clone);
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->GetRefCount(), 0);
  ASSERT_FALSE(cloned->Val().IsNull());
  EXPECT_NE(cloned->Val().get(), sphere.get());
  EXPECT_DOUBLE_EQ(Handle(Geom_SphericalSurface)::DownCast(cloned->Val())->Radius(), 2);
  delete clone;
  EXPECT_EQ(Geom_SurfaceOI().Clone(), nullptr);

  // Attaching a geometry that is no surface leaves the wrapper empty.
  copy.AttachGeometry(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  EXPECT_TRUE(copy.Val().IsNull());
  EXPECT_FALSE(copy.IsValid());
  copy.AttachGeometry(sphere);
  EXPECT_EQ(copy.Val().get(), sphere.get());

  EXPECT_EQ(s.Get()->Release(), 0u);  // one release destroys the handed-out object
  s.Detach();
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);  // only the copy on the stack remains
}
