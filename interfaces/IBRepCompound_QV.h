#pragma once
// The product interface of a compound node: its direct children. A null or foreign node argument
// answers DISP_E_PARAMNOTOPTIONAL.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IBRepCompound_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;  // 3
  // Child i for IBRepShape_QV.
  virtual HRESULT Get(int i, IUnknown** out) = 0;  // 4
  virtual HRESULT Add(IUnknown* shape) = 0;        // 5
  // A new empty node of the ShapeType_QV with an empty OCCT shape, added and handed out.
  virtual HRESULT AddNew(int type, IUnknown** out) = 0;  // 6
  virtual HRESULT Remove(IUnknown* shape) = 0;           // 7
};

template <class Outer>
struct IBRepCompound_QVStubs : InterfacePart<Outer, IBRepCompound_QV> {
  using InterfacePart<Outer, IBRepCompound_QV>::InterfacePart;
  HRESULT GetCount(int*) override { return E_NOTIMPL; }
  HRESULT Get(int, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Add(IUnknown*) override { return E_NOTIMPL; }
  HRESULT AddNew(int, IUnknown**) override { return E_NOTIMPL; }
  HRESULT Remove(IUnknown*) override { return E_NOTIMPL; }
};
