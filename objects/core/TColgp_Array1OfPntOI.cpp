/*
 * Exposes an array of 3D points through the mirror interfaces. Points come in as WXPoint and go
 * out as WXVect, with gp_Pnt as the stored form between the two conversions.
 */
#include "objects/core/TColgp_Array1OfPntOI.h"

#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

HRESULT TColgp_Array1OfPntOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<TColgp_Array1OfPntOI> table{
      QiPart<&TColgp_Array1OfPntOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&TColgp_Array1OfPntOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&TColgp_Array1OfPntOI::m_xRV_TColStd_Array1>(IID_IRV_TColStd_Array1),
      QiPart<&TColgp_Array1OfPntOI::m_xRV_TColgp_Array1OfPnt>(IID_IRV_TColgp_Array1OfPnt),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT TColgp_Array1OfPntOI::XRV_TColgp_Array1OfPnt::Init(int lower, int upper) {
  return m_outer->Create(lower, upper);
}

HRESULT TColgp_Array1OfPntOI::XRV_TColgp_Array1OfPnt::SetValue(int index, const WXPoint* value) {
  // A null point is refused here because the conversion below dereferences it.
  if (!value) return DISP_E_PARAMNOTOPTIONAL;
  gp_Pnt item;
  MatrOCCAdaptor::WXPointTo(*value, item);
  return m_outer->WriteItem(item, index);
}

HRESULT TColgp_Array1OfPntOI::XRV_TColgp_Array1OfPnt::Value(int index, WXVect* out) {
  // The conversion is passed in as a lambda, so that ReadItem can run it on the stored item; Copy
  // takes its destination first, unlike WXPointTo.
  return m_outer->ReadItem(
      out, [](const gp_Pnt& p, WXVect& o) { MatrOCCAdaptor::Copy(o, p); }, index);
}

}  // namespace QV
