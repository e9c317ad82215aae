/*
 * Answers interface queries for a 2D B-spline curve wrapper from one table, and copies or swaps
 * the curve behind it.
 */
#include "objects/geometry/Geom2d_BSplineCurveOI.h"

#include "objects/geometry/Geom2d_CurveOI.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(Geom2d_BSplineCurveOI)

namespace QV {

HRESULT Geom2d_BSplineCurveOI::QueryInterface(REFIID iid, void** out) {
  // Built on the first query and shared by all wrappers of the class, so entries name members and
  // functions, and the object asked is passed to Query.
  static const QiTable<Geom2d_BSplineCurveOI> table{
      QiPart<&Geom2d_BSplineCurveOI::m_xObject_QV>(IID_IObject_QV),
      QiPart<&Geom2d_BSplineCurveOI::m_xObject_QV>(IID_IUnknown),
      QiPart<&Geom2d_BSplineCurveOI::m_xBSplineCurve2d_QV>(IID_IBSplineCurve2d_QV),
      QiTearOff(IID_ICurve2d_QV, &CurveView),
      QiSelf(),
      QiBaseClass<GeometricObject2dOI>(),
  };
  return table.Query(this, iid, out);
}

HRESULT Geom2d_BSplineCurveOI::CurveView(Geom2d_BSplineCurveOI* self, REFIID iid, void** out) {
  // The view holds its own handle on the same curve; a later AttachGeometry here leaves it on the
  // old one.
  return HandOut(new Geom2d_CurveOI(self->m_curve), iid, out);
}

GeometricObject2dOI* Geom2d_BSplineCurveOI::Clone() {
  if (m_curve.IsNull()) return nullptr;
  return new Geom2d_BSplineCurveOI(Handle(Geom2d_BSplineCurve)::DownCast(m_curve->Copy()));
}

Handle(Geom2d_Geometry) Geom2d_BSplineCurveOI::GetH() { return m_curve; }

void Geom2d_BSplineCurveOI::AttachGeometry(const Handle(Geom2d_Geometry) & geometry) {
  m_curve = Handle(Geom2d_BSplineCurve)::DownCast(geometry);
}

}  // namespace QV
