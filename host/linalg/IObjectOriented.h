#pragma once
// The host interface of objects placed by a frame: GetFrame hands out the placement. No host
// class answers it, and it has no identifier.
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IObjectOriented : IUnknown {
  virtual HRESULT GetFrame(IUnknown** out) = 0;  // 3
};

template <class Outer>
struct IObjectOrientedStubs : InterfacePart<Outer, IObjectOriented> {
  using InterfacePart<Outer, IObjectOriented>::InterfacePart;
  HRESULT GetFrame(IUnknown**) override { return E_NOTIMPL; }
};
