/*
 * Callers reach a parametric surface through this COM contract: they pass plain doubles or other
 * wrapper interfaces in, and read results through out pointers, with the HRESULT as the only
 * return value. Parameters link the calls together, since a uv pair found by projecting a point
 * can be handed on to the evaluation calls, which take the same two-double layout. The stub base
 * below answers every slot with a failure code, so an implementing class overrides just the
 * operations it supports.
 */
#pragma once
// The product interface of the generic surface wrapper. A uv argument is two consecutive doubles
// (u, v); a uFlag selects the U direction when non-zero, V when 0; points go in as three doubles
// and come out as WXVect. Booleans are written -1 for true.
#include "host/linalg/IPointArray_QV.h"
#include "host/linalg/XYZRecord.h"
#include "host/planar/I2DPointArray_QV.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// Only pointers to these types appear in the signatures, so incomplete declarations are enough
// here. Code that calls through such a pointer, or converts it to IUnknown*, must include the
// header with the full definition.
struct ICurve_QV;
struct ICurve2d_QV;
struct ICurveArray_QV;

// The trailing numbers are vtable slots, starting at 3 because IUnknown occupies 0 to 2. Clients
// call by slot, so the order is part of the binary contract: a method inserted before GetPoint
// would move it from 10 to 11, and an already built caller of slot 10 would land in the new
// method.
struct IUVSurface_QV : IUnknown {
  virtual HRESULT GetSurfaceType(int* out) = 0;                                   // 3
  virtual HRESULT GetRange(VARIANT_BOOL uFlag, double* first, double* last) = 0;  // 4
  // (uFirst, uLast, vFirst, vLast).
  virtual HRESULT GetUVRange(double* range) = 0;                                      // 5
  // Test the result against zero rather than comparing it with 1, because true arrives as -1.
  virtual HRESULT IsClosed(VARIANT_BOOL uFlag, VARIANT_BOOL* out) = 0;                // 6
  virtual HRESULT IsPeriodic(VARIANT_BOOL uFlag, VARIANT_BOOL* out) = 0;              // 7
  virtual HRESULT GetPeriod(VARIANT_BOOL uFlag, double* out) = 0;                     // 8
  // The result is typed as plain IUnknown, so a caller needs QueryInterface to reach a curve
  // interface.
  virtual HRESULT GetIsoCurve(VARIANT_BOOL uFlag, double param, IUnknown** out) = 0;  // 9
  virtual HRESULT GetPoint(const double uv[2], WXVect* out) = 0;                      // 10
  // The unit cross product of the first derivatives in U and V (not oriented by any face).
  virtual HRESULT GetNormal(const double uv[2], WXVect* out) = 0;                       // 11
  virtual HRESULT GetTangent(const double uv[2], VARIANT_BOOL uFlag, WXVect* out) = 0;  // 12
  virtual HRESULT GetD1(const double uv[2], WXVect* p, WXVect* d1u, WXVect* d1v) = 0;   // 13
  // The mixed derivative comes last, after both pure second derivatives. All six outputs have the
  // same type, so swapped arguments compile without complaint.
  virtual HRESULT GetD2(const double uv[2], WXVect* p, WXVect* d1u, WXVect* d1v, WXVect* d2u, WXVect* d2v,
                        WXVect* d2uv) = 0;                                             // 14
  virtual HRESULT GetDN(const double uv[2], int nu, int nv, WXVect* out) = 0;          // 15
  virtual HRESULT ProjectPoint(const double point[3], double* uvOut) = 0;              // 16
  virtual HRESULT ProjectPointAll(const double point[3], I2DPointArray_QV** out) = 0;  // 17
  virtual HRESULT GetPCurve(ICurve_QV* curve, ICurve2d_QV** out) = 0;                  // 18
  virtual HRESULT GetPCurveInRange(ICurve_QV* curve, double first, double last,
                                   ICurve2d_QV** out) = 0;                           // 19
  virtual HRESULT IntersectSurface(IUVSurface_QV* other, ICurveArray_QV** out) = 0;  // 20
  virtual HRESULT IntersectCurve(ICurve_QV* curve, IPointArray_QV** points, IPointArray_QV** params,
                                 ICurveArray_QV** segments, I2DPointArray_QV** segmentParams) = 0;  // 21
  virtual HRESULT ProjectCurve(ICurve_QV* curve, ICurve_QV** out) = 0;                              // 22
  virtual HRESULT ProjectCurve2d(ICurve_QV* curve, ICurve2d_QV** out) = 0;                          // 23
  virtual HRESULT GetRatioAtParams(const double uv[2], double* ratios) = 0;                         // 24
  virtual HRESULT GetParamsAtRatio(const double* ratios, double* uvOut) = 0;                        // 25
  virtual HRESULT GetPointLocation(const double point[3], double tolerance, int* out) = 0;          // 26
  virtual HRESULT GetCurveLocation(ICurve_QV* curve, double tolerance, int samples, int* out) = 0;  // 27
  virtual HRESULT GetSurfaceLocation(IUVSurface_QV* other, double tolerance, int samples,
                                     int* out) = 0;                  // 28
  virtual HRESULT GetFrame(const double uv[2], IUnknown** out) = 0;  // 29
};

// Each override must match its interface slot exactly, so changing a signature above without
// changing it here stops the build. A further derived class should also write override: a
// mismatched signature without it merely hides the stub, and callers keep getting E_NOTIMPL.
template <class Outer>
struct IUVSurface_QVStubs : InterfacePart<Outer, IUVSurface_QV> {
  using InterfacePart<Outer, IUVSurface_QV>::InterfacePart;
  HRESULT GetSurfaceType(int*) override { return E_NOTIMPL; }
  HRESULT GetRange(VARIANT_BOOL, double*, double*) override { return E_NOTIMPL; }
  HRESULT GetUVRange(double*) override { return E_NOTIMPL; }
  HRESULT IsClosed(VARIANT_BOOL, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsPeriodic(VARIANT_BOOL, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetPeriod(VARIANT_BOOL, double*) override { return E_NOTIMPL; }
  HRESULT GetIsoCurve(VARIANT_BOOL, double, IUnknown**) override { return E_NOTIMPL; }
  HRESULT GetPoint(const double[2], WXVect*) override { return E_NOTIMPL; }
  HRESULT GetNormal(const double[2], WXVect*) override { return E_NOTIMPL; }
  HRESULT GetTangent(const double[2], VARIANT_BOOL, WXVect*) override { return E_NOTIMPL; }
  HRESULT GetD1(const double[2], WXVect*, WXVect*, WXVect*) override { return E_NOTIMPL; }
  HRESULT GetD2(const double[2], WXVect*, WXVect*, WXVect*, WXVect*, WXVect*, WXVect*) override { return E_NOTIMPL; }
  HRESULT GetDN(const double[2], int, int, WXVect*) override { return E_NOTIMPL; }
  HRESULT ProjectPoint(const double[3], double*) override { return E_NOTIMPL; }
  HRESULT ProjectPointAll(const double[3], I2DPointArray_QV**) override { return E_NOTIMPL; }
  HRESULT GetPCurve(ICurve_QV*, ICurve2d_QV**) override { return E_NOTIMPL; }
  HRESULT GetPCurveInRange(ICurve_QV*, double, double, ICurve2d_QV**) override { return E_NOTIMPL; }
  HRESULT IntersectSurface(IUVSurface_QV*, ICurveArray_QV**) override { return E_NOTIMPL; }
  // The stub leaves all four output pointers as they were. A caller should set them to null first
  // and check the HRESULT before using or releasing any of them.
  HRESULT IntersectCurve(ICurve_QV*, IPointArray_QV**, IPointArray_QV**, ICurveArray_QV**,
                         I2DPointArray_QV**) override {
    return E_NOTIMPL;
  }
  HRESULT ProjectCurve(ICurve_QV*, ICurve_QV**) override { return E_NOTIMPL; }
  HRESULT ProjectCurve2d(ICurve_QV*, ICurve2d_QV**) override { return E_NOTIMPL; }
  HRESULT GetRatioAtParams(const double[2], double*) override { return E_NOTIMPL; }
  HRESULT GetParamsAtRatio(const double*, double*) override { return E_NOTIMPL; }
  HRESULT GetPointLocation(const double[3], double, int*) override { return E_NOTIMPL; }
  HRESULT GetCurveLocation(ICurve_QV*, double, int, int*) override { return E_NOTIMPL; }
  HRESULT GetSurfaceLocation(IUVSurface_QV*, double, int, int*) override { return E_NOTIMPL; }
  HRESULT GetFrame(const double[2], IUnknown**) override { return E_NOTIMPL; }
};
