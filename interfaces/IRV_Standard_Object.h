#pragma once
// The mirror of Standard_Transient, answered by the mirror wrappers. Where a class has it, it is
// the first of its own parts and also answers IUnknown.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_Standard_Object : IUnknown {
  // The OCCT class name of the wrapped type, a fixed text per class; null out: 0, nothing written.
  virtual HRESULT GetTypeName(BSTR* out) = 0;  // 3
  // A new wrapper of the same class holding a copy, handed out for IRV_Standard_Object;
  // null out: 0 and nothing made.
  virtual HRESULT Copy(IUnknown** out) = 0;  // 4
  // Copies the value of another object of the same class into this one; E_NOTIMPL where the
  // class does not offer it.
  virtual HRESULT Assign(IUnknown* other) = 0;  // 5
};

template <class Outer>
struct IRV_Standard_ObjectStubs : InterfacePart<Outer, IRV_Standard_Object> {
  using InterfacePart<Outer, IRV_Standard_Object>::InterfacePart;
  HRESULT GetTypeName(BSTR*) override { return E_NOTIMPL; }
  HRESULT Copy(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Assign(IUnknown*) override { return E_NOTIMPL; }
};
