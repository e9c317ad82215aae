/*
 * Declares the COM calls that evaluate a curve point and its derivative vectors, with a stub
 * template answering E_NOTIMPL for slots an implementing class does not override. Slot numbers
 * follow declaration order, so a method cannot be moved without breaking binary callers.
 */
#pragma once
// Derivatives of a curve at a parameter. Each non-null out is written.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_JetUnivar : IUnknown {
  virtual HRESULT D0(double u, WXVect* p) = 0;                                      // 3
  virtual HRESULT D1(double u, WXVect* p, WXVect* v1) = 0;                          // 4
  virtual HRESULT D2(double u, WXVect* p, WXVect* v1, WXVect* v2) = 0;              // 5
  virtual HRESULT D3(double u, WXVect* p, WXVect* v1, WXVect* v2, WXVect* v3) = 0;  // 6
  // Hands out a single derivative without the point: n = 2 corresponds to v2 of D2.
  virtual HRESULT DN(double u, int n, WXVect* v) = 0;                               // 7
};

// Unlike a real implementation, a stub writes none of its outs.
template <class Outer>
struct IRV_JetUnivarStubs : InterfacePart<Outer, IRV_JetUnivar> {
  using InterfacePart<Outer, IRV_JetUnivar>::InterfacePart;
  HRESULT D0(double, WXVect*) override { return E_NOTIMPL; }
  HRESULT D1(double, WXVect*, WXVect*) override { return E_NOTIMPL; }
  HRESULT D2(double, WXVect*, WXVect*, WXVect*) override { return E_NOTIMPL; }
  HRESULT D3(double, WXVect*, WXVect*, WXVect*, WXVect*) override { return E_NOTIMPL; }
  HRESULT DN(double, int, WXVect*) override { return E_NOTIMPL; }
};
