/*
 * Answers interface queries for the generic 3D curve wrapper and gives its curve to, or takes it
 * from, code that knows only Geom_Geometry. The geometry tear-off reads the curve through GetH.
 */
#include "objects/geometry/Geom_CurveOI.h"

#include "objects/geometry/Geom_GeometryOI.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(Geom_CurveOI)

namespace QV {

HRESULT Geom_CurveOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<Geom_CurveOI> table{
      QiPart<&Geom_CurveOI::m_xObject_QV>(IID_IObject_QV),
      QiPart<&Geom_CurveOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&Geom_CurveOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&Geom_CurveOI::m_xRV_Geom_Curve>(IID_IRV_Geom_Curve),
      QiPart<&Geom_CurveOI::m_xCurve_QV>(IID_ICurve_QV),
      QiSelf(),
      QiBaseClass<GeometricObjectOI>(),
      QiTearOff(IID_IRV_Geom_Geometry, &GeometryTearOff<Geom_CurveOI>),
  };
  return table.Query(this, iid, out);
}

// The result refers to the held curve itself, so a change made through it shows in this wrapper.
Handle(Geom_Geometry) Geom_CurveOI::GetH() { return m_curve; }

void Geom_CurveOI::AttachGeometry(const Handle(Geom_Geometry) & geometry) {
  m_curve = Handle(Geom_Curve)::DownCast(geometry);
}

}  // namespace QV
