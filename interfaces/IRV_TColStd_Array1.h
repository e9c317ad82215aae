#pragma once
// The operations shared by the one-dimensional array mirrors. Bounds are OCCT's own: an array made
// with lower .. upper is indexed lower .. upper, and lower .. lower - 1 is an array without elements.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_TColStd_Array1 : IUnknown {
  // A new array lower .. upper in place of the one held; bounds with upper below lower - 1 answer
  // DISP_E_BADINDEX and keep the array held.
  virtual HRESULT Create(int lower, int upper) = 0;  // 3
  // This array becomes a copy of other's, an array of the same class: other null or not answering
  // this class's own mirror interface DISP_E_PARAMNOTOPTIONAL, not one of the module's objects
  // E_UNEXPECTED.
  virtual HRESULT Assign(IUnknown* other) = 0;  // 4
  // Number of elements, 0 without an array; a null out writes nothing.
  virtual HRESULT Length(int* out) = 0;  // 5
  // Without an array ERROR_INVALID_STATE; a null out writes nothing.
  virtual HRESULT Lower(int* out) = 0;  // 6
  virtual HRESULT Upper(int* out) = 0;  // 7
};

template <class Outer>
struct IRV_TColStd_Array1Stubs : InterfacePart<Outer, IRV_TColStd_Array1> {
  using InterfacePart<Outer, IRV_TColStd_Array1>::InterfacePart;
  HRESULT Create(int, int) override { return E_NOTIMPL; }
  HRESULT Assign(IUnknown*) override { return E_NOTIMPL; }
  HRESULT Length(int*) override { return E_NOTIMPL; }
  HRESULT Lower(int*) override { return E_NOTIMPL; }
  HRESULT Upper(int*) override { return E_NOTIMPL; }
};
