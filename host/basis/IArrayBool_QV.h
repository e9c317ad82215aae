#pragma once
// A host array of booleans: -1 for true when read, any non-zero value is true when written.
// Null out-pointer: DISP_E_PARAMNOTOPTIONAL; index outside [0, count): DISP_E_BADINDEX.
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IArrayBool_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;                    // 3
  virtual HRESULT GetAt(int index, VARIANT_BOOL* out) = 0;   // 4
  virtual HRESULT SetAt(int index, VARIANT_BOOL value) = 0;  // 5
  virtual HRESULT Add(VARIANT_BOOL value) = 0;               // 6
  virtual HRESULT Clear() = 0;                               // 7
};

QV_INTERFACE_IID(IArrayBool_QV, "{14A3C904-6286-4CE1-A9A8-829E8AB3D481}")

template <class Outer>
struct IArrayBool_QVStubs : InterfacePart<Outer, IArrayBool_QV> {
  using InterfacePart<Outer, IArrayBool_QV>::InterfacePart;
  HRESULT GetCount(int*) override { return E_NOTIMPL; }
  HRESULT GetAt(int, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SetAt(int, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Add(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Clear() override { return E_NOTIMPL; }
};
