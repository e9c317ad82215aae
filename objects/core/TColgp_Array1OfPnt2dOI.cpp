/*
 * Exposes an array of 2D points through the mirror interfaces, converting between the host's
 * Point2D and gp_Pnt2d around the base's item calls.
 */
#include "objects/core/TColgp_Array1OfPnt2dOI.h"

#include "shape/convert/MatrOCCAdaptor.h"

namespace QV {

HRESULT TColgp_Array1OfPnt2dOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<TColgp_Array1OfPnt2dOI> table{
      QiPart<&TColgp_Array1OfPnt2dOI::m_xRV_Standard_Object>(IID_IRV_Standard_Object),
      QiPart<&TColgp_Array1OfPnt2dOI::m_xRV_Standard_Object>(IID_IUnknown),
      QiPart<&TColgp_Array1OfPnt2dOI::m_xRV_TColStd_Array1>(IID_IRV_TColStd_Array1),
      QiPart<&TColgp_Array1OfPnt2dOI::m_xRV_TColgp_Array1OfPnt2d>(IID_IRV_TColgp_Array1OfPnt2d),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT TColgp_Array1OfPnt2dOI::XRV_TColgp_Array1OfPnt2d::SetValue(int index, const Point2D* value) {
  // Tested before the conversion dereferences value, so a null point is reported whatever the
  // index is.
  if (!value) return DISP_E_PARAMNOTOPTIONAL;
  gp_Pnt2d item;
  MatrOCCAdaptor::CopyPoint2Dto(*value, item);
  return m_outer->WriteItem(item, index);
}

HRESULT TColgp_Array1OfPnt2dOI::XRV_TColgp_Array1OfPnt2d::Value(int index, Point2D* out) {
  // Mind the argument order: CopyPoint2D takes the destination first, while CopyPoint2Dto in
  // SetValue takes the source first.
  return m_outer->ReadItem(
      out, [](const gp_Pnt2d& p, Point2D& o) { MatrOCCAdaptor::CopyPoint2D(o, p); }, index);
}

}  // namespace QV
