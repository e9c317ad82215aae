#pragma once
// The mirror of TColStd_Array1OfInteger.
// Indices are OCCT's: one outside the bounds raises OCCT's Standard_OutOfRange, which passes to the
// caller. A null pointer argument answers DISP_E_PARAMNOTOPTIONAL, and an object without an array
// ERROR_INVALID_STATE, in that order.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_TColStd_Array1OfInteger : IUnknown {
  // As IRV_TColStd_Array1::Create.
  virtual HRESULT Init(int lower, int upper) = 0;      // 3
  virtual HRESULT SetValue(int index, int value) = 0;  // 4
  virtual HRESULT Value(int index, int* out) = 0;      // 5
};

template <class Outer>
struct IRV_TColStd_Array1OfIntegerStubs : InterfacePart<Outer, IRV_TColStd_Array1OfInteger> {
  using InterfacePart<Outer, IRV_TColStd_Array1OfInteger>::InterfacePart;
  HRESULT Init(int, int) override { return E_NOTIMPL; }
  HRESULT SetValue(int, int) override { return E_NOTIMPL; }
  HRESULT Value(int, int*) override { return E_NOTIMPL; }
};
