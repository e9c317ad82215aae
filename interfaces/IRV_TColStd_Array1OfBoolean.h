#pragma once
// The mirror of TColStd_Array1OfBoolean: SetValue stores value != 0, Value writes 1 for true and 0
// for false.
// Indices are OCCT's: one outside the bounds raises OCCT's Standard_OutOfRange, which passes to the
// caller. A null pointer argument answers DISP_E_PARAMNOTOPTIONAL, and an object without an array
// ERROR_INVALID_STATE, in that order.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_TColStd_Array1OfBoolean : IUnknown {
  // As IRV_TColStd_Array1::Create.
  virtual HRESULT Init(int lower, int upper) = 0;               // 3
  virtual HRESULT SetValue(int index, VARIANT_BOOL value) = 0;  // 4
  virtual HRESULT Value(int index, VARIANT_BOOL* out) = 0;      // 5
};

template <class Outer>
struct IRV_TColStd_Array1OfBooleanStubs : InterfacePart<Outer, IRV_TColStd_Array1OfBoolean> {
  using InterfacePart<Outer, IRV_TColStd_Array1OfBoolean>::InterfacePart;
  HRESULT Init(int, int) override { return E_NOTIMPL; }
  HRESULT SetValue(int, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Value(int, VARIANT_BOOL*) override { return E_NOTIMPL; }
};
