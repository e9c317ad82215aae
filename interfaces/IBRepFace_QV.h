/*
 * Fixes the binary contract of a face node: its surface, its wires, the conversions between
 * parameters, ratios and space, and the search for a wire, edge or vertex in it. The slot numbers
 * continue IUnknown's 0 to 2, and a caller built against this order breaks if a declaration is
 * moved, inserted or dropped. A template of E_NOTIMPL defaults follows, on which a class can
 * implement the slots one at a time.
 */
#pragma once
// The product interface of a face node. Points and vectors are three doubles, parameter pairs two
// (u first); booleans are 16-bit.
#include "host/planar/I2DPointArray_QV.h"
#include "interfaces/IShapeArray_QV.h"
#include "interfaces/IUVSurface_QV.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// Declared but not defined here, so pointers to these can be passed around, but calling through
// one or converting it to IUnknown* needs the header that defines it.
struct IBRepEdge_QV;
struct IBRepVertex_QV;
struct IBRepWire_QV;

struct IBRepFace_QV : IUnknown {
  // A new surface object holding the face's surface (placed by the face's location).
  virtual HRESULT GetSurface(IUVSurface_QV** out) = 0;     // 3
  virtual HRESULT SetSurface(IUVSurface_QV* surface) = 0;  // 4
  virtual HRESULT IsReversed(VARIANT_BOOL* out) = 0;       // 5
  virtual HRESULT SwapExternalSide() = 0;                  // 6
  virtual HRESULT GetWireCount(int* out) = 0;              // 7
  // i outside the list: DISP_E_BADINDEX.
  virtual HRESULT GetWire(int i, IBRepWire_QV** out) = 0;                       // 8
  virtual HRESULT AddWire(IBRepWire_QV* wire) = 0;                              // 9
  // Unlike AddWire, which takes a finished wire, this one starts from 2D points and hands the wire
  // out.
  virtual HRESULT AddWireUV(I2DPointArray_QV* points, IBRepWire_QV** out) = 0;  // 10
  virtual HRESULT CreateWire(IBRepWire_QV** out) = 0;                           // 11
  virtual HRESULT RemoveWire(IBRepWire_QV* wire) = 0;                           // 12
  virtual HRESULT ListWires(IShapeArray_QV** out) = 0;                          // 13
  virtual HRESULT ListEdges(IShapeArray_QV** out) = 0;                          // 14
  virtual HRESULT ListVertices(IShapeArray_QV** out) = 0;                       // 15
  // 1 (not -1) when the face is not its surface's natural restriction.
  virtual HRESULT IsTrimmed(VARIANT_BOOL* out) = 0;                          // 16
  // isU picks the direction: any nonzero value asks for u, 0 for v. GetRanges gives both
  // directions in one call.
  virtual HRESULT GetRange(VARIANT_BOOL isU, double* min, double* max) = 0;  // 17
  // umin, umax, vmin, vmax.
  virtual HRESULT GetRanges(double ranges[4]) = 0;                            // 18
  virtual HRESULT GetPoint(const double uv[2], double out[3]) = 0;            // 19
  virtual HRESULT GetNormal(const double uv[2], double out[3]) = 0;           // 20
  virtual HRESULT ParamsToRatios(const double uv[2], double out[2]) = 0;      // 21
  // Takes the same argument types as ParamsToRatios and converts the other way, so a mix-up of the
  // two compiles and shows only in the numbers.
  virtual HRESULT RatiosToParams(const double ratios[2], double out[2]) = 0;  // 22
  // A face without surface: 5023 and a message on the error state.
  virtual HRESULT GetPointAtRatios(const double ratios[2], double out[3]) = 0;   // 23
  virtual HRESULT GetNormalAtRatios(const double ratios[2], double out[3]) = 0;  // 24
  virtual HRESULT GetVertexUV(IBRepVertex_QV* vertex, double out[2]) = 0;        // 25
  // ratio is a fraction of the edge's p-curve range.
  virtual HRESULT GetEdgeUV(IBRepEdge_QV* edge, double ratio, double out[2]) = 0;            // 26
  virtual HRESULT FindWire(IBRepWire_QV* wire, int* index) = 0;                              // 27
  // The position inside the wire comes first and the wire's own index second, the reverse of the
  // nesting. Both are int*, so swapped arguments go unnoticed by the compiler. FindVertex has the
  // same order.
  virtual HRESULT FindEdge(IBRepEdge_QV* edge, int* indexInWire, int* wireIndex) = 0;        // 28
  virtual HRESULT FindVertex(IBRepVertex_QV* vertex, int* indexInWire, int* wireIndex) = 0;  // 29
};

// A new slot needs a default here as well; without it, a class that does not override the slot
// stays abstract and cannot be created.
template <class Outer>
struct IBRepFace_QVStubs : InterfacePart<Outer, IBRepFace_QV> {
  using InterfacePart<Outer, IBRepFace_QV>::InterfacePart;
  HRESULT GetSurface(IUVSurface_QV**) override { return E_NOTIMPL; }
  HRESULT SetSurface(IUVSurface_QV*) override { return E_NOTIMPL; }
  HRESULT IsReversed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SwapExternalSide() override { return E_NOTIMPL; }
  HRESULT GetWireCount(int*) override { return E_NOTIMPL; }
  HRESULT GetWire(int, IBRepWire_QV**) override { return E_NOTIMPL; }
  HRESULT AddWire(IBRepWire_QV*) override { return E_NOTIMPL; }
  HRESULT AddWireUV(I2DPointArray_QV*, IBRepWire_QV**) override { return E_NOTIMPL; }
  HRESULT CreateWire(IBRepWire_QV**) override { return E_NOTIMPL; }
  HRESULT RemoveWire(IBRepWire_QV*) override { return E_NOTIMPL; }
  HRESULT ListWires(IShapeArray_QV**) override { return E_NOTIMPL; }
  HRESULT ListEdges(IShapeArray_QV**) override { return E_NOTIMPL; }
  HRESULT ListVertices(IShapeArray_QV**) override { return E_NOTIMPL; }
  HRESULT IsTrimmed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetRange(VARIANT_BOOL, double*, double*) override { return E_NOTIMPL; }
  // An array parameter is just a pointer: the 4 is not checked, and the caller must supply room
  // for four doubles.
  HRESULT GetRanges(double[4]) override { return E_NOTIMPL; }
  HRESULT GetPoint(const double[2], double[3]) override { return E_NOTIMPL; }
  HRESULT GetNormal(const double[2], double[3]) override { return E_NOTIMPL; }
  HRESULT ParamsToRatios(const double[2], double[2]) override { return E_NOTIMPL; }
  HRESULT RatiosToParams(const double[2], double[2]) override { return E_NOTIMPL; }
  HRESULT GetPointAtRatios(const double[2], double[3]) override { return E_NOTIMPL; }
  HRESULT GetNormalAtRatios(const double[2], double[3]) override { return E_NOTIMPL; }
  HRESULT GetVertexUV(IBRepVertex_QV*, double[2]) override { return E_NOTIMPL; }
  // An implementation reads ratio as a fraction, not a parameter: on a p-curve range of 2 to 6,
  // ratio 0.25 means parameter 2 + 0.25 * 4 = 3.
  HRESULT GetEdgeUV(IBRepEdge_QV*, double, double[2]) override { return E_NOTIMPL; }
  HRESULT FindWire(IBRepWire_QV*, int*) override { return E_NOTIMPL; }
  HRESULT FindEdge(IBRepEdge_QV*, int*, int*) override { return E_NOTIMPL; }
  HRESULT FindVertex(IBRepVertex_QV*, int*, int*) override { return E_NOTIMPL; }
};
