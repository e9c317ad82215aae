#pragma once
// A grid of points with 0-based indices: row r and column c address the element at (lower row + r,
// lower column + c) of the OCCT array. An index outside 0 .. rows - 1 or 0 .. cols - 1 answers
// DISP_E_BADINDEX; an object without an array ERROR_INVALID_STATE.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IPointMatrix_QV : IUnknown {
  // Each non-null pointer receives the number of rows or columns (0 without an array).
  virtual HRESULT GetSize(int* rows, int* cols) = 0;  // 3
  // A new array with bounds 1 .. rows and 1 .. cols, every point at the origin; a negative size
  // answers DISP_E_BADINDEX and keeps the array held.
  virtual HRESULT SetSize(int rows, int cols) = 0;  // 4
  // A null out answers DISP_E_PARAMNOTOPTIONAL first.
  virtual HRESULT GetPoint(int row, int col, WXVect* out) = 0;                      // 5
  virtual HRESULT GetPoint(int row, int col, double* x, double* y, double* z) = 0;  // 6
  // A null point answers DISP_E_PARAMNOTOPTIONAL first.
  virtual HRESULT SetPoint(int row, int col, const WXPoint* p) = 0;              // 7
  virtual HRESULT SetPoint(int row, int col, double x, double y, double z) = 0;  // 8
  // This matrix becomes a copy of other's bounds and points; other null, not a point matrix of the
  // module's or without an array: DISP_E_PARAMNOTOPTIONAL.
  virtual HRESULT CopyFrom(IPointMatrix_QV* other) = 0;  // 9
  // Through GetSize; a null out writes nothing.
  virtual HRESULT GetRowCount(int* out) = 0;     // 10
  virtual HRESULT GetColumnCount(int* out) = 0;  // 11
};

template <class Outer>
struct IPointMatrix_QVStubs : InterfacePart<Outer, IPointMatrix_QV> {
  using InterfacePart<Outer, IPointMatrix_QV>::InterfacePart;
  HRESULT GetSize(int*, int*) override { return E_NOTIMPL; }
  HRESULT SetSize(int, int) override { return E_NOTIMPL; }
  HRESULT GetPoint(int, int, WXVect*) override { return E_NOTIMPL; }
  HRESULT GetPoint(int, int, double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT SetPoint(int, int, const WXPoint*) override { return E_NOTIMPL; }
  HRESULT SetPoint(int, int, double, double, double) override { return E_NOTIMPL; }
  HRESULT CopyFrom(IPointMatrix_QV*) override { return E_NOTIMPL; }
  HRESULT GetRowCount(int*) override { return E_NOTIMPL; }
  HRESULT GetColumnCount(int*) override { return E_NOTIMPL; }
};
