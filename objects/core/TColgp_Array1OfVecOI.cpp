/*
 * Exposes an array of 3D vectors through the mirror interfaces. It takes the same host types as a
 * point array would, WXPoint in and WXVect out, but stores gp_Vec items.
 */
#include "objects/core/TColgp_Array1OfVecOI.h"

#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

HRESULT TColgp_Array1OfVecOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<TColgp_Array1OfVecOI> table{
      QiPart<&TColgp_Array1OfVecOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&TColgp_Array1OfVecOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&TColgp_Array1OfVecOI::m_xRV_TColStd_Array1>(IID_IRV_TColStd_Array1),
      QiPart<&TColgp_Array1OfVecOI::m_xRV_TColgp_Array1OfVec>(IID_IRV_TColgp_Array1OfVec),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT TColgp_Array1OfVecOI::XRV_TColgp_Array1OfVec::Init(int lower, int upper) {
  return m_outer->Create(lower, upper);
}

HRESULT TColgp_Array1OfVecOI::XRV_TColgp_Array1OfVec::SetValue(int index, const WXPoint* value) {
  // Comes before any use of the array, so a null value gives this code even when no array has been
  // created.
  if (!value) return DISP_E_PARAMNOTOPTIONAL;
  gp_Vec item;
  // Fills a local gp_Vec through the WXPointTo call, source first; WriteItem then receives the
  // finished item.
  MatrOCCAdaptor::WXPointTo(*value, item);
  return m_outer->WriteItem(item, index);
}

HRESULT TColgp_Array1OfVecOI::XRV_TColgp_Array1OfVec::Value(int index, WXVect* out) {
  return m_outer->ReadItem(
      out, [](const gp_Vec& v, WXVect& o) { MatrOCCAdaptor::Copy(o, v); }, index);
}

}  // namespace QV
