#pragma once
// A host array of doubles. Null out-pointer: 0x8002000F; index outside [0, count): 0x8002000B.
#include "platform/com/IUnknown.h"

struct IArrayDouble_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;              // 3
  virtual HRESULT GetAt(int index, double* out) = 0;   // 4
  virtual HRESULT SetAt(int index, double value) = 0;  // 5
  virtual HRESULT Add(double value) = 0;               // 6
  virtual HRESULT Clear() = 0;                         // 7
};

inline constexpr GUID IID_IArrayDouble_QV = ParseGuid("{E5956E91-189F-4554-9CDC-AF2DEB9F4741}");
