#pragma once
// The interface of a matrix of doubles (0-based). Null pointer DISP_E_PARAMNOTOPTIONAL; index
// outside the matrix or a negative size DISP_E_BADINDEX.
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IMatrix_QV : IUnknown {
  virtual HRESULT GetDimensions(int* rows, int* cols) = 0;  // 3
  virtual HRESULT Resize(int rows, int cols) = 0;           // 4: zero-filled
  virtual HRESULT GetElem(int i, int j, double* out) = 0;   // 5
  virtual HRESULT SetElem(int i, int j, double value) = 0;  // 6
};

QV_INTERFACE_IID(IMatrix_QV, "{7C96CD23-D282-4DAD-9BB3-047DA26C5C2E}")

template <class Outer>
struct IMatrix_QVStubs : InterfacePart<Outer, IMatrix_QV> {
  using InterfacePart<Outer, IMatrix_QV>::InterfacePart;
  HRESULT GetDimensions(int*, int*) override { return E_NOTIMPL; }
  HRESULT Resize(int, int) override { return E_NOTIMPL; }
  HRESULT GetElem(int, int, double*) override { return E_NOTIMPL; }
  HRESULT SetElem(int, int, double) override { return E_NOTIMPL; }
};
