#pragma once
// How the geometry wrapper bases (3D and 2D) pass a request on to the node or the B-rep geometry
// they were built on. Nodes and B-rep geometries are RefObj-first classes: the object starts with
// its RefObj part, so their QueryInterface is reached through that base by address, without their
// own headers.
#include "host/basis/RefObj.h"

namespace QV {

template <class View>
HRESULT AskHeldNode(View* v, REFIID iid, void** out) {
  return v->GetNode() ? reinterpret_cast<RefObj*>(v->GetNode())->QueryInterface(iid, out) : E_NOINTERFACE;
}

template <class View>
HRESULT AskHeldBRepGeometry(View* v, REFIID iid, void** out) {
  return v->GetBRepGeometry() ? reinterpret_cast<RefObj*>(v->GetBRepGeometry())->QueryInterface(iid, out)
                              : E_NOINTERFACE;
}

}  // namespace QV
