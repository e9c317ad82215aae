/*
 * Exposes an array of doubles through the mirror interfaces, with creation and item access
 * forwarded to the array base of the outer wrapper.
 */
#include "objects/core/TColStd_Array1OfRealOI.h"

namespace QV {

HRESULT TColStd_Array1OfRealOI::QueryInterface(REFIID iid, void** out) {
  // IUnknown is answered by the same part as IRV_Standard_Object, so that each query for it yields
  // one pointer, which COM clients compare to tell objects apart.
  static const QiTable<TColStd_Array1OfRealOI> table{
      QiPart<&TColStd_Array1OfRealOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&TColStd_Array1OfRealOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&TColStd_Array1OfRealOI::m_xRV_TColStd_Array1>(IID_IRV_TColStd_Array1),
      QiPart<&TColStd_Array1OfRealOI::m_xRV_TColStd_Array1OfReal>(IID_IRV_TColStd_Array1OfReal),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT TColStd_Array1OfRealOI::XRV_TColStd_Array1OfReal::Init(int lower, int upper) {
  return m_outer->Create(lower, upper);
}

HRESULT TColStd_Array1OfRealOI::XRV_TColStd_Array1OfReal::SetValue(int index, double value) {
  return m_outer->WriteItem(value, index);
}

HRESULT TColStd_Array1OfRealOI::XRV_TColStd_Array1OfReal::Value(int index, double* out) {
  return m_outer->ReadItem(out, kAsIs, index);
}

}  // namespace QV
