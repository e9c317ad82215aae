#pragma once
// The mirror of TColgp_Array1OfVec; vectors cross as three doubles.
// Indices are OCCT's: one outside the bounds raises OCCT's Standard_OutOfRange, which passes to the
// caller. A null pointer argument answers DISP_E_PARAMNOTOPTIONAL, and an object without an array
// ERROR_INVALID_STATE, in that order.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_TColgp_Array1OfVec : IUnknown {
  // As IRV_TColStd_Array1::Create.
  virtual HRESULT Init(int lower, int upper) = 0;                 // 3
  virtual HRESULT SetValue(int index, const WXPoint* value) = 0;  // 4
  virtual HRESULT Value(int index, WXVect* out) = 0;              // 5
};

template <class Outer>
struct IRV_TColgp_Array1OfVecStubs : InterfacePart<Outer, IRV_TColgp_Array1OfVec> {
  using InterfacePart<Outer, IRV_TColgp_Array1OfVec>::InterfacePart;
  HRESULT Init(int, int) override { return E_NOTIMPL; }
  HRESULT SetValue(int, const WXPoint*) override { return E_NOTIMPL; }
  HRESULT Value(int, WXVect*) override { return E_NOTIMPL; }
};
