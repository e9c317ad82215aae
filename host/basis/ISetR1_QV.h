#pragma once
// A host set of intervals, read only. Null out-pointer: DISP_E_PARAMNOTOPTIONAL; index outside
// [0, count): DISP_E_BADINDEX; an object that holds no set: ERROR_INVALID_STATE.
#include <cstdint>

#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct ISetR1_QV : IUnknown {
  virtual HRESULT GetRangeCount(int* out) = 0;                            // 3
  virtual HRESULT GetRange(int index, double* lower, double* upper) = 0;  // 4
  virtual HRESULT GetSingletonCount(int64_t* out) = 0;                    // 5
};

QV_INTERFACE_IID(ISetR1_QV, "{05BA8D60-DA8E-4275-8AF8-09AC7CA329CD}")

template <class Outer>
struct ISetR1_QVStubs : InterfacePart<Outer, ISetR1_QV> {
  using InterfacePart<Outer, ISetR1_QV>::InterfacePart;
  HRESULT GetRangeCount(int*) override { return E_NOTIMPL; }
  HRESULT GetRange(int, double*, double*) override { return E_NOTIMPL; }
  HRESULT GetSingletonCount(int64_t*) override { return E_NOTIMPL; }
};
