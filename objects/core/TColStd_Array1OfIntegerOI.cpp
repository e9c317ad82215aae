/*
 * Exposes an integer array through the mirror interfaces; the part's methods hold no state and
 * forward to the array base of the outer wrapper.
 */
#include "objects/core/TColStd_Array1OfIntegerOI.h"

namespace QV {

HRESULT TColStd_Array1OfIntegerOI::QueryInterface(REFIID iid, void** out) {
  // Built once, on the first query, and used for every instance: its entries name members, and the
  // object is supplied by Query.
  static const QiTable<TColStd_Array1OfIntegerOI> table{
      QiPart<&TColStd_Array1OfIntegerOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&TColStd_Array1OfIntegerOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&TColStd_Array1OfIntegerOI::m_xRV_TColStd_Array1>(IID_IRV_TColStd_Array1),
      QiPart<&TColStd_Array1OfIntegerOI::m_xRV_TColStd_Array1OfInteger>(IID_IRV_TColStd_Array1OfInteger),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT TColStd_Array1OfIntegerOI::XRV_TColStd_Array1OfInteger::Init(int lower, int upper) {
  return m_outer->Create(lower, upper);
}

HRESULT TColStd_Array1OfIntegerOI::XRV_TColStd_Array1OfInteger::SetValue(int index, int value) {
  // The index goes last because the base's item calls take one index here and two for a grid.
  return m_outer->WriteItem(value, index);
}

HRESULT TColStd_Array1OfIntegerOI::XRV_TColStd_Array1OfInteger::Value(int index, int* out) {
  return m_outer->ReadItem(out, kAsIs, index);
}

}  // namespace QV
