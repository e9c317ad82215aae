/*
 * Lets a client compare, hash, copy and clone a shape wrapper, passing other objects as plain
 * IUnknown so that no further product interface is needed. Two reserved entries close the table.
 */
#pragma once
// The small identity interface of the untyped shape wrapper (not IObject_QV).
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// IsSame compares pointer values, not shapes: a clone, or another interface of the same object at
// a different address, gives 0.
struct IObject_TW : IUnknown {
  // -1 when other is exactly this interface pointer, else 0.
  virtual HRESULT IsSame(IUnknown* other, VARIANT_BOOL* out) = 0;  // 3
  virtual HRESULT Hash(unsigned int* out) = 0;                     // 4
  virtual HRESULT CopyFrom(IUnknown* other) = 0;                   // 5
  virtual HRESULT Clone(IUnknown** out) = 0;                       // 6
  virtual HRESULT Reserved7() = 0;                                 // 7: E_NOTIMPL
  virtual HRESULT Reserved8() = 0;                                 // 8: E_NOTIMPL
};

template <class Outer>
struct IObject_TWStubs : InterfacePart<Outer, IObject_TW> {
  using InterfacePart<Outer, IObject_TW>::InterfacePart;
  HRESULT IsSame(IUnknown*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Hash(unsigned int*) override { return E_NOTIMPL; }
  HRESULT CopyFrom(IUnknown*) override { return E_NOTIMPL; }
  HRESULT Clone(IUnknown**) override { return E_NOTIMPL; }
  HRESULT Reserved7() override { return E_NOTIMPL; }
  HRESULT Reserved8() override { return E_NOTIMPL; }
};
