/*
 * Declares the COM interface for a counted list of integers, with a stub part whose calls return
 * E_NOTIMPL until an implementing class overrides them.
 */
#pragma once
// A host array of 32-bit integers. Null out-pointer: DISP_E_PARAMNOTOPTIONAL; index outside
// [0, count): DISP_E_BADINDEX.
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IArrayInt_QV : IUnknown {
  virtual HRESULT GetCount(int* out) = 0;           // 3
  virtual HRESULT GetAt(int index, int* out) = 0;   // 4
  virtual HRESULT SetAt(int index, int value) = 0;  // 5
  // Binary callers reach a method by its slot, so moving or inserting one here would send their
  // calls to the wrong function.
  virtual HRESULT Add(int value) = 0;               // 6
  virtual HRESULT Clear() = 0;                      // 7
};

QV_INTERFACE_IID(IArrayInt_QV, "{9CC4828A-4166-4403-81E6-E661EA38BED0}")

template <class Outer>
struct IArrayInt_QVStubs : InterfacePart<Outer, IArrayInt_QV> {
  using InterfacePart<Outer, IArrayInt_QV>::InterfacePart;
  // A stub leaves the out-parameter unwritten, so the HRESULT has to be checked first.
  HRESULT GetCount(int*) override { return E_NOTIMPL; }
  HRESULT GetAt(int, int*) override { return E_NOTIMPL; }
  HRESULT SetAt(int, int) override { return E_NOTIMPL; }
  HRESULT Add(int) override { return E_NOTIMPL; }
  HRESULT Clear() override { return E_NOTIMPL; }
};
