#include "objects/geometry/Geom_SurfaceOI.h"

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "host/linalg/SMat.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(Geom_SurfaceOI)

namespace QV {

namespace {

SMat ToSMat(const gp_Vec& v) { return SMat(v.X(), v.Y(), v.Z()); }

}  // namespace

HRESULT Geom_SurfaceOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<Geom_SurfaceOI> table{
      QiPart<&Geom_SurfaceOI::m_xObject_QV>(IID_IObject_QV),
      QiPart<&Geom_SurfaceOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&Geom_SurfaceOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&Geom_SurfaceOI::m_xRV_Geom_Surface>(IID_IRV_Geom_Surface),
      QiPart<&Geom_SurfaceOI::m_xUVSurface_QV>(IID_IUVSurface_QV),
      QiSelf(),
      // The typed surface views join here. An empty wrapper answers nothing beyond its own parts
      // and the implementation pointer.
      QiBaseClass<GeometricObjectOI>().When(&HoldsSurface),
  };
  return table.Query(this, iid, out);
}

GeometricObjectOI* Geom_SurfaceOI::Clone() {
  if (m_surface.IsNull()) return nullptr;
  return new Geom_SurfaceOI(Handle(Geom_Surface)::DownCast(m_surface->Copy()));
}

Handle(Geom_Geometry) Geom_SurfaceOI::GetH() { return m_surface; }

void Geom_SurfaceOI::AttachGeometry(const Handle(Geom_Geometry) & geometry) {
  m_surface = Handle(Geom_Surface)::DownCast(geometry);
}

Geom_SurfaceOI* Geom_SurfaceOI::GetInverse(IUVSurface_QV* p) { return InverseOf<Geom_SurfaceOI>(p); }

// --- IUVSurface_QV

HRESULT Geom_SurfaceOI::XUVSurface_QV::GetNormal(const double uv[2], WXVect* out) {
  const Handle(Geom_Surface)& s = m_outer->m_surface;
  if (s.IsNull()) return ERROR_INVALID_STATE;
  if (!uv) return DISP_E_PARAMNOTOPTIONAL;
  if (!out) return S_OK;
  gp_Pnt p;
  gp_Vec d1u, d1v;
  s->D1(uv[0], uv[1], p, d1u, d1v);
  // Where the derivatives are parallel (a pole, a degenerate edge) there is no normal and the
  // zero vector is written.
  SMat normal;
  normal.CrossProdNormalized(ToSMat(d1u), ToSMat(d1v));
  normal.CopyTo(*out);
  return S_OK;
}

}  // namespace QV
