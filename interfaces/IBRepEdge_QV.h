/*
 * Declares what a caller can ask of an edge node and gives each request a default refusal. Calls
 * are dispatched by position in the virtual table: the trailing numbers are those positions,
 * starting at 3 because IUnknown fills 0 to 2, so moving a declaration changes what existing
 * callers reach. The template answers E_NOTIMPL in each position, so a class built on it need
 * override just the requests it serves.
 */
#pragma once
// The product interface of an edge node. Ends and sides are 0 or 1; points cross as three
// doubles; curve, surface and node arguments as IUnknown.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IBRepEdge_QV : IUnknown {
  // A new curve object (ICurve_QV) holding the edge's 3D curve, possibly null.
  virtual HRESULT GetCurve(IUnknown** out) = 0;                                   // 3
  virtual HRESULT SetCurve(IUnknown* curve) = 0;                                  // 4
  // start and end are points of three doubles each, where the next slot takes two plain curve
  // parameters. The address of a single double would compile here too, as a pointer says nothing
  // of its length.
  virtual HRESULT SetCurveEnds(IUnknown* curve, double* start, double* end) = 0;  // 5
  virtual HRESULT SetCurveRange(IUnknown* curve, double first, double last) = 0;  // 6
  virtual HRESULT GetVertex(int end, IUnknown** out) = 0;                         // 7
  virtual HRESULT SetVertex(int end, IUnknown* vertex) = 0;                       // 8
  // Side outside 0..1: 1413. A new 2D-curve object (ICurve2d_QV), or null without p-curve.
  virtual HRESULT GetPCurve(int side, double* first, double* last, IUnknown** out) = 0;             // 9
  virtual HRESULT SetPCurve(int side, IUnknown* curve2d) = 0;                                       // 10
  virtual HRESULT SetPCurveRange(int side, IUnknown* curve2d, double* uvStart, double* uvEnd) = 0;  // 11
  virtual HRESULT GetRange(double* first, double* last) = 0;                                        // 12
  // ok starts at -1 and becomes 0 when nothing was set; the status is always 0.
  virtual HRESULT SetRange(double first, double last, VARIANT_BOOL* ok) = 0;  // 13
  virtual HRESULT GetPoint(double t, double* p) = 0;                          // 14
  virtual HRESULT GetPointAt(double ratio, double* p) = 0;                    // 15
  virtual HRESULT FindVertex(IUnknown* vertex, int* end) = 0;                 // 16
  // The argument is a bare IUnknown, so the compiler accepts a face here as readily as a vertex;
  // the kind of node can be told only at run time.
  virtual HRESULT GetOtherVertex(IUnknown* vertex, IUnknown** out) = 0;       // 17
  virtual HRESULT GetFace(int side, IUnknown** out) = 0;                      // 18
  virtual HRESULT GetOtherFace(IUnknown* face, IUnknown** out) = 0;           // 19
  virtual HRESULT FindFace(IUnknown* face, int* side) = 0;                    // 20
  virtual HRESULT FindSurface(IUnknown* surface, int* side) = 0;              // 21
};

// override ties each default to its slot: a signature changed in the interface alone stops the
// build here.
template <class Outer>
struct IBRepEdge_QVStubs : InterfacePart<Outer, IBRepEdge_QV> {
  using InterfacePart<Outer, IBRepEdge_QV>::InterfacePart;
  HRESULT GetCurve(IUnknown**) override { return E_NOTIMPL; }
  HRESULT SetCurve(IUnknown*) override { return E_NOTIMPL; }
  HRESULT SetCurveEnds(IUnknown*, double*, double*) override { return E_NOTIMPL; }
  HRESULT SetCurveRange(IUnknown*, double, double) override { return E_NOTIMPL; }
  HRESULT GetVertex(int, IUnknown**) override { return E_NOTIMPL; }
  HRESULT SetVertex(int, IUnknown*) override { return E_NOTIMPL; }
  // E_NOTIMPL is negative and fails SUCCEEDED. The 1413 given for a bad side is positive and
  // passes it, so compare the status with 0.
  HRESULT GetPCurve(int, double*, double*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT SetPCurve(int, IUnknown*) override { return E_NOTIMPL; }
  HRESULT SetPCurveRange(int, IUnknown*, double*, double*) override { return E_NOTIMPL; }
  HRESULT GetRange(double*, double*) override { return E_NOTIMPL; }
  HRESULT SetRange(double, double, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetPoint(double, double*) override { return E_NOTIMPL; }
  HRESULT GetPointAt(double, double*) override { return E_NOTIMPL; }
  HRESULT FindVertex(IUnknown*, int*) override { return E_NOTIMPL; }
  HRESULT GetOtherVertex(IUnknown*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT GetFace(int, IUnknown**) override { return E_NOTIMPL; }
  HRESULT GetOtherFace(IUnknown*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT FindFace(IUnknown*, int*) override { return E_NOTIMPL; }
  HRESULT FindSurface(IUnknown*, int*) override { return E_NOTIMPL; }
};
