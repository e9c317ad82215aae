#pragma once
// The product interface of a shell node: its faces and the vertices and edges it shares. Node
// arguments and results cross as IUnknown; a null or foreign node argument answers DISP_E_PARAMNOTOPTIONAL.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

struct IBRepShell_QV : IUnknown {
  virtual HRESULT CreateVertex(double x, double y, double z, IUnknown** out) = 0;  // 3
  // A new edge between the two vertices, attached to the shell but not listed in it.
  virtual HRESULT AddEdge(IUnknown* a, IUnknown* b, IUnknown** out) = 0;  // 4
  // The number of faces of the OCCT shell.
  virtual HRESULT GetFaceCount(int* out) = 0;          // 5
  virtual HRESULT GetFace(int i, IUnknown** out) = 0;  // 6
  virtual HRESULT AddFace(IUnknown* face) = 0;         // 7
  virtual HRESULT CreateFace(IUnknown** out) = 0;      // 8
  virtual HRESULT RemoveFace(IUnknown* face) = 0;      // 9
  // A new IShapeArray_QV of the faces.
  virtual HRESULT ListFaces(IUnknown** out) = 0;                 // 10
  virtual HRESULT IsFaceReversed(int i, VARIANT_BOOL* out) = 0;  // 11
  virtual HRESULT SwapExternalSide() = 0;                        // 12
  virtual HRESULT ListEdges(IUnknown** out) = 0;                 // 13
  virtual HRESULT ListVertices(IUnknown** out) = 0;              // 14
};

template <class Outer>
struct IBRepShell_QVStubs : InterfacePart<Outer, IBRepShell_QV> {
  using InterfacePart<Outer, IBRepShell_QV>::InterfacePart;
  HRESULT CreateVertex(double, double, double, IUnknown**) override { return E_NOTIMPL; }
  HRESULT AddEdge(IUnknown*, IUnknown*, IUnknown**) override { return E_NOTIMPL; }
  HRESULT GetFaceCount(int*) override { return E_NOTIMPL; }
  HRESULT GetFace(int, IUnknown**) override { return E_NOTIMPL; }
  HRESULT AddFace(IUnknown*) override { return E_NOTIMPL; }
  HRESULT CreateFace(IUnknown**) override { return E_NOTIMPL; }
  HRESULT RemoveFace(IUnknown*) override { return E_NOTIMPL; }
  HRESULT ListFaces(IUnknown**) override { return E_NOTIMPL; }
  HRESULT IsFaceReversed(int, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT SwapExternalSide() override { return E_NOTIMPL; }
  HRESULT ListEdges(IUnknown**) override { return E_NOTIMPL; }
  HRESULT ListVertices(IUnknown**) override { return E_NOTIMPL; }
};
