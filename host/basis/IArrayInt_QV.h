#pragma once
// A host array of 32-bit integers. Null out-pointer: 0x8002000F; index outside [0, count): 0x8002000B.
#include "platform/com/IUnknown.h"

struct IArrayInt_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;           // 3
  virtual HRESULT GetAt(int index, int* out) = 0;   // 4
  virtual HRESULT SetAt(int index, int value) = 0;  // 5
  virtual HRESULT Add(int value) = 0;               // 6
  virtual HRESULT Clear() = 0;                      // 7
};

inline constexpr GUID IID_IArrayInt_QV = ParseGuid("{9CC4828A-4166-4403-81E6-E661EA38BED0}");
