#pragma once
// What the node interfaces share: reading the node behind an interface argument, and handing out
// a list of nodes as a new shape array (made through the wrapper registry).
#include <vector>

#include <Standard_NullObject.hxx>

#include "interfaces/IShapeArray_QV.h"
#include "objects/topology/ShapeArrayOI.h"
#include "platform/com/ComPtr.h"
#include "platform/com/HandOut.h"
#include "platform/com/ImplCast.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

// The node of class Kind behind p, once p has answered the node interface iid: null for null, a
// foreign object or a node of another kind. No reference is kept; the caller's pointer keeps the
// node alive.
template <class Kind>
Kind* NodeBehind(IUnknown* p, REFIID iid) {
  ComPtr<IUnknown> keep;
  return ImplCast<Kind>(p, iid, keep);
}

// NodeBehind for the statics that must answer a node: Standard_NullObject (with `who`) otherwise.
template <class Kind>
Kind& RequireNode(IUnknown* p, REFIID iid, const char* who) {
  Kind* node = NodeBehind<Kind>(p, iid);
  if (!node) throw Standard_NullObject(who);
  return *node;
}

// A new shape array (count 0) with each node's IBRepShape_QV in order, one reference each; null
// when the array class is not registered.
ShapeArrayOI* NewNodeArray(const std::vector<ShapeQv*>& nodes);

// The nodes handed out in a new shape array; a null out-pointer answers S_OK and makes nothing.
template <class Out>
HRESULT HandOutNodes(const std::vector<ShapeQv*>& nodes, Out** out) {
  if (!out) return S_OK;
  ShapeArrayOI* array = NewNodeArray(nodes);
  if (!array) return E_UNEXPECTED;
  return HandOutAs<IShapeArray_QV>(array, out);
}

// The nodes of the type that the node lists (its virtual ListSubShapes), handed out so.
template <class Out>
HRESULT HandOutSubShapes(ShapeQv& node, ShapeType_QV type, Out** out) {
  if (!out) return S_OK;
  std::vector<ShapeQv*> nodes;
  node.ListSubShapes(type, nodes);
  return HandOutNodes(nodes, out);
}

}  // namespace QV
