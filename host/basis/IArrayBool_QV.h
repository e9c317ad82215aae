#pragma once
// A host array of booleans: -1 for true when read, any non-zero value is true when written.
// Null out-pointer: 0x8002000F; index outside [0, count): 0x8002000B.
#include "platform/com/IUnknown.h"

struct IArrayBool_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;                    // 3
  virtual HRESULT GetAt(int index, VARIANT_BOOL* out) = 0;   // 4
  virtual HRESULT SetAt(int index, VARIANT_BOOL value) = 0;  // 5
  virtual HRESULT Add(VARIANT_BOOL value) = 0;               // 6
  virtual HRESULT Clear() = 0;                               // 7
};

inline constexpr GUID IID_IArrayBool_QV = ParseGuid("{14A3C904-6286-4CE1-A9A8-829E8AB3D481}");
