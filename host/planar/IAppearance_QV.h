#pragma once
// The interface of an appearance: its type and its colour (red, green, blue, alpha).
// Null pointer 0x8002000F.
#include "platform/com/IUnknown.h"

struct IAppearance_QV : IUnknown {
  virtual HRESULT GetType(int* out) = 0;                             // 3
  virtual HRESULT GetColor(float rgba[4]) = 0;                       // 4
  virtual HRESULT SetColor(float r, float g, float b, float a) = 0;  // 5
};

inline constexpr GUID IID_IAppearance_QV = ParseGuid("{4C545453-C7FE-4C59-9469-ECC6C81BF6BF}");
