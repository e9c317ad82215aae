/*
 * Declares the COM interface through which a counted list of doubles is read and changed by index.
 * The stub part answers E_NOTIMPL to each of its calls, so a class built on it overrides just the
 * ones it supports.
 */
#pragma once
// A host array of doubles. Null out-pointer: DISP_E_PARAMNOTOPTIONAL; index outside [0, count):
// DISP_E_BADINDEX.
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IArrayDouble_QV : IUnknown {
  // The trailing number is the vtable slot, counted from 0 with IUnknown's three methods first.
  virtual HRESULT GetCount(int* out) = 0;              // 3
  virtual HRESULT GetAt(int index, double* out) = 0;   // 4
  virtual HRESULT SetAt(int index, double value) = 0;  // 5
  virtual HRESULT Add(double value) = 0;               // 6
  virtual HRESULT Clear() = 0;                         // 7
};

QV_INTERFACE_IID(IArrayDouble_QV, "{E5956E91-189F-4554-9CDC-AF2DEB9F4741}")

template <class Outer>
struct IArrayDouble_QVStubs : InterfacePart<Outer, IArrayDouble_QV> {
  using InterfacePart<Outer, IArrayDouble_QV>::InterfacePart;
  HRESULT GetCount(int*) override { return E_NOTIMPL; }
  HRESULT GetAt(int, double*) override { return E_NOTIMPL; }
  HRESULT SetAt(int, double) override { return E_NOTIMPL; }
  HRESULT Add(double) override { return E_NOTIMPL; }
  HRESULT Clear() override { return E_NOTIMPL; }
};
