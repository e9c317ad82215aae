#pragma once
// The mirror wrapper of TColgp_Array1OfPnt2d: an owned array of 2D points, none until Create.
#include <gp_Pnt2d.hxx>

#include "interfaces/IRV_TColgp_Array1OfPnt2d.h"
#include "objects/core/ArrayOI.h"

namespace QV {

inline constexpr char kTColgp_Array1OfPnt2dName[] = "TColgp_Array1OfPnt2d";

class QV_API TColgp_Array1OfPnt2dOI : public Array1OI<TColgp_Array1OfPnt2dOI, OwnedArray<NCollection_Array1<gp_Pnt2d>>,
                                                      IRV_TColgp_Array1OfPnt2d, kTColgp_Array1OfPnt2dName> {
 public:
  // IRV_Standard_Object (also for IUnknown), IRV_TColStd_Array1, IRV_TColgp_Array1OfPnt2d,
  // the implementation pointer.
  HRESULT QueryInterface(REFIID iid, void** out) override;

 private:
  struct XRV_TColgp_Array1OfPnt2d : IRV_TColgp_Array1OfPnt2dStubs<TColgp_Array1OfPnt2dOI> {
    using IRV_TColgp_Array1OfPnt2dStubs::IRV_TColgp_Array1OfPnt2dStubs;
    HRESULT SetValue(int index, const Point2D* value) override;
    HRESULT Value(int index, Point2D* out) override;
  };
  XRV_TColgp_Array1OfPnt2d m_xRV_TColgp_Array1OfPnt2d{this};
};

}  // namespace QV
