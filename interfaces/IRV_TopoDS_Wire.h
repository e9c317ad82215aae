#pragma once
// The typed handle of a wire wrapper: no operations of its own, the way back to IRV_TopoDS_Shape.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"

struct IRV_TopoDS_Wire : IUnknown {};

template <class Outer>
struct IRV_TopoDS_WireStubs : InterfacePart<Outer, IRV_TopoDS_Wire> {
  using InterfacePart<Outer, IRV_TopoDS_Wire>::InterfacePart;
};
