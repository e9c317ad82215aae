#pragma once
// The product interface of a vertex node. A null out-pointer answers as each slot says.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IBRepVertex_QV : IUnknown {
  // DISP_E_PARAMNOTOPTIONAL when a pointer is null; E_UNEXPECTED for a vertex without shape.
  virtual HRESULT GetPoint(double* x, double* y, double* z) = 0;  // 3
  // 0 and nothing for null.
  virtual HRESULT GetPointV(double xyz[3]) = 0;                // 4
  virtual HRESULT SetPoint(double x, double y, double z) = 0;  // 5
  virtual HRESULT SetPointV(const double xyz[3]) = 0;          // 6
};

template <class Outer>
struct IBRepVertex_QVStubs : InterfacePart<Outer, IBRepVertex_QV> {
  using InterfacePart<Outer, IBRepVertex_QV>::InterfacePart;
  HRESULT GetPoint(double*, double*, double*) override { return E_NOTIMPL; }
  HRESULT GetPointV(double[3]) override { return E_NOTIMPL; }
  HRESULT SetPoint(double, double, double) override { return E_NOTIMPL; }
  HRESULT SetPointV(const double[3]) override { return E_NOTIMPL; }
};
