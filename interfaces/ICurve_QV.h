/*
 * Lets a client query, trim, reverse and intersect a 3D curve, with fallback bodies that a wrapper
 * can replace one by one. The curve parameter ties the calls together: GetParamAtLength,
 * GetParamAtRatio and GetNearestPoint write one, and GetPoint, GetTangent and Trim take one.
 * Intersections receive the second curve through this same interface. Trim and Reverse have no
 * out-pointer, so they report by HRESULT alone.
 */
#pragma once
// The product interface of a 3D curve wrapper, in the curve's own parameters. Points go in as
// three doubles and come out as WXVect; booleans are written -1 for true unless a slot says 1.
#include "host/basis/IArrayDouble_QV.h"
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// Slots 3 to 15 carry the same names as in ICurve2d_QV, but the numbering parts at 16: GetLength
// is 16 here and 17 there, because GetPointLocation is 23 here and 16 there. Code that calls by
// slot number cannot treat the two alike.
struct ICurve_QV : IUnknown {
  virtual HRESULT GetParamRange(double* first, double* last) = 0;  // 3
  // (first, last) into two consecutive doubles.
  virtual HRESULT GetRange(double* range) = 0;      // 4
  virtual HRESULT Trim(double u1, double u2) = 0;   // 5
  virtual HRESULT IsFinite(VARIANT_BOOL* out) = 0;  // 6
  // True written as 1.
  virtual HRESULT IsClosed(VARIANT_BOOL* out) = 0;                                          // 7
  virtual HRESULT IsPeriodic(VARIANT_BOOL* out) = 0;                                        // 8
  virtual HRESULT GetPeriod(double* out) = 0;                                               // 9
  virtual HRESULT GetPoint(double u, WXVect* out) = 0;                                      // 10
  virtual HRESULT GetPointAtRatio(double ratio, WXVect* out) = 0;                           // 11
  virtual HRESULT GetTangent(double u, WXVect* out) = 0;                                    // 12
  virtual HRESULT GetEndPoint(int end, WXVect* out) = 0;                                    // 13
  // The [3] does not bind the compiler: the parameter is a plain const double pointer, so a
  // two-element array from 2D code would compile and be too short for x, y, z.
  virtual HRESULT SlideEndPoint(int end, const double point[3], VARIANT_BOOL* done) = 0;    // 14
  virtual HRESULT GetNearestPoint(const double point[3], WXVect* foot, double* param) = 0;  // 15
  virtual HRESULT GetLength(double* out) = 0;                                               // 16
  // Only one parameter goes in, so the caller cannot choose the other end of the measured stretch.
  virtual HRESULT GetLengthBetween(double u, double* out) = 0;                              // 17
  virtual HRESULT GetParamAtLength(double length, double* out) = 0;                         // 18
  virtual HRESULT GetParamAtRatio(double ratio, double* out) = 0;                           // 19
  virtual HRESULT GetRatioAtParam(double u, double* out) = 0;                               // 20
  virtual HRESULT Intersect(ICurve_QV* other, double tolerance, IArrayDouble_QV** paramsHere,
                            IArrayDouble_QV** paramsOther, VARIANT_BOOL* overlap, int* count) = 0;  // 21
  // here and there receive interval sets, kinds a boolean array.
  virtual HRESULT IntersectEx(ICurve_QV* other, double tolerance, IUnknown** here, IUnknown** there, IUnknown** kinds,
                              VARIANT_BOOL* notEmpty) = 0;                                  // 22
  virtual HRESULT GetPointLocation(const double point[3], double tolerance, int* out) = 0;  // 23
  // Being last, this slot can be followed by new methods without moving slots 3 to 24.
  virtual HRESULT Reverse() = 0;                                                            // 24
};

// A pure virtual added to ICurve_QV needs a matching body here. Without it, a class built on this
// template stays abstract until it implements the method itself.
template <class Outer>
struct ICurve_QVStubs : InterfacePart<Outer, ICurve_QV> {
  using InterfacePart<Outer, ICurve_QV>::InterfacePart;
  HRESULT GetParamRange(double*, double*) override { return E_NOTIMPL; }
  HRESULT GetRange(double*) override { return E_NOTIMPL; }
  HRESULT Trim(double, double) override { return E_NOTIMPL; }
  HRESULT IsFinite(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsClosed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IsPeriodic(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetPeriod(double*) override { return E_NOTIMPL; }
  HRESULT GetPoint(double, WXVect*) override { return E_NOTIMPL; }
  HRESULT GetPointAtRatio(double, WXVect*) override { return E_NOTIMPL; }
  HRESULT GetTangent(double, WXVect*) override { return E_NOTIMPL; }
  HRESULT GetEndPoint(int, WXVect*) override { return E_NOTIMPL; }
  HRESULT SlideEndPoint(int, const double[3], VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetNearestPoint(const double[3], WXVect*, double*) override { return E_NOTIMPL; }
  HRESULT GetLength(double*) override { return E_NOTIMPL; }
  HRESULT GetLengthBetween(double, double*) override { return E_NOTIMPL; }
  HRESULT GetParamAtLength(double, double*) override { return E_NOTIMPL; }
  HRESULT GetParamAtRatio(double, double*) override { return E_NOTIMPL; }
  HRESULT GetRatioAtParam(double, double*) override { return E_NOTIMPL; }
  HRESULT Intersect(ICurve_QV*, double, IArrayDouble_QV**, IArrayDouble_QV**, VARIANT_BOOL*, int*) override {
    return E_NOTIMPL;
  }
  // None of the three interface pointers is set to null here. A caller that releases them whatever
  // the outcome must null them before the call.
  HRESULT IntersectEx(ICurve_QV*, double, IUnknown**, IUnknown**, IUnknown**, VARIANT_BOOL*) override {
    return E_NOTIMPL;
  }
  HRESULT GetPointLocation(const double[3], double, int*) override { return E_NOTIMPL; }
  HRESULT Reverse() override { return E_NOTIMPL; }
};
