/*
 * Answers interface queries for the generic 2D curve wrapper, all from parts inside the object.
 */
#include "objects/geometry/Geom2d_CurveOI.h"

#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(Geom2d_CurveOI)

namespace QV {

HRESULT Geom2d_CurveOI::QueryInterface(REFIID iid, void** out) {
  // IUnknown shares the IRV_Standard_Object part: COM identity needs the same IUnknown pointer
  // from every query on one object.
  static const QiTable<Geom2d_CurveOI> table{
      QiPart<&Geom2d_CurveOI::m_xObject_QV>(IID_IObject_QV),
      QiPart<&Geom2d_CurveOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&Geom2d_CurveOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&Geom2d_CurveOI::m_xRV_Geom2d_Curve>(IID_IRV_Geom2d_Curve),
      QiPart<&Geom2d_CurveOI::m_xCurve2d_QV>(IID_ICurve2d_QV),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

}  // namespace QV
