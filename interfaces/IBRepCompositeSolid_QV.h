#pragma once
// The product interface of a composite-solid node: its solids. A null or foreign node argument
// answers DISP_E_PARAMNOTOPTIONAL.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IBRepCompositeSolid_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;  // 3
  // Solid i for IBRepSolid_QV.
  virtual HRESULT Get(int i, IUnknown** out) = 0;  // 4
  virtual HRESULT Add(IUnknown* solid) = 0;        // 5
  // A new solid node holding a new empty solid, added and handed out.
  virtual HRESULT AddNew(IUnknown** out) = 0;   // 6
  virtual HRESULT Remove(IUnknown* solid) = 0;  // 7
};

template <class Outer>
struct IBRepCompositeSolid_QVStubs : InterfacePart<Outer, IBRepCompositeSolid_QV> {
  using InterfacePart<Outer, IBRepCompositeSolid_QV>::InterfacePart;
  HRESULT GetCount(int*) override { return E_NOTIMPL; }
  HRESULT Get(int, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Add(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddNew(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Remove(IUnknown*) override { return E_NOTIMPL; }
};
