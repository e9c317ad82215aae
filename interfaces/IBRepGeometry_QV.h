#pragma once
// The product interface of a B-rep geometry: its root node and the node's shape.
#include "interfaces/IBRepShape_QV.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IBRepGeometry_QV : IUnknown {
  // The root node; null out: 0 and nothing done. Without a shape the out is null, a message is
  // pushed on the error state and the answer is still 0.
  virtual HRESULT GetShape(IBRepShape_QV** out) = 0;  // 3
  // A new node tree over the given node's shape; null: the root drops its shape.
  virtual HRESULT SetShape(IBRepShape_QV* shape) = 0;  // 4
  // A new root holding an empty shape of the type; E_UNEXPECTED when no root results.
  virtual HRESULT CreateShape(int type, IBRepShape_QV** out) = 0;  // 5
  virtual HRESULT Clear() = 0;                                     // 6
};

template <class Outer>
struct IBRepGeometry_QVStubs : InterfacePart<Outer, IBRepGeometry_QV> {
  using InterfacePart<Outer, IBRepGeometry_QV>::InterfacePart;
  HRESULT GetShape(IBRepShape_QV**) override { return E_NOTIMPL; }
  HRESULT SetShape(IBRepShape_QV*) override { return E_NOTIMPL; }
  HRESULT CreateShape(int, IBRepShape_QV**) override { return E_NOTIMPL; }
  HRESULT Clear() override { return E_NOTIMPL; }
};
