/*
 * Answers interface queries for the plain geometry wrapper and makes the views that
 * GeometryTearOff returns for other wrappers.
 */
#include "objects/geometry/Geom_GeometryOI.h"

#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(Geom_GeometryOI)

namespace QV {

HRESULT Geom_GeometryOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<Geom_GeometryOI> table{
      QiPart<&Geom_GeometryOI::m_xObject_QV>(IID_IObject_QV),
      QiPart<&Geom_GeometryOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&Geom_GeometryOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&Geom_GeometryOI::m_xRV_Geom_Geometry>(IID_IRV_Geom_Geometry),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT Geom_GeometryOI::HandOutOn(const Handle(Geom_Geometry) & geometry, REFIID iid, void** out) {
  auto* view = new Geom_GeometryOI;
  // Set before the hand-out, so the receiver never sees an empty view of a held geometry; the
  // handle keeps the geometry alive after the outer wrapper is gone.
  view->m_geometry = geometry;
  return HandOut(view, iid, out);
}

}  // namespace QV
