/*
 * Declares access to a solid's shells, with the outer one in slots of its own and the inner ones
 * reached by index, plus E_NOTIMPL defaults for each slot. The numbers are virtual table positions
 * after IUnknown's 0 to 2, so the order must not change.
 */
#pragma once
// The product interface of a solid node: its outer and inner shells.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// Enough for passing shell pointers; calling a shell's methods needs its full definition.
struct IBRepShell_QV;

struct IBRepSolid_QV : IUnknown {
  // Without shells: create 0 hands out null; otherwise a new empty shell is made.
  virtual HRESULT GetOuterShell(VARIANT_BOOL create, IBRepShell_QV** out) = 0;  // 3
  virtual HRESULT SetOuterShell(IBRepShell_QV* shell) = 0;                      // 4
  virtual HRESULT GetInnerShellCount(int* out) = 0;                             // 5
  virtual HRESULT GetInnerShell(int i, IBRepShell_QV** out) = 0;                // 6
  virtual HRESULT AddInnerShell(IBRepShell_QV* shell) = 0;                      // 7
  virtual HRESULT AddNewInnerShell(IBRepShell_QV** out) = 0;                    // 8
  // Takes the shell itself rather than an index, and its signature does not say whether an outer
  // or an inner one is meant.
  virtual HRESULT RemoveShell(IBRepShell_QV* shell) = 0;                        // 9
};

// Adding a slot above means adding its default here, or classes relying on the defaults become
// abstract.
template <class Outer>
struct IBRepSolid_QVStubs : InterfacePart<Outer, IBRepSolid_QV> {
  using InterfacePart<Outer, IBRepSolid_QV>::InterfacePart;
  HRESULT GetOuterShell(VARIANT_BOOL, IBRepShell_QV**) override { return E_NOTIMPL; }
  HRESULT SetOuterShell(IBRepShell_QV*) override { return E_NOTIMPL; }
  HRESULT GetInnerShellCount(int*) override { return E_NOTIMPL; }
  HRESULT GetInnerShell(int, IBRepShell_QV**) override { return E_NOTIMPL; }
  HRESULT AddInnerShell(IBRepShell_QV*) override { return E_NOTIMPL; }
  HRESULT AddNewInnerShell(IBRepShell_QV**) override { return E_NOTIMPL; }
  HRESULT RemoveShell(IBRepShell_QV*) override { return E_NOTIMPL; }
};
