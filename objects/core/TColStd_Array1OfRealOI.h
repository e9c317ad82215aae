#pragma once
// The mirror wrapper of TColStd_Array1OfReal: an owned array of doubles, none until Create.
#include "interfaces/IRV_TColStd_Array1OfReal.h"
#include "objects/core/ArrayOI.h"

namespace QV {

inline constexpr char kTColStd_Array1OfRealName[] = "TColStd_Array1OfReal";

class QV_API TColStd_Array1OfRealOI : public Array1OI<TColStd_Array1OfRealOI, OwnedArray<NCollection_Array1<double>>,
                                                      IRV_TColStd_Array1OfReal, kTColStd_Array1OfRealName> {
 public:
  // IRV_Standard_Object (also for IUnknown), IRV_TColStd_Array1, IRV_TColStd_Array1OfReal,
  // the implementation pointer.
  HRESULT QueryInterface(REFIID iid, void** out) override;

 private:
  struct XRV_TColStd_Array1OfReal : IRV_TColStd_Array1OfRealStubs<TColStd_Array1OfRealOI> {
    using IRV_TColStd_Array1OfRealStubs::IRV_TColStd_Array1OfRealStubs;
    HRESULT Init(int lower, int upper) override;
    HRESULT SetValue(int index, double value) override;
    HRESULT Value(int index, double* out) override;
  };
  XRV_TColStd_Array1OfReal m_xRV_TColStd_Array1OfReal{this};
};

}  // namespace QV
