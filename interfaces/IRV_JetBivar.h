/*
 * Declares the COM calls that evaluate a surface point and its partial derivatives; D1 to D3 also
 * hand out the point and the lower orders. An implementing class derives from the stub template
 * and overrides the slots it supports. The trailing numbers are vtable slots after IUnknown's
 * three, so reordering the methods breaks binary callers.
 */
#pragma once
// Derivatives of a surface at (u, v), the outs in OCCT's order.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_JetBivar : IUnknown {
  virtual HRESULT D0(double u, double v, WXVect* p) = 0;                            // 3
  virtual HRESULT D1(double u, double v, WXVect* p, WXVect* d1u, WXVect* d1v) = 0;  // 4
  virtual HRESULT D2(double u, double v, WXVect* p, WXVect* d1u, WXVect* d1v, WXVect* d2u, WXVect* d2v,
                     WXVect* d2uv) = 0;  // 5
  virtual HRESULT D3(double u, double v, WXVect* p, WXVect* d1u, WXVect* d1v, WXVect* d2u, WXVect* d2v, WXVect* d2uv,
                     WXVect* d3u, WXVect* d3v, WXVect* d3uuv, WXVect* d3uvv) = 0;  // 6
  // nu and nv count the derivations in each direction: (1, 1) corresponds to d2uv of D2, (2, 1) to
  // d3uuv of D3.
  virtual HRESULT DN(double u, double v, int nu, int nv, WXVect* out) = 0;         // 7
};

// Stubs leave the outs untouched, so read an out after checking the result.
template <class Outer>
struct IRV_JetBivarStubs : InterfacePart<Outer, IRV_JetBivar> {
  using InterfacePart<Outer, IRV_JetBivar>::InterfacePart;
  HRESULT D0(double, double, WXVect*) override { return E_NOTIMPL; }
  HRESULT D1(double, double, WXVect*, WXVect*, WXVect*) override { return E_NOTIMPL; }
  HRESULT D2(double, double, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*) override { return E_NOTIMPL; }
  HRESULT D3(double, double, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*,
             WXVect*) override {
    return E_NOTIMPL;
  }
  HRESULT DN(double, double, int, int, WXVect*) override { return E_NOTIMPL; }
};
