#pragma once
// The interface of a 3D point array (0-based). Null pointer 0x8002000F, index out of range or a
// negative count 0x8002000B, no array held 0x8000FFFF.
#include "host/linalg/XYZRecord.h"
#include "platform/com/IUnknown.h"

struct IPointArray_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;                     // 3
  virtual HRESULT GetPoint(int index, WXVect* out) = 0;       // 4
  virtual HRESULT SetPoint(int index, const WXPoint* p) = 0;  // 5
  virtual HRESULT Add(const WXPoint* p) = 0;                  // 6
  virtual HRESULT SetCount(int count) = 0;                    // 7: new points zero
  virtual HRESULT Clear() = 0;                                // 8
};

inline constexpr GUID IID_IPointArray_QV = ParseGuid("{B0C851E5-7AD9-49E7-A3AB-97C07640C3C1}");
