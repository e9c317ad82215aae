#pragma once
// The interface of a 2D point array (0-based). Null pointer 0x8002000F, index out of range
// 0x8002000B, no array held 0x8000FFFF.
#include "host/planar/XYRecord.h"
#include "platform/com/IUnknown.h"

struct I2DPointArray_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;                  // 3
  virtual HRESULT GetPoint(int index, QV2D* out) = 0;      // 4
  virtual HRESULT SetPoint(int index, const QV2D* p) = 0;  // 5
  virtual HRESULT Add(const QV2D* p) = 0;                  // 6
};

inline constexpr GUID IID_I2DPointArray_QV = ParseGuid("{EAE198E4-3EA0-4B95-B830-B37081C41BC1}");
