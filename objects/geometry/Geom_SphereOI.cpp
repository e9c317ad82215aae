/*
 * Answers interface queries for the sphere wrapper, creates its default surface, and copies or
 * swaps the surface. Generic surface calls go to a separate view on the same sphere.
 */
#include "objects/geometry/Geom_SphereOI.h"

#include <gp_Ax3.hxx>

#include "objects/geometry/Geom_SurfaceOI.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(Geom_SphereOI)

namespace QV {

Geom_SphereOI::Geom_SphereOI(bool create) {
  // With false the handle stays null, and Clone gives nullptr until a surface is set through Val
  // or AttachGeometry.
  if (create) m_sphere = new Geom_SphericalSurface(gp_Ax3(), 1.0);
}

HRESULT Geom_SphereOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<Geom_SphereOI> table{
      QiPart<&Geom_SphereOI::m_xSphere_QV>(IID_ISphere_QV),
      QiPart<&Geom_SphereOI::m_xSphere_QV>(IID_IUnknown),
      QiTearOff(IID_IUVSurface_QV, &SurfaceView),
      QiTearOff(IID_IRV_Geom_Surface, &SurfaceView),
      QiSelf(),
      QiPart<&Geom_SphereOI::m_xObject_QV>(IID_IObject_QV),
      QiBaseClass<GeometricObjectOI>(),
  };
  return table.Query(this, iid, out);
}

HRESULT Geom_SphereOI::SurfaceView(Geom_SphereOI* self, REFIID iid, void** out) {
  // With no sphere held the view is empty too, and its GetNormal returns ERROR_INVALID_STATE.
  return HandOut(new Geom_SurfaceOI(self->m_sphere), iid, out);
}

GeometricObjectOI* Geom_SphereOI::Clone() {
  if (m_sphere.IsNull()) return nullptr;
  return new Geom_SphereOI(Handle(Geom_SphericalSurface)::DownCast(m_sphere->Copy()));
}

Handle(Geom_Geometry) Geom_SphereOI::GetH() { return m_sphere; }

void Geom_SphereOI::AttachGeometry(const Handle(Geom_Geometry) & geometry) {
  // DownCast gives null for a null handle as well, so attaching null empties the wrapper.
  m_sphere = Handle(Geom_SphericalSurface)::DownCast(geometry);
}

}  // namespace QV
