/*
 * Answers the flag array's interfaces and passes its calls on to the shared array base, converting
 * between VARIANT_BOOL and bool on the way in and out.
 */
#include "objects/core/TColStd_Array1OfBooleanOI.h"

namespace QV {

HRESULT TColStd_Array1OfBooleanOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<TColStd_Array1OfBooleanOI> table{
      QiPart<&TColStd_Array1OfBooleanOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&TColStd_Array1OfBooleanOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&TColStd_Array1OfBooleanOI::m_xRV_TColStd_Array1>(IID_IRV_TColStd_Array1),
      QiPart<&TColStd_Array1OfBooleanOI::m_xRV_TColStd_Array1OfBoolean>(IID_IRV_TColStd_Array1OfBoolean),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT TColStd_Array1OfBooleanOI::XRV_TColStd_Array1OfBoolean::Init(int lower, int upper) {
  return m_outer->Create(lower, upper);
}

HRESULT TColStd_Array1OfBooleanOI::XRV_TColStd_Array1OfBoolean::SetValue(int index, VARIANT_BOOL value) {
  // Any non-zero value is stored as true, so -1 (VARIANT_TRUE) and 1 have the same effect.
  return m_outer->WriteItem(value != 0, index);
}

HRESULT TColStd_Array1OfBooleanOI::XRV_TColStd_Array1OfBoolean::Value(int index, VARIANT_BOOL* out) {
  // True is read back as 1, so a flag written as -1 does not return as -1; compare with zero, not
  // with VARIANT_TRUE.
  return m_outer->ReadItem(
      out, [](bool flag, VARIANT_BOOL& o) { o = flag ? 1 : 0; }, index);
}

}  // namespace QV
