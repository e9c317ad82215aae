#pragma once
// The mirror wrapper of TColStd_Array1OfInteger: an owned array of integers, none until Create.
#include "interfaces/IRV_TColStd_Array1OfInteger.h"
#include "objects/core/ArrayOI.h"

namespace QV {

inline constexpr char kTColStd_Array1OfIntegerName[] = "TColStd_Array1OfInteger";

class QV_API TColStd_Array1OfIntegerOI : public Array1OI<TColStd_Array1OfIntegerOI, OwnedArray<NCollection_Array1<int>>,
                                                         IRV_TColStd_Array1OfInteger, kTColStd_Array1OfIntegerName> {
 public:
  // IRV_Standard_Object (also for IUnknown), IRV_TColStd_Array1, IRV_TColStd_Array1OfInteger,
  // the implementation pointer.
  HRESULT QueryInterface(REFIID iid, void** out) override;

 private:
  struct XRV_TColStd_Array1OfInteger : IRV_TColStd_Array1OfIntegerStubs<TColStd_Array1OfIntegerOI> {
    using IRV_TColStd_Array1OfIntegerStubs::IRV_TColStd_Array1OfIntegerStubs;
    HRESULT Init(int lower, int upper) override;
    HRESULT SetValue(int index, int value) override;
    HRESULT Value(int index, int* out) override;
  };
  XRV_TColStd_Array1OfInteger m_xRV_TColStd_Array1OfInteger{this};
};

}  // namespace QV
