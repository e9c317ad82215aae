#pragma once
// An ordered list of topology nodes that holds one reference per element. Indices are 0-based;
// an index out of range raises the range error of checked element access.
#include "interfaces/IBRepShape_QV.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IShapeArray_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;  // 3
  // -1 when there is no element, else 0.
  virtual HRESULT IsEmpty(VARIANT_BOOL* out) = 0;  // 4
  // Element i with a reference for the caller.
  virtual HRESULT Get(int i, IBRepShape_QV** out) = 0;   // 5
  virtual HRESULT Set(int i, IBRepShape_QV* shape) = 0;  // 6
  // Appends with a reference; the same pointer may appear more than once.
  virtual HRESULT Add(IBRepShape_QV* shape) = 0;            // 7
  virtual HRESULT Insert(int i, IBRepShape_QV* shape) = 0;  // 8
  // The index of the first element equal to shape, else -1.
  virtual HRESULT IndexOf(IBRepShape_QV* shape, int* out) = 0;  // 9
  virtual HRESULT RemoveAt(int i) = 0;                          // 10
  virtual HRESULT Clear() = 0;                                  // 11
  virtual HRESULT Remove(IBRepShape_QV* shape) = 0;             // 12
};

template <class Outer>
struct IShapeArray_QVStubs : InterfacePart<Outer, IShapeArray_QV> {
  using InterfacePart<Outer, IShapeArray_QV>::InterfacePart;
  HRESULT GetCount(int*) override { return E_NOTIMPL; }
  HRESULT IsEmpty(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Get(int, IBRepShape_QV**) override { return E_NOTIMPL; }
  HRESULT Set(int, IBRepShape_QV*) override { return E_NOTIMPL; }
  HRESULT Add(IBRepShape_QV*) override { return E_NOTIMPL; }
  HRESULT Insert(int, IBRepShape_QV*) override { return E_NOTIMPL; }
  HRESULT IndexOf(IBRepShape_QV*, int*) override { return E_NOTIMPL; }
  HRESULT RemoveAt(int) override { return E_NOTIMPL; }
  HRESULT Clear() override { return E_NOTIMPL; }
  HRESULT Remove(IBRepShape_QV*) override { return E_NOTIMPL; }
};
