#pragma once
// The mirror of TColStd_Array2OfReal.
// Indices are OCCT's (see IRV_TColStd_Array2). A null pointer argument answers
// DISP_E_PARAMNOTOPTIONAL, and an object without an array ERROR_INVALID_STATE, in that order.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_TColStd_Array2OfReal : IUnknown {
  // As IRV_TColStd_Array2::Create.
  virtual HRESULT Init(int rowLower, int rowUpper, int colLower, int colUpper) = 0;  // 3
  virtual HRESULT SetValue(int row, int col, double value) = 0;                      // 4
  virtual HRESULT Value(int row, int col, double* out) = 0;                          // 5
};

template <class Outer>
struct IRV_TColStd_Array2OfRealStubs : InterfacePart<Outer, IRV_TColStd_Array2OfReal> {
  using InterfacePart<Outer, IRV_TColStd_Array2OfReal>::InterfacePart;
  HRESULT Init(int, int, int, int) override { return E_NOTIMPL; }
  HRESULT SetValue(int, int, double) override { return E_NOTIMPL; }
  HRESULT Value(int, int, double*) override { return E_NOTIMPL; }
};
