#pragma once
// The interface of a host model. It has no operations of its own: clients use it to recognise a
// model and reach it through the implementation-pointer identifier.
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"

struct IModel_QV : IUnknown {};

QV_INTERFACE_IID(IModel_QV, "{9F53224C-1A78-4591-A502-B68B4FD7FB74}")

template <class Outer>
struct IModel_QVStubs : InterfacePart<Outer, IModel_QV> {
  using InterfacePart<Outer, IModel_QV>::InterfacePart;
};
