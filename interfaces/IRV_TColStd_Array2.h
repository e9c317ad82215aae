#pragma once
// The operations shared by the two-dimensional array mirrors. Bounds are OCCT's own; the array is
// stored row by row, and an element outside it raises OCCT's Standard_OutOfRange
// ("NCollection_Array1::at"), which passes to the caller.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_TColStd_Array2 : IUnknown {
  // A new array in place of the one held; bounds with an upper bound below its lower bound - 1
  // answer DISP_E_BADINDEX and keep the array held.
  virtual HRESULT Create(int rowLower, int rowUpper, int colLower, int colUpper) = 0;  // 3
  // This array becomes a copy of other's, an array of the same class: other null or not answering
  // this class's own mirror interface DISP_E_PARAMNOTOPTIONAL, not one of the module's objects
  // E_UNEXPECTED.
  virtual HRESULT Assign(IUnknown* other) = 0;  // 4
  // The number of rows; without an array ERROR_INVALID_STATE, then a null out writes nothing.
  virtual HRESULT ColLength(int* out) = 0;  // 5
  // The number of columns, as ColLength.
  virtual HRESULT RowLength(int* out) = 0;  // 6
  // A null out writes nothing, then without an array ERROR_INVALID_STATE.
  virtual HRESULT LowerCol(int* out) = 0;  // 7
  virtual HRESULT LowerRow(int* out) = 0;  // 8
  virtual HRESULT UpperCol(int* out) = 0;  // 9
  virtual HRESULT UpperRow(int* out) = 0;  // 10
};

template <class Outer>
struct IRV_TColStd_Array2Stubs : InterfacePart<Outer, IRV_TColStd_Array2> {
  using InterfacePart<Outer, IRV_TColStd_Array2>::InterfacePart;
  HRESULT Create(int, int, int, int) override { return E_NOTIMPL; }
  HRESULT Assign(IUnknown*) override { return E_NOTIMPL; }
  HRESULT ColLength(int*) override { return E_NOTIMPL; }
  HRESULT RowLength(int*) override { return E_NOTIMPL; }
  HRESULT LowerCol(int*) override { return E_NOTIMPL; }
  HRESULT LowerRow(int*) override { return E_NOTIMPL; }
  HRESULT UpperCol(int*) override { return E_NOTIMPL; }
  HRESULT UpperRow(int*) override { return E_NOTIMPL; }
};
