/*
 * Answers interface queries for the 3D line wrapper, some from its own parts and some with new
 * view objects on the same Geom_Line. Queries for the implementation pointer go through
 * RefreshedSelf, because m_lin does not follow the line by itself.
 */
#include "objects/geometry/Geom_LineOI.h"

#include "objects/geometry/Geom_CurveOI.h"
#include "objects/geometry/Geom_GeometryOI.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(Geom_LineOI)

namespace QV {

HRESULT Geom_LineOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<Geom_LineOI> table{
      QiPart<&Geom_LineOI::m_xObject_QV>(IID_IObject_QV),
      QiPart<&Geom_LineOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&Geom_LineOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&Geom_LineOI::m_xRV_Geom_Line>(IID_IRV_Geom_Line),
      QiPart<&Geom_LineOI::m_xLine_QV>(IID_ILine_QV),
      QiTearOff(IID_IRV_Geom_Curve, &CurveView),
      QiTearOff(IID_ICurve_QV, &CurveView),
      // A caller that unwraps the line reads a fresh cache.
      QiImpl(&RefreshedSelf),
      QiBaseClass<GeometricObjectOI>(),
      QiTearOff(IID_IRV_Geom_Geometry, &GeometryTearOff<Geom_LineOI>),
      QiPart<&Geom_LineOI::m_xRV_JetUnivar>(IID_IRV_JetUnivar),
  };
  return table.Query(this, iid, out);
}

void* Geom_LineOI::RefreshedSelf(Geom_LineOI* self) {
  // A curve view can change the shared line without touching m_lin, so the cache is reloaded here;
  // without a line it keeps its last value.
  self->UpdateGp();
  return QiImplSelf(self);
}

HRESULT Geom_LineOI::CurveView(Geom_LineOI* self, REFIID iid, void** out) {
  return HandOut(new Geom_CurveOI(self->m_line), iid, out);
}

GeometricObjectOI* Geom_LineOI::Clone() {
  if (m_line.IsNull()) return nullptr;
  // Copies the line and not the cache, so a change to m_lin that UpdateGeom has not pushed is
  // missing from the clone.
  return new Geom_LineOI(Handle(Geom_Line)::DownCast(m_line->Copy()));
}

Handle(Geom_Geometry) Geom_LineOI::GetH() { return m_line; }

void Geom_LineOI::AttachGeometry(const Handle(Geom_Geometry) & geometry) {
  m_line = Handle(Geom_Line)::DownCast(geometry);
}

}  // namespace QV
