/*
 * Answers interface queries for the plane wrapper, and copies or swaps its plane. Surface and
 * geometry queries each create a separate object that shares the Geom_Plane.
 */
#include "objects/geometry/Geom_PlaneOI.h"

#include "objects/geometry/Geom_GeometryOI.h"
#include "objects/geometry/Geom_SurfaceOI.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(Geom_PlaneOI)

namespace QV {

HRESULT Geom_PlaneOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<Geom_PlaneOI> table{
      QiPart<&Geom_PlaneOI::m_xObject_QV>(IID_IObject_QV),
      QiPart<&Geom_PlaneOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&Geom_PlaneOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&Geom_PlaneOI::m_xRV_Geom_Plane>(IID_IRV_Geom_Plane),
      QiPart<&Geom_PlaneOI::m_xPlane_QV>(IID_IPlane_QV),
      QiTearOff(IID_IRV_Geom_Surface, &SurfaceView),
      QiTearOff(IID_IUVSurface_QV, &SurfaceView),
      QiSelf(),
      QiBaseClass<GeometricObjectOI>(),
      QiTearOff(IID_IRV_Geom_Geometry, &GeometryTearOff<Geom_PlaneOI>),
      QiPart<&Geom_PlaneOI::m_xRV_JetBivar>(IID_IRV_JetBivar),
  };
  return table.Query(this, iid, out);
}

HRESULT Geom_PlaneOI::SurfaceView(Geom_PlaneOI* self, REFIID iid, void** out) {
  // The view has its own handle: an edit of the plane in place shows in both, but SetPlane and
  // AttachGeometry put another plane here and leave the view on the old one.
  return HandOut(new Geom_SurfaceOI(self->m_plane), iid, out);
}

GeometricObjectOI* Geom_PlaneOI::Clone() {
  if (m_plane.IsNull()) return nullptr;
  // Copy returns a Geom_Geometry handle, so it is cast back to the plane type that the sharing
  // constructor takes.
  return new Geom_PlaneOI(Handle(Geom_Plane)::DownCast(m_plane->Copy()));
}

Handle(Geom_Geometry) Geom_PlaneOI::GetH() { return m_plane; }

void Geom_PlaneOI::AttachGeometry(const Handle(Geom_Geometry) & geometry) {
  m_plane = Handle(Geom_Plane)::DownCast(geometry);
}

}  // namespace QV
