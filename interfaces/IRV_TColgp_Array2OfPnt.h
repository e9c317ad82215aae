#pragma once
// The mirror of TColgp_Array2OfPnt; points cross as three doubles.
// Indices are OCCT's (see IRV_TColStd_Array2). A null pointer argument answers
// DISP_E_PARAMNOTOPTIONAL, and an object without an array ERROR_INVALID_STATE, in that order.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_TColgp_Array2OfPnt : IUnknown {
  // As IRV_TColStd_Array2::Create.
  virtual HRESULT Init(int rowLower, int rowUpper, int colLower, int colUpper) = 0;  // 3
  virtual HRESULT SetValue(int row, int col, const WXPoint* value) = 0;              // 4
  virtual HRESULT Value(int row, int col, WXVect* out) = 0;                          // 5
};

template <class Outer>
struct IRV_TColgp_Array2OfPntStubs : InterfacePart<Outer, IRV_TColgp_Array2OfPnt> {
  using InterfacePart<Outer, IRV_TColgp_Array2OfPnt>::InterfacePart;
  HRESULT Init(int, int, int, int) override { return E_NOTIMPL; }
  HRESULT SetValue(int, int, const WXPoint*) override { return E_NOTIMPL; }
  HRESULT Value(int, int, WXVect*) override { return E_NOTIMPL; }
};
