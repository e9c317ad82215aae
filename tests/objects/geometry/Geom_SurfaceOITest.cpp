// The generic surface wrapper: normals of real surfaces, its QueryInterface order and its
// counting.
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

ComPtr<IUVSurface_QV> HandOutSurface(Geom_SurfaceOI* fresh) {
  IUVSurface_QV* p = nullptr;
  EXPECT_EQ(HandOut(fresh, IID_IUVSurface_QV, reinterpret_cast<void**>(&p)), S_OK);
  return ComPtr<IUVSurface_QV>::Attach(p);
}

template <class T>
void** Out(T** p) {
  return reinterpret_cast<void**>(p);
}

}  // namespace

TEST(SurfaceNormal, IsTheUnitCrossProductOfTheFirstDerivatives) {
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
    ComPtr<IUVSurface_QV> s = HandOutSurface(new Geom_SurfaceOI(c.surface));
    const double uv[2] = {c.u, c.v};
    WXVect n{7, 7, 7};
    ASSERT_EQ(CallSlot<HRESULT>(s.Get(), 11, static_cast<const double*>(uv), &n), S_OK);  // slot 11
    EXPECT_NEAR(n.x, c.normal.x, 1e-12);
    EXPECT_NEAR(n.y, c.normal.y, 1e-12);
    EXPECT_NEAR(n.z, c.normal.z, 1e-12);
  }
}

TEST(SurfaceNormal, ArgumentsAndTheEmptyWrapper) {
  ComPtr<IUVSurface_QV> s = HandOutSurface(new Geom_SurfaceOI(Sphere(2)));
  const double uv[2] = {0, 0};
  WXVect n{7, 7, 7};
  EXPECT_EQ(s->GetNormal(nullptr, &n), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(s->GetNormal(uv, nullptr), S_OK);
  EXPECT_EQ(n.x, 7);

  // No surface: 5023 before the arguments are looked at.
  ComPtr<IUVSurface_QV> empty = HandOutSurface(new Geom_SurfaceOI);
  EXPECT_EQ(empty->GetNormal(uv, &n), ERROR_INVALID_STATE);
  EXPECT_EQ(empty->GetNormal(nullptr, nullptr), ERROR_INVALID_STATE);
  EXPECT_EQ(n.x, 7);

  // The field creators set is the one the normal reads.
  Geom_SurfaceOI::GetInverse(empty.Get())->surface = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0));
  ASSERT_EQ(empty->GetNormal(uv, &n), S_OK);
  EXPECT_NEAR(n.y, -1, 1e-12);
}

TEST(SurfaceQuery, AnswersInItsFixedOrder) {
  auto* obj = new Geom_SurfaceOI(Sphere(1));
  ComPtr<IUVSurface_QV> uv = HandOutSurface(obj);
  EXPECT_EQ(obj->GetRefCount(), 1);

  IObject_QV* object = nullptr;
  IRV_Standard_Object* standard = nullptr;
  IRV_Geom_Surface* mirror = nullptr;
  IUnknown *u1 = nullptr, *u2 = nullptr;
  ASSERT_EQ(uv->QueryInterface(IID_IObject_QV, Out(&object)), S_OK);
  ASSERT_EQ(uv->QueryInterface(IID_IRV_Standard_Object, Out(&standard)), S_OK);
  ASSERT_EQ(uv->QueryInterface(IID_IRV_Geom_Surface, Out(&mirror)), S_OK);
  ASSERT_EQ(object->QueryInterface(IID_IUnknown, Out(&u1)), S_OK);
  ASSERT_EQ(mirror->QueryInterface(IID_IUnknown, Out(&u2)), S_OK);
  // IUnknown is the IRV_Standard_Object part; every part is a different pointer.
  EXPECT_EQ(u1, u2);
  EXPECT_EQ(u1, static_cast<IUnknown*>(standard));
  EXPECT_NE(static_cast<void*>(object), static_cast<void*>(standard));
  EXPECT_NE(static_cast<void*>(mirror), static_cast<void*>(uv.Get()));
  EXPECT_EQ(obj->GetRefCount(), 6);

  void* raw = nullptr;
  EXPECT_EQ(mirror->QueryInterface(IID_ImplPointer, &raw), S_OK);
  EXPECT_EQ(raw, static_cast<void*>(obj));
  EXPECT_EQ(Geom_SurfaceOI::GetInverse(uv.Get()), obj);
  EXPECT_EQ(obj->GetRefCount(), 6);
  for (IUnknown* p :
       {u1, u2, static_cast<IUnknown*>(object), static_cast<IUnknown*>(standard), static_cast<IUnknown*>(mirror)})
    p->Release();
  EXPECT_EQ(obj->GetRefCount(), 1);

  EXPECT_EQ(uv->QueryInterface(IID_IObject_QV, nullptr), DISP_E_PARAMNOTOPTIONAL);
  raw = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(uv->QueryInterface(IID_IRV_Geom_Geometry, &raw), E_NOINTERFACE);
  EXPECT_EQ(raw, nullptr);
}

TEST(SurfaceQuery, TheGeometricInterfaceOnlyWhileASurfaceIsHeld) {
  ComPtr<IUVSurface_QV> empty = HandOutSurface(new Geom_SurfaceOI);
  void* raw = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(empty->QueryInterface(IID_IGeometricObject_QV, &raw), E_NOINTERFACE);
  EXPECT_EQ(raw, nullptr);

  auto* obj = new Geom_SurfaceOI(Sphere(1));
  ComPtr<IUVSurface_QV> held = HandOutSurface(obj);
  ComPtr<IGeometricObject_QV> geometric;
  ASSERT_EQ(held->QueryInterface(IID_IGeometricObject_QV, geometric.Out()), S_OK);
  EXPECT_EQ(QV::GeometricObjectOI::GetInverse(geometric.Get()), obj);
  // Asked through the base's part, the object still answers as itself.
  ComPtr<IUVSurface_QV> back;
  ASSERT_EQ(geometric->QueryInterface(IID_IUVSurface_QV, back.Out()), S_OK);
  EXPECT_EQ(back.Get(), held.Get());
  ComPtr<IUnknown> unknown;
  ASSERT_EQ(geometric->QueryInterface(IID_IUnknown, unknown.Out()), S_OK);
  ComPtr<IRV_Standard_Object> standard;
  ASSERT_EQ(held->QueryInterface(IID_IRV_Standard_Object, standard.Out()), S_OK);
  EXPECT_EQ(static_cast<void*>(unknown.Get()), static_cast<void*>(standard.Get()));
  EXPECT_EQ(obj->GetRefCount(), 5);
  EXPECT_TRUE(obj->IsValid());
}

TEST(SurfaceObject, NamesAndStringQuery) {
  ComPtr<IUVSurface_QV> s = HandOutSurface(new Geom_SurfaceOI(Sphere(1)));
  ComPtr<IRV_Standard_Object> standard;
  ASSERT_EQ(s->QueryInterface(IID_IRV_Standard_Object, standard.Out()), S_OK);
  BSTR name = nullptr;
  ASSERT_EQ(standard->GetTypeName(&name), S_OK);
  EXPECT_EQ(Utf8FromBstr(name), "Geom_Surface");
  SysFreeString(name);
  IUnknown* copy = reinterpret_cast<IUnknown*>(0x1);
  EXPECT_EQ(standard->Copy(&copy), E_NOTIMPL);
  EXPECT_EQ(standard->Assign(standard.Get()), E_NOTIMPL);
  EXPECT_EQ(QV::ObjectQV::GetOiType(s.Get()), "Geom_SurfaceOI");
}

TEST(SurfaceObject, CountingCopiesAndClones) {
  const int64_t live = QV::RefObj::LiveCount();
  const Handle(Geom_Surface) sphere = Sphere(2);
  auto* obj = new Geom_SurfaceOI(sphere);
  EXPECT_EQ(obj->GetRefCount(), 0);
  ComPtr<IUVSurface_QV> s = HandOutSurface(obj);
  EXPECT_EQ(obj->surface.get(), sphere.get());  // the handle is shared, not copied
  EXPECT_EQ(obj->GetH().get(), sphere.get());

  // A copy shares the handle and starts fresh.
  Geom_SurfaceOI copy(*obj);
  EXPECT_EQ(copy.GetRefCount(), 0);
  EXPECT_EQ(copy.surface.get(), sphere.get());

  // A clone holds a copy of the surface; an empty wrapper has nothing to clone.
  QV::GeometricObjectOI* clone = obj->Clone();
  ASSERT_NE(clone, nullptr);
  auto* cloned = dynamic_cast<Geom_SurfaceOI*>(clone);
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->GetRefCount(), 0);
  ASSERT_FALSE(cloned->surface.IsNull());
  EXPECT_NE(cloned->surface.get(), sphere.get());
  EXPECT_DOUBLE_EQ(Handle(Geom_SphericalSurface)::DownCast(cloned->surface)->Radius(), 2);
  delete clone;
  EXPECT_EQ(Geom_SurfaceOI().Clone(), nullptr);

  // Attaching a geometry that is no surface leaves the wrapper empty.
  copy.AttachGeometry(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)));
  EXPECT_TRUE(copy.surface.IsNull());
  EXPECT_FALSE(copy.IsValid());
  copy.AttachGeometry(sphere);
  EXPECT_EQ(copy.surface.get(), sphere.get());

  EXPECT_EQ(s.Get()->Release(), 0u);  // one release destroys the handed-out object
  s.Detach();
  EXPECT_EQ(QV::RefObj::LiveCount(), live + 1);  // only the copy on the stack remains
}
