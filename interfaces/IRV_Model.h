#pragma once
// The model layer's interface: adds the shape or geometry of a wrapper object to the model.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_Model : IUnknown {
  // The wrapper's TopoDS_Shape as a new entity of the model, handed out as IRV_Standard_Object
  // (out may be null: the entity stays in the model).
  virtual HRESULT AddShape(IUnknown* shape, IUnknown** out) = 0;  // 3
  // The wrapper's curve as a displayed document entry.
  virtual HRESULT AddGeometry(IUnknown* geometry, IUnknown** out) = 0;  // 4
  // E_NOTIMPL.
  virtual HRESULT Reserved5() = 0;  // 5
};

template <class Outer>
struct IRV_ModelStubs : InterfacePart<Outer, IRV_Model> {
  using InterfacePart<Outer, IRV_Model>::InterfacePart;
  HRESULT AddShape(IUnknown*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT AddGeometry(IUnknown*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Reserved5() override { return E_NOTIMPL; }
};
