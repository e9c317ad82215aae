#pragma once
// The mirror wrapper of TColgp_Array1OfPnt: an owned array of points, none until Create.
#include <gp_Pnt.hxx>

#include "interfaces/IRV_TColgp_Array1OfPnt.h"
#include "objects/core/ArrayOI.h"

namespace QV {

inline constexpr char kTColgp_Array1OfPntName[] = "TColgp_Array1OfPnt";

class QV_API TColgp_Array1OfPntOI : public Array1OI<TColgp_Array1OfPntOI, OwnedArray<NCollection_Array1<gp_Pnt>>,
                                                    IRV_TColgp_Array1OfPnt, kTColgp_Array1OfPntName> {
 public:
  // IRV_Standard_Object (also for IUnknown), IRV_TColStd_Array1, IRV_TColgp_Array1OfPnt,
  // the implementation pointer.
  HRESULT QueryInterface(REFIID iid, void** out) override;

 private:
  struct XRV_TColgp_Array1OfPnt : IRV_TColgp_Array1OfPntStubs<TColgp_Array1OfPntOI> {
    using IRV_TColgp_Array1OfPntStubs::IRV_TColgp_Array1OfPntStubs;
    HRESULT Init(int lower, int upper) override;
    HRESULT SetValue(int index, const WXPoint* value) override;
    HRESULT Value(int index, WXVect* out) override;
  };
  XRV_TColgp_Array1OfPnt m_xRV_TColgp_Array1OfPnt{this};
};

}  // namespace QV
