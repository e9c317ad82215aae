/*
 * Sets out how a wire node is read by index, searched, and grown edge by edge or from a list of
 * points. Each method's number is its place in the virtual table, counted on from IUnknown's
 * three, so new methods can only go at the end without disturbing callers. The template supplies
 * E_NOTIMPL for each.
 */
#pragma once
// The product interface of a wire node and its interactive wire builder.
#include "host/basis/ThreeState_QV.h"
#include "host/linalg/IPointArray_QV.h"
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IBRepEdge_QV;
struct IBRepVertex_QV;

struct IBRepWire_QV : IUnknown {
  virtual HRESULT GetVertexCount(int* out) = 0;                            // 3
  virtual HRESULT GetVertex(int i, IBRepVertex_QV** out) = 0;              // 4
  virtual HRESULT GetEdgeCount(int* out) = 0;                              // 5
  virtual HRESULT GetEdge(int i, IBRepEdge_QV** out) = 0;                  // 6
  virtual HRESULT AddNewEdge(VARIANT_BOOL atEnd, IBRepEdge_QV** out) = 0;  // 7
  // ok -1 when the edge was added, else 0.
  virtual HRESULT AddEdge(IBRepEdge_QV* edge, VARIANT_BOOL* ok) = 0;          // 8
  // Takes a vertex but hands out an edge, whereas AddEdge reports only through its ok flag.
  virtual HRESULT AddVertex(IBRepVertex_QV* vertex, IBRepEdge_QV** out) = 0;  // 9
  // 1 (not -1) for a closed wire.
  virtual HRESULT IsClosed(VARIANT_BOOL* out) = 0;                               // 10
  virtual HRESULT CloseWire(IBRepEdge_QV** out) = 0;                             // 11
  // The closed flag decides whether the last point is joined to the first: four distinct points
  // span three edges when open and four when closed.
  virtual HRESULT InitPolygon(IPointArray_QV* points, VARIANT_BOOL closed) = 0;  // 12
  // The answer is a three-state value, not a VARIANT_BOOL, so do not treat it as a plain yes or
  // no.
  virtual HRESULT IsEdgeReversed(int i, ThreeState_QV* out) = 0;                 // 13
  virtual HRESULT FindVertex(IBRepVertex_QV* vertex, int* index) = 0;            // 14
  virtual HRESULT FindEdge(IBRepEdge_QV* edge, int* index) = 0;                  // 15
};

// A default leaves its out-values unwritten, so a caller must check the status before reading a
// count, index or pointer.
template <class Outer>
struct IBRepWire_QVStubs : InterfacePart<Outer, IBRepWire_QV> {
  using InterfacePart<Outer, IBRepWire_QV>::InterfacePart;
  HRESULT GetVertexCount(int*) override { return E_NOTIMPL; }
  HRESULT GetVertex(int, IBRepVertex_QV**) override { return E_NOTIMPL; }
  HRESULT GetEdgeCount(int*) override { return E_NOTIMPL; }
  HRESULT GetEdge(int, IBRepEdge_QV**) override { return E_NOTIMPL; }
  HRESULT AddNewEdge(VARIANT_BOOL, IBRepEdge_QV**) override { return E_NOTIMPL; }
  HRESULT AddEdge(IBRepEdge_QV*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT AddVertex(IBRepVertex_QV*, IBRepEdge_QV**) override { return E_NOTIMPL; }
  HRESULT IsClosed(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT CloseWire(IBRepEdge_QV**) override { return E_NOTIMPL; }
  HRESULT InitPolygon(IPointArray_QV*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT IsEdgeReversed(int, ThreeState_QV*) override { return E_NOTIMPL; }
  HRESULT FindVertex(IBRepVertex_QV*, int*) override { return E_NOTIMPL; }
  HRESULT FindEdge(IBRepEdge_QV*, int*) override { return E_NOTIMPL; }
};
