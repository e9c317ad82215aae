/*
 * Presents a plane by position and normal, with calls to define it, project onto it, intersect it
 * and mirror in it. A normal, three points or a host frame can define the plane. The mirror calls
 * change what the caller passes in, not the plane. Results that are objects themselves, such as
 * the frame, the clone and the normal line, come out as IUnknown, so the caller queries them for
 * the interface it needs.
 */
#pragma once
// The product interface of the plane wrapper. The location is the origin of the plane's position,
// the normal its main direction. Points and vectors go in as three doubles and come out as WXVect;
// booleans are written -1 for true.
#include "host/linalg/IFrame_QV.h"
#include "host/linalg/XYZRecord.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// A forward declaration is enough because only pointers to ILine_QV appear here. Code that calls
// methods on such a line must include its header itself.
struct ILine_QV;

struct IPlane_QV : IUnknown {
  virtual HRESULT GetLocation(WXVect* out) = 0;            // 3
  virtual HRESULT SetLocation(const double point[3]) = 0;  // 4
  virtual HRESULT GetNormal(WXVect* out) = 0;              // 5
  virtual HRESULT Init(const double normal[3]) = 0;        // 6
  // Three points on one straight line fix no single plane, so done has to be read as well as the
  // HRESULT.
  virtual HRESULT InitFromThreePoints(const double p1[3], const double p2[3], const double p3[3],
                                      VARIANT_BOOL* done) = 0;                              // 7
  virtual HRESULT GetFrame(IUnknown** out) = 0;                                             // 8
  // Takes IFrame_QV while slot 8 writes IUnknown, so passing a frame from GetFrame back in needs a
  // QueryInterface between the two calls.
  virtual HRESULT SetFrame(IFrame_QV* frame) = 0;                                           // 9
  virtual HRESULT ProjectPoint(const double point[3], WXVect* foot, double* distance) = 0;  // 10
  // A PointVsSurfaceLocation_QV value.
  virtual HRESULT IsPointOn(const double point[3], double tolerance, int* out) = 0;                      // 11
  virtual HRESULT IntersectLine(ILine_QV* line, WXVect* point, double* param, VARIANT_BOOL* found) = 0;  // 12
  virtual HRESULT IntersectPlane(IPlane_QV* other, IUnknown** out) = 0;                                  // 13
  // In place.
  virtual HRESULT MirrorPoint(double* point) = 0;  // 14
  // In place.
  virtual HRESULT MirrorVector(double* vector) = 0;                        // 15
  // There is no out-pointer, so the line passed in is the only place for the mirrored result;
  // clone it first if the original is still needed.
  virtual HRESULT MirrorLine(ILine_QV* line) = 0;                          // 16
  virtual HRESULT CopyFrom(IPlane_QV* other) = 0;                          // 17
  virtual HRESULT Clone(IUnknown** out) = 0;                               // 18
  virtual HRESULT GetProjection(const double point[3], WXVect* foot) = 0;  // 19
  virtual HRESULT ProjectVector(const double v[3], WXVect* out) = 0;       // 20
  virtual HRESULT GetNormalLine(IUnknown** out) = 0;                       // 21
};

template <class Outer>
struct IPlane_QVStubs : InterfacePart<Outer, IPlane_QV> {
  using InterfacePart<Outer, IPlane_QV>::InterfacePart;
  HRESULT GetLocation(WXVect*) override { return E_NOTIMPL; }
  HRESULT SetLocation(const double[3]) override { return E_NOTIMPL; }
  HRESULT GetNormal(WXVect*) override { return E_NOTIMPL; }
  HRESULT Init(const double[3]) override { return E_NOTIMPL; }
  HRESULT InitFromThreePoints(const double[3], const double[3], const double[3], VARIANT_BOOL*) override {
    return E_NOTIMPL;
  }
  HRESULT GetFrame(IUnknown**) override { return E_NOTIMPL; }
  HRESULT SetFrame(IFrame_QV*) override { return E_NOTIMPL; }
  HRESULT ProjectPoint(const double[3], WXVect*, double*) override { return E_NOTIMPL; }
  HRESULT IsPointOn(const double[3], double, int*) override { return E_NOTIMPL; }
  HRESULT IntersectLine(ILine_QV*, WXVect*, double*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT IntersectPlane(IPlane_QV*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT MirrorPoint(double*) override { return E_NOTIMPL; }
  // Vectors have a slot apart from points because the plane's offset must not affect them. In the
  // plane z = 5, the point (0, 0, 7) mirrors to (0, 0, 3), but the vector (0, 0, 7) to (0, 0, -7).
  HRESULT MirrorVector(double*) override { return E_NOTIMPL; }
  HRESULT MirrorLine(ILine_QV*) override { return E_NOTIMPL; }
  HRESULT CopyFrom(IPlane_QV*) override { return E_NOTIMPL; }
  HRESULT Clone(IUnknown**) override { return E_NOTIMPL; }
  HRESULT GetProjection(const double[3], WXVect*) override { return E_NOTIMPL; }
  HRESULT ProjectVector(const double[3], WXVect*) override { return E_NOTIMPL; }
  HRESULT GetNormalLine(IUnknown**) override { return E_NOTIMPL; }
};
