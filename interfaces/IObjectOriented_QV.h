#pragma once
// The frame companion of the 3D geometry wrappers: GetFrame hands out a host frame object.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IObjectOriented_QV : IUnknown {
  // A new host frame object for the host frame identifier; null out: 0, nothing made.
  virtual HRESULT GetFrame(IUnknown** out) = 0;  // 3
};

template <class Outer>
struct IObjectOriented_QVStubs : InterfacePart<Outer, IObjectOriented_QV> {
  using InterfacePart<Outer, IObjectOriented_QV>::InterfacePart;
  HRESULT GetFrame(IUnknown**) override { return E_NOTIMPL; }
};
