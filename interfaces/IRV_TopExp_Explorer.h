#pragma once
// The mirror of TopExp_Explorer over one shape. Types are in OCCT's TopAbs_ShapeEnum numbering.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_TopExp_Explorer : IUnknown {
  // The sub-shapes of a type, in explorer order, as a new shape array (null when there are none).
  virtual HRESULT SubShapes(int type, IUnknown** out) = 0;  // 3
  // The ancestors of a type of a sub-shape within the shape, as a new shape array.
  virtual HRESULT Ancestors(IUnknown* subShape, int ancestorType, IUnknown** out) = 0;  // 4
};

template <class Outer>
struct IRV_TopExp_ExplorerStubs : InterfacePart<Outer, IRV_TopExp_Explorer> {
  using InterfacePart<Outer, IRV_TopExp_Explorer>::InterfacePart;
  HRESULT SubShapes(int, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Ancestors(IUnknown*, int, IUnknown**) override { return E_NOTIMPL; }
};
