#pragma once
// The mirror wrapper of TColStd_Array1OfBoolean: the flags of a TColStd_HArray1OfBoolean, held by
// its handle (a copy of the wrapper shares it), none until Create.
#include "interfaces/IRV_TColStd_Array1OfBoolean.h"
#include "objects/core/ArrayOI.h"

namespace QV {

inline constexpr char kTColStd_Array1OfBooleanName[] = "TColStd_Array1OfBoolean";

class QV_API TColStd_Array1OfBooleanOI : public Array1OI<TColStd_Array1OfBooleanOI, SharedBooleanArray,
                                                         IRV_TColStd_Array1OfBoolean, kTColStd_Array1OfBooleanName> {
 public:
  // IRV_Standard_Object (also for IUnknown), IRV_TColStd_Array1, IRV_TColStd_Array1OfBoolean,
  // the implementation pointer.
  HRESULT QueryInterface(REFIID iid, void** out) override;

 private:
  struct XRV_TColStd_Array1OfBoolean : IRV_TColStd_Array1OfBooleanStubs<TColStd_Array1OfBooleanOI> {
    using IRV_TColStd_Array1OfBooleanStubs::IRV_TColStd_Array1OfBooleanStubs;
    HRESULT Init(int lower, int upper) override;
    HRESULT SetValue(int index, VARIANT_BOOL value) override;
    HRESULT Value(int index, VARIANT_BOOL* out) override;
  };
  XRV_TColStd_Array1OfBoolean m_xRV_TColStd_Array1OfBoolean{this};
};

}  // namespace QV
