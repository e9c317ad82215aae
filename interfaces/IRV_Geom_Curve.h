/*
 * Lets COM clients query and evaluate a 3D parametric curve, with a template part that answers
 * E_NOTIMPL by default. Results go through out pointers, and the HRESULT tells whether they were
 * written. A caller usually reads the parameter bounds first, then evaluates points and
 * derivatives between them. Reverse changes the curve in place, so parameters obtained earlier
 * have to go through ReversedParameter.
 */
#pragma once
// The mirror of Geom_Curve, one slot per OCCT operation. Points and vectors come out as WXVect;
// booleans are written 1 for true.
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IRV_gp_Trsf;

struct IRV_Geom_Curve : IUnknown {
  virtual HRESULT Reverse() = 0;                                                       // 3
  virtual HRESULT ReversedParameter(double u, double* out) = 0;                        // 4
  virtual HRESULT TransformedParameter(double u, IRV_gp_Trsf* trsf, double* out) = 0;  // 5
  // The factor behind TransformedParameter: new parameter = u times this. A line scaled by 3 gives
  // 3, a circle 1, as its parameter is an angle.
  virtual HRESULT ParametricTransformation(IRV_gp_Trsf* trsf, double* out) = 0;        // 6
  virtual HRESULT FirstParameter(double* out) = 0;                                     // 7
  virtual HRESULT LastParameter(double* out) = 0;                                      // 8
  virtual HRESULT IsClosed(VARIANT_BOOL* out) = 0;                                     // 9
  virtual HRESULT IsPeriodic(VARIANT_BOOL* out) = 0;                                   // 10
  // OCCT raises Standard_NoSuchObject for a curve that is not periodic; ask IsPeriodic first.
  virtual HRESULT Period(double* out) = 0;                                             // 11
  // The GeomAbs_Shape number.
  virtual HRESULT Continuity(int* out) = 0;                                         // 12
  virtual HRESULT IsCN(int n, VARIANT_BOOL* out) = 0;                               // 13
  virtual HRESULT D0(double u, WXVect* p) = 0;                                      // 14
  // v1 is the raw derivative, whose length is the speed along the curve, not a unit tangent.
  virtual HRESULT D1(double u, WXVect* p, WXVect* v1) = 0;                          // 15
  virtual HRESULT D2(double u, WXVect* p, WXVect* v1, WXVect* v2) = 0;              // 16
  virtual HRESULT D3(double u, WXVect* p, WXVect* v1, WXVect* v2, WXVect* v3) = 0;  // 17
  // n starts at 1; OCCT raises Standard_RangeError below that. DN with n = 2 gives the v2 of D2.
  virtual HRESULT DN(double u, int n, WXVect* out) = 0;                             // 18
  virtual HRESULT Value(double u, WXVect* out) = 0;                                 // 19
};

// These defaults leave the out pointers untouched, so a caller must look at the HRESULT before
// reading a result.
template <class Outer>
struct IRV_Geom_CurveStubs : InterfacePart<Outer, IRV_Geom_Curve> {
  using InterfacePart<Outer, IRV_Geom_Curve>::InterfacePart;
  HRESULT Reverse() override { return E_NOTIMPL; }
  HRESULT ReversedParameter(double, double*) override { return E_NOTIMPL; }
  HRESULT TransformedParameter(double, IRV_gp_Trsf*, double*) override { return E_NOTIMPL; }
  HRESULT ParametricTransformation(IRV_gp_Trsf*, double*) override { return E_NOTIMPL; }
  HRESULT FirstParameter(double*) override { return E_NOTIMPL; }
  HRESULT LastParameter(double*) override { return E_NOTIMPL; }
  HRESULT IsClosed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsPeriodic(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Period(double*) override { return E_NOTIMPL; }
  HRESULT Continuity(int*) override { return E_NOTIMPL; }
  HRESULT IsCN(int, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT D0(double, WXVect*) override { return E_NOTIMPL; }
  HRESULT D1(double, WXVect*, WXVect*) override { return E_NOTIMPL; }
  HRESULT D2(double, WXVect*, WXVect*, WXVect*) override { return E_NOTIMPL; }
  HRESULT D3(double, WXVect*, WXVect*, WXVect*, WXVect*) override { return E_NOTIMPL; }
  HRESULT DN(double, int, WXVect*) override { return E_NOTIMPL; }
  HRESULT Value(double, WXVect*) override { return E_NOTIMPL; }
};
