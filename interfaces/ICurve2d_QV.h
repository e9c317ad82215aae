/*
 * Fixes the call table through which clients reach a 2D curve, and supplies a default body for
 * each entry. IUnknown takes slots 0 to 2, so the trailing numbers start at 3 and follow
 * declaration order. Computed values leave through pointers, while the HRESULT says whether the
 * call itself succeeded. A wrapper builds on the stub template and overrides the entries it
 * supports; the others keep refusing.
 */
#pragma once
// The product interface of a 2D curve wrapper, in the curve's own parameters and the host's 2D
// values. Booleans are written -1 for true unless a slot says 1.
#include "host/basis/IArrayBool_QV.h"
#include "host/basis/IArrayDouble_QV.h"
#include "host/basis/ISetR1_QV.h"
#include "host/planar/XYRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// The declaration order is a binary contract: inserting, removing or reordering a method shifts
// the slots after it, and a client built against the former order would then call the wrong
// function.
struct ICurve2d_QV : IUnknown {
  virtual HRESULT GetParamRange(double* first, double* last) = 0;  // 3
  // (first, last) into two consecutive doubles.
  virtual HRESULT GetRange(double* range) = 0;      // 4
  virtual HRESULT Trim(double u1, double u2) = 0;   // 5
  virtual HRESULT IsFinite(VARIANT_BOOL* out) = 0;  // 6
  // True written as 1.
  virtual HRESULT IsClosed(VARIANT_BOOL* out) = 0;                                     // 7
  // Back to -1 for true, unlike slot 7. Testing against 0 works for both; comparing with
  // VARIANT_TRUE, which is -1, would read the 1 of a closed curve as false.
  virtual HRESULT IsPeriodic(VARIANT_BOOL* out) = 0;                                   // 8
  virtual HRESULT GetPeriod(double* out) = 0;                                          // 9
  virtual HRESULT GetPoint(double u, QV2D* out) = 0;                                   // 10
  virtual HRESULT GetPointAtRatio(double ratio, QV2D* out) = 0;                        // 11
  virtual HRESULT GetTangent(double u, QV2D* out) = 0;                                 // 12
  virtual HRESULT GetEndPoint(int end, QV2D* out) = 0;                                 // 13
  virtual HRESULT SlideEndPoint(int end, const QV2D* point, VARIANT_BOOL* found) = 0;  // 14
  virtual HRESULT GetNearestPoint(const QV2D* point, QV2D* nearest, double* u) = 0;    // 15
  // A PointVs2dCurveLocation_QV value.
  virtual HRESULT GetPointLocation(const QV2D* point, double tolerance, int* location) = 0;  // 16
  virtual HRESULT GetLength(double* out) = 0;                                                // 17
  virtual HRESULT GetLengthBetween(double u, double* out) = 0;                               // 18
  virtual HRESULT GetParamAtLength(double length, double* u) = 0;                            // 19
  virtual HRESULT GetParamAtRatio(double ratio, double* u) = 0;                              // 20
  virtual HRESULT GetRatioAtParam(double u, double* ratio) = 0;                              // 21
  // Parameters come back per curve, paramsHere for this one and paramsOther for the argument,
  // because one shared point generally has a different parameter on each curve.
  virtual HRESULT Intersect(ICurve2d_QV* other, double tolerance, IArrayDouble_QV** paramsHere,
                            IArrayDouble_QV** paramsOther, VARIANT_BOOL* hasSegments, int* pointCount) = 0;  // 22
  // The sets and the array come out typed, so they can be used without a QueryInterface, unlike
  // those of ICurve_QV::IntersectEx.
  virtual HRESULT IntersectEx(ICurve2d_QV* other, double tolerance, ISetR1_QV** rangesHere, ISetR1_QV** rangesOther,
                              IArrayBool_QV** kinds, VARIANT_BOOL* found) = 0;  // 23
};

// The bodies leave their out-pointers unwritten, so a caller has to check the HRESULT before
// reading a result. A deriving class should mark its methods override too: a slightly different
// signature would otherwise only hide the stub, and the slot would go on answering E_NOTIMPL.
template <class Outer>
struct ICurve2d_QVStubs : InterfacePart<Outer, ICurve2d_QV> {
  using InterfacePart<Outer, ICurve2d_QV>::InterfacePart;
  HRESULT GetParamRange(double*, double*) override { return E_NOTIMPL; }
  HRESULT GetRange(double*) override { return E_NOTIMPL; }
  HRESULT Trim(double, double) override { return E_NOTIMPL; }
  HRESULT IsFinite(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsClosed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsPeriodic(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetPeriod(double*) override { return E_NOTIMPL; }
  HRESULT GetPoint(double, QV2D*) override { return E_NOTIMPL; }
  HRESULT GetPointAtRatio(double, QV2D*) override { return E_NOTIMPL; }
  HRESULT GetTangent(double, QV2D*) override { return E_NOTIMPL; }
  HRESULT GetEndPoint(int, QV2D*) override { return E_NOTIMPL; }
  HRESULT SlideEndPoint(int, const QV2D*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetNearestPoint(const QV2D*, QV2D*, double*) override { return E_NOTIMPL; }
  HRESULT GetPointLocation(const QV2D*, double, int*) override { return E_NOTIMPL; }
  HRESULT GetLength(double*) override { return E_NOTIMPL; }
  HRESULT GetLengthBetween(double, double*) override { return E_NOTIMPL; }
  HRESULT GetParamAtLength(double, double*) override { return E_NOTIMPL; }
  HRESULT GetParamAtRatio(double, double*) override { return E_NOTIMPL; }
  HRESULT GetRatioAtParam(double, double*) override { return E_NOTIMPL; }
  HRESULT Intersect(ICurve2d_QV*, double, IArrayDouble_QV**, IArrayDouble_QV**, VARIANT_BOOL*, int*) override {
    return E_NOTIMPL;
  }
  HRESULT IntersectEx(ICurve2d_QV*, double, ISetR1_QV**, ISetR1_QV**, IArrayBool_QV**, VARIANT_BOOL*) override {
    return E_NOTIMPL;
  }
};
