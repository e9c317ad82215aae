#pragma once
// The interface of an appearance: its type and its colour (red, green, blue, alpha).
// Null pointer DISP_E_PARAMNOTOPTIONAL.
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IAppearance_QV : IUnknown {
  virtual HRESULT GetType(int* out) = 0;                             // 3
  virtual HRESULT GetColor(float rgba[4]) = 0;                       // 4
  virtual HRESULT SetColor(float r, float g, float b, float a) = 0;  // 5
};

QV_INTERFACE_IID(IAppearance_QV, "{4C545453-C7FE-4C59-9469-ECC6C81BF6BF}")

template <class Outer>
struct IAppearance_QVStubs : InterfacePart<Outer, IAppearance_QV> {
  using InterfacePart<Outer, IAppearance_QV>::InterfacePart;
  HRESULT GetType(int*) override { return E_NOTIMPL; }
  HRESULT GetColor(float*) override { return E_NOTIMPL; }
  HRESULT SetColor(float, float, float, float) override { return E_NOTIMPL; }
};
