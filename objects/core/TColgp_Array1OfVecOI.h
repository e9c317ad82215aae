#pragma once
// The mirror wrapper of TColgp_Array1OfVec: an owned array of vectors, none until Create.
#include <gp_Vec.hxx>

#include "interfaces/IRV_TColgp_Array1OfVec.h"
#include "objects/core/ArrayOI.h"

namespace QV {

inline constexpr char kTColgp_Array1OfVecName[] = "TColgp_Array1OfVec";

class QV_API TColgp_Array1OfVecOI : public Array1OI<TColgp_Array1OfVecOI, OwnedArray<NCollection_Array1<gp_Vec>>,
                                                    IRV_TColgp_Array1OfVec, kTColgp_Array1OfVecName> {
 public:
  // IRV_Standard_Object (also for IUnknown), IRV_TColStd_Array1, IRV_TColgp_Array1OfVec,
  // the implementation pointer.
  HRESULT QueryInterface(REFIID iid, void** out) override;

 private:
  struct XRV_TColgp_Array1OfVec : IRV_TColgp_Array1OfVecStubs<TColgp_Array1OfVecOI> {
    using IRV_TColgp_Array1OfVecStubs::IRV_TColgp_Array1OfVecStubs;
    HRESULT Init(int lower, int upper) override;
    HRESULT SetValue(int index, const WXPoint* value) override;
    HRESULT Value(int index, WXVect* out) override;
  };
  XRV_TColgp_Array1OfVec m_xRV_TColgp_Array1OfVec{this};
};

}  // namespace QV
