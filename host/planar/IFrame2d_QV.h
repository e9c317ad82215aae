#pragma once
// The interface of a 2D frame (origin, unit X axis; Y is X turned by +90 degrees). Two doubles per
// value. Null pointer 0x8002000F.
#include "platform/com/IUnknown.h"

struct IFrame2d_QV : IUnknown {
  virtual HRESULT SetOrigin(const double origin[2]) = 0;  // 3
  virtual HRESULT GetOrigin(double out[2]) = 0;           // 4
  virtual HRESULT SetXAxis(const double axis[2]) = 0;     // 5: unit(axis); zero 0x8002000F
  virtual HRESULT GetXAxis(double out[2]) = 0;            // 6
  virtual HRESULT Reset() = 0;                            // 7: origin 0, X axis (1, 0)
  virtual HRESULT GetYAxis(double out[2]) = 0;            // 8
};

inline constexpr GUID IID_IFrame2d_QV = ParseGuid("{B49F519D-B6E9-4742-8B4D-29BA767E48DC}");
