#include "objects/core/gp_SphereOI.h"

#include <gp_Ax3.hxx>

#include "objects/geometry/Geom_SphereOI.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(gp_SphereOI)

namespace QV {

gp_SphereOI::gp_SphereOI() : m_sphere(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(0, 0, -1), gp_Dir(1, 0, 0)), 1.0) {}

HRESULT gp_SphereOI::QueryInterface(REFIID iid, void** out) {
  // IGpSphereCompanion is passed on, in the end, to a companion that does not answer it: it comes
  // to the final E_NOINTERFACE.
  static const QiTable<gp_SphereOI> table{
      QiPart<&gp_SphereOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&gp_SphereOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiTearOff(IID_ISphere_QV, &SurfaceView),
      QiSelf(),
      QiBaseClass<GeometricObjectOI>(),
      QiPart<&gp_SphereOI::m_xRV_gp_Sphere>(IID_IRV_gp_Sphere),
      QiPart<&gp_SphereOI::m_xRV_gp_Object>(IID_IRV_gp_Object),
      QiPart<&gp_SphereOI::m_xRV_gp_Transformation>(IID_IRV_gp_Transformation),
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

GeometricObjectOI* gp_SphereOI::Clone() {
  auto* clone = new gp_SphereOI;
  clone->m_sphere = m_sphere;
  return clone;
}

}  // namespace QV
