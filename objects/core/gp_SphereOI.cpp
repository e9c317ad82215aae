#include "objects/core/gp_SphereOI.h"

#include "interfaces/IRV_gp_Ax3.h"
#include "objects/core/gp_ObjectOrientedOI.h"
#include "objects/geometry/Geom_SphereOI.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(gp_SphereOI)

namespace QV {

gp_SphereOI::gp_SphereOI() : m_sphere(DownwardPlacement(), 1.0) {}

HRESULT gp_SphereOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<gp_SphereOI> table{
      QiPart<&gp_SphereOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_SphereOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiTearOff(IID_ISphere_QV, &SurfaceView),
      QiSelf(),
      QiBaseClass<GeometricObjectOI>(),
      QiPart<&gp_SphereOI::m_xRV_gp_Sphere>(IID_IRV_gp_Sphere),
      QiPart<&gp_SphereOI::m_xRV_gp_Object>(IID_IRV_gp_Object),
      QiPart<&gp_SphereOI::m_xRV_gp_Transformation>(IID_IRV_gp_Transformation),
      QiTearOff(IID_IGpSphereCompanion, &Companion),
  };
  return table.Query(this, iid, out);
}

// The surface wrapper belongs to the layer above: it is made through the registry and given its
// surface through its base, whose type is this layer's (a cast to or a call on the wrapper's own
// class here would refer to that class's type information, which the sanitizer's type checks read).
HRESULT gp_SphereOI::SurfaceView(gp_SphereOI* self, REFIID iid, void** out) {
  WrapperRegistry::Make make = WrapperRegistry::FindMake(Geom_SphereOI::kClassName);
  if (!make) return E_NOINTERFACE;
  auto* view = static_cast<GeometricObjectOI*>(make());
  view->AttachGeometry(new Geom_SphericalSurface(self->m_sphere));
  return HandOut(view, iid, out);
}

// A new transformation companion on the sphere's placement, asked for the identifier, which it does
// not answer: the companion is destroyed and the request ends in E_NOINTERFACE. The sphere is left
// as it is (moving it by the companion's transformation would displace it by its own placement).
HRESULT gp_SphereOI::Companion(gp_SphereOI* self, REFIID iid, void** out) {
  return HandOut(new gp_ObjectOrientedOI(self->m_sphere.Position()), iid, out);
}

GeometricObjectOI* gp_SphereOI::Clone() { return new gp_SphereOI(*this); }

HRESULT gp_SphereOI::XRV_gp_Sphere::Init(IRV_gp_Ax3* position, double radius) {
  return With(ReadAx3, position, [&](const gp_Ax3& a) { m_outer->m_sphere = gp_Sphere(a, radius); });
}

HRESULT gp_SphereOI::XRV_gp_Sphere::SetRadius(double radius) {
  m_outer->m_sphere.SetRadius(radius);
  return S_OK;
}

HRESULT gp_SphereOI::XRV_gp_Sphere::Area(double* out) { return WriteIfAsked(out, m_outer->m_sphere.Area()); }

HRESULT gp_SphereOI::XRV_gp_Sphere::Coefficients(double* a1, double* a2, double* a3, double* b1, double* b2, double* b3,
                                                 double* c1, double* c2, double* c3, double* d) {
  return WriteQuadricCoefficients(m_outer->m_sphere, a1, a2, a3, b1, b2, b3, c1, c2, c3, d);
}

HRESULT gp_SphereOI::XRV_gp_Sphere::Radius(double* out) { return WriteIfAsked(out, m_outer->m_sphere.Radius()); }

HRESULT gp_SphereOI::XRV_gp_Sphere::Volume(double* out) { return WriteIfAsked(out, m_outer->m_sphere.Volume()); }

}  // namespace QV
