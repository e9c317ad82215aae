#pragma once
// The interface of a matrix of doubles (0-based). Null pointer 0x8002000F; index outside the
// matrix or a negative size 0x8002000B.
#include "platform/com/IUnknown.h"

struct IMatrix_QV : IUnknown {
  virtual HRESULT GetDimensions(int* rows, int* cols) = 0;  // 3
  virtual HRESULT Resize(int rows, int cols) = 0;           // 4: zero-filled
  virtual HRESULT GetElem(int i, int j, double* out) = 0;   // 5
  virtual HRESULT SetElem(int i, int j, double value) = 0;  // 6
};

inline constexpr GUID IID_IMatrix_QV = ParseGuid("{7C96CD23-D282-4DAD-9BB3-047DA26C5C2E}");
