#pragma once
// A host set of intervals, read only. Null out-pointer: 0x8002000F; index outside [0, count):
// 0x8002000B; an object that holds no set: 5023.
#include <cstdint>

#include "platform/com/IUnknown.h"

struct ISetR1_QV : IUnknown {
  virtual HRESULT GetRangeCount(int* out) = 0;                            // 3
  virtual HRESULT GetRange(int index, double* lower, double* upper) = 0;  // 4
  virtual HRESULT GetSingletonCount(int64_t* out) = 0;                    // 5
};

inline constexpr GUID IID_ISetR1_QV = ParseGuid("{05BA8D60-DA8E-4275-8AF8-09AC7CA329CD}");
