/*
 * Declares a COM interface for building and editing topology, with a base class that answers
 * E_NOTIMPL to each operation. The Make operations hand back a node through their last parameter;
 * those from Add onwards change nodes that already exist and have no out parameter. An
 * implementing class can derive from the stub template and override what it supports. The numbers
 * beside the declarations are vtable slots and follow from declaration order, so callers and
 * implementers must agree on that order.
 */
#pragma once
// Makes and edits topology nodes: new nodes from points, curve and surface wrappers and other
// nodes, each handed out with the caller's only reference. Points are three doubles, ranges and
// (u, v) pairs two; flags are non-zero for true. Geometry arguments are wrapper objects of the
// class each operation reads (line, circle, curve, 2D curve, surface, plane, cylinder, cone,
// sphere, torus).
#include "interfaces/Identifiers.h"
#include "interfaces/ShapeType_QV.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// The interface only passes pointers to these types, so names are enough. While they are
// incomplete, the compiler knows of no inheritance between them: code that converts an edge
// pointer to an IBRepShape_QV pointer must include their definitions.
struct IBRepCompositeSolid_QV;
struct IBRepCompound_QV;
struct IBRepEdge_QV;
struct IBRepFace_QV;
struct IBRepShape_QV;
struct IBRepShell_QV;
struct IBRepSolid_QV;
struct IBRepVertex_QV;
struct IBRepWire_QV;
struct IPointArray_QV;
struct IShapeArray_QV;

// IUnknown fills slots 0 to 2, so the 48 operations here run from 3 to 50. Inserting, removing or
// reordering one shifts the slots after it, and callers already built would reach the wrong
// function. Under COM's rules a published interface stays as it is, and new operations go into a
// new interface.
struct IBRepBuilder_QV : IUnknown {
  // New empty vertex node; null out: DISP_E_PARAMNOTOPTIONAL.
  virtual HRESULT MakeVertex(IBRepVertex_QV** out) = 0;                                                // 3
  // As a parameter, point[3] is a plain pointer. The length is not checked by the compiler, so the
  // caller must make sure that three doubles can be read there.
  virtual HRESULT MakeVertexAt(const double point[3], IBRepVertex_QV** out) = 0;                       // 4
  // The reference handed out needs one Release when the caller is done, and an AddRef for each
  // further independent holder.
  virtual HRESULT MakeEdge(IBRepEdge_QV** out) = 0;                                                    // 5
  virtual HRESULT MakeEdgeFromPoints(const double p1[3], const double p2[3], IBRepEdge_QV** out) = 0;  // 6
  // Unbounded.
  virtual HRESULT MakeEdgeFromLine(IUnknown* line, IBRepEdge_QV** out) = 0;  // 7
  // The new edge's end nodes are v1 and v2 themselves.
  virtual HRESULT MakeEdgeFromLineVertices(IUnknown* line, IBRepVertex_QV* v1, IBRepVertex_QV* v2,
                                           IBRepEdge_QV** out) = 0;  // 8
  // The full circle.
  virtual HRESULT MakeEdgeFromCircle(IUnknown* circle, IBRepEdge_QV** out) = 0;  // 9
  virtual HRESULT MakeEdgeFromCircleVertices(IUnknown* circle, IBRepVertex_QV* v1, IBRepVertex_QV* v2,
                                             IBRepEdge_QV** out) = 0;          // 10
  // An IUnknown parameter accepts any COM object, so passing a wrapper of the wrong class
  // compiles. Whether it is a curve can only be found out at run time, for example through
  // QueryInterface.
  virtual HRESULT MakeEdgeFromCurve(IUnknown* curve, IBRepEdge_QV** out) = 0;  // 11
  virtual HRESULT MakeEdgeFromCurveVertices(IUnknown* curve, IBRepVertex_QV* v1, IBRepVertex_QV* v2,
                                            IBRepEdge_QV** out) = 0;                                // 12
  // The 2D curve comes before the surface. Both are IUnknown pointers, so swapping them compiles.
  virtual HRESULT MakeEdgeOnSurface(IUnknown* curve2d, IUnknown* surface, IBRepEdge_QV** out) = 0;  // 13
  virtual HRESULT MakeEdgeOnSurfaceRange(IUnknown* curve2d, IUnknown* surface, const double range[2],
                                         IBRepEdge_QV** out) = 0;  // 14
  virtual HRESULT MakeEdgeOnSurfacePoints(IUnknown* curve2d, IUnknown* surface, const double p1[3], const double p2[3],
                                          IBRepEdge_QV** out) = 0;  // 15
  virtual HRESULT MakeEdgeOnSurfaceVertices(IUnknown* curve2d, IUnknown* surface, IBRepVertex_QV* v1,
                                            IBRepVertex_QV* v2, IBRepEdge_QV** out) = 0;  // 16
  // Points come before the range, and only position tells them apart: all three arrays have the
  // type const double*. A range passed as p1 would compile although it supplies two doubles where
  // three are expected.
  virtual HRESULT MakeEdgeOnSurfacePointsRange(IUnknown* curve2d, IUnknown* surface, const double p1[3],
                                               const double p2[3], const double range[2],
                                               IBRepEdge_QV** out) = 0;  // 17
  virtual HRESULT MakeEdgeOnSurfaceVerticesRange(IUnknown* curve2d, IUnknown* surface, IBRepVertex_QV* v1,
                                                 IBRepVertex_QV* v2, const double range[2],
                                                 IBRepEdge_QV** out) = 0;  // 18
  // New empty wire node; null out: DISP_E_PARAMNOTOPTIONAL.
  virtual HRESULT MakeWire(IBRepWire_QV** out) = 0;                                                    // 19
  virtual HRESULT MakePolygon2Points(const double p1[3], const double p2[3], IBRepWire_QV** out) = 0;  // 20
  // VARIANT_TRUE is -1, while a C++ true converts to 1. Since non-zero means true here, an
  // implementation must test the flag against zero; comparing it with VARIANT_TRUE would take 1
  // for false.
  virtual HRESULT MakePolygon3Points(const double p1[3], const double p2[3], const double p3[3], VARIANT_BOOL close,
                                     IBRepWire_QV** out) = 0;                                                  // 21
  // The number of points varies, so they come as an array object; a bare double pointer would need
  // a separate count.
  virtual HRESULT MakePolygonFromPoints(IPointArray_QV* points, VARIANT_BOOL closed, IBRepWire_QV** out) = 0;  // 22
  virtual HRESULT MakePolygon2Vertices(IBRepVertex_QV* v1, IBRepVertex_QV* v2, IBRepWire_QV** out) = 0;        // 23
  virtual HRESULT MakePolygon3Vertices(IBRepVertex_QV* v1, IBRepVertex_QV* v2, IBRepVertex_QV* v3, VARIANT_BOOL close,
                                       IBRepWire_QV** out) = 0;  // 24
  // Never closed, whatever the flag.
  virtual HRESULT MakePolygonFromVertices(IShapeArray_QV* vertices, VARIANT_BOOL flag, IBRepWire_QV** out) = 0;  // 25
  // New empty face node; null out: DISP_E_PARAMNOTOPTIONAL.
  virtual HRESULT MakeFace(IBRepFace_QV** out) = 0;  // 26
  // Unbounded.
  virtual HRESULT MakeFaceFromPlane(IUnknown* plane, IBRepFace_QV** out) = 0;        // 27
  virtual HRESULT MakeFaceFromCylinder(IUnknown* cylinder, IBRepFace_QV** out) = 0;  // 28
  virtual HRESULT MakeFaceFromCone(IUnknown* cone, IBRepFace_QV** out) = 0;          // 29
  virtual HRESULT MakeFaceFromSphere(IUnknown* sphere, IBRepFace_QV** out) = 0;      // 30
  virtual HRESULT MakeFaceFromTorus(IUnknown* torus, IBRepFace_QV** out) = 0;        // 31
  virtual HRESULT MakeFaceFromSurface(IUnknown* surface, IBRepFace_QV** out) = 0;    // 32
  virtual HRESULT MakeFaceFromWire(IBRepWire_QV* wire, IBRepFace_QV** out) = 0;      // 33
  virtual HRESULT MakeFaceOnSphere(IUnknown* sphere, IBRepWire_QV* wire, VARIANT_BOOL inside,
                                   IBRepFace_QV** out) = 0;  // 34
  // The inside flag is not read.
  virtual HRESULT MakeFaceOnTorus(IUnknown* torus, IBRepWire_QV* wire, VARIANT_BOOL inside,
                                  IBRepFace_QV** out) = 0;  // 35
  // New empty nodes; a null out answers 0, as for the next four.
  virtual HRESULT MakeShell(IBRepShell_QV** out) = 0;                     // 36
  // S_OK is 0, so for slots 36 to 40 a result of 0 alone doesn't show that a node was made: a null
  // out gives the same answer.
  virtual HRESULT MakeSolid(IBRepSolid_QV** out) = 0;                     // 37
  virtual HRESULT MakeCompositeSolid(IBRepCompositeSolid_QV** out) = 0;   // 38
  virtual HRESULT MakeCompound(IBRepCompound_QV** out) = 0;               // 39
  // The kind is chosen at run time, so the result has the general shape type. A caller that needs
  // a more specific interface asks the node for it with QueryInterface.
  virtual HRESULT MakeShape(ShapeType_QV type, IBRepShape_QV** out) = 0;  // 40
  // Adds the child's shape to the shape's own; no node is added.
  virtual HRESULT Add(IBRepShape_QV* shape, IBRepShape_QV* child) = 0;                // 41
  // The shape to change comes first, as in Add. Both parameters have one type, so the compiler
  // won't notice a swap.
  virtual HRESULT Remove(IBRepShape_QV* shape, IBRepShape_QV* child) = 0;             // 42
  virtual HRESULT SetVertexPoint(IBRepVertex_QV* vertex, const double point[3]) = 0;  // 43
  // Moves the vertex to the edge's point at t; a vertex that is no end of the edge is reported
  // in the error state and answers 0.
  virtual HRESULT ModifyVertex1(IBRepVertex_QV* vertex, double t, IBRepEdge_QV* edge) = 0;                      // 44
  virtual HRESULT ModifyVertex2(IBRepVertex_QV* vertex, double t, IBRepEdge_QV* edge, IBRepFace_QV* face) = 0;  // 45
  // uv is a single point, u first and then v, unlike a range array, which holds two values of the
  // same parameter.
  virtual HRESULT SetVertexOnFace(IBRepVertex_QV* vertex, const double uv[2], IBRepFace_QV* face) = 0;          // 46
  // Edge and face are distinct types, so swapping those two is a compile error; a curve2d of the
  // wrong class is not.
  virtual HRESULT SetPCurve(IBRepEdge_QV* edge, IUnknown* curve2d, IBRepFace_QV* face) = 0;                     // 47
  // c1 on the side of the edge found on the face, c2 on the other.
  virtual HRESULT SetSeamPCurves(IBRepEdge_QV* edge, IUnknown* c1, IUnknown* c2, IBRepFace_QV* face) = 0;  // 48
  virtual HRESULT SetFaceSurface(IBRepFace_QV* face, IUnknown* surface, VARIANT_BOOL bound) = 0;           // 49
  // Each array holds the bounds of one direction. A patch with u from 0 to 2 and v from 0 to 5 is
  // passed as u = {0, 2} and v = {0, 5}, not as two corner points.
  virtual HRESULT SetFaceSurfaceWithBounds(IBRepFace_QV* face, IUnknown* surface, const double u[2],
                                           const double v[2]) = 0;  // 50
};

// Overrides the 48 operations so that a derived part writes just the ones it supports; a single
// operation left pure would make the class abstract. An operation added to the interface therefore
// needs a stub here too. The override keyword turns a changed signature into a compile error,
// except for array lengths: const double[2] and const double[3] are the same parameter type, so
// those must be compared by eye.
template <class Outer>
struct IBRepBuilder_QVStubs : InterfacePart<Outer, IBRepBuilder_QV> {
  using InterfacePart<Outer, IBRepBuilder_QV>::InterfacePart;
  // E_NOTIMPL is a failure code and out is not written. A caller must test the HRESULT before
  // using the pointer; one set to null beforehand stays null.
  HRESULT MakeVertex(IBRepVertex_QV**) override { return E_NOTIMPL; }
  // No argument is looked at, so a null out also gets E_NOTIMPL here, not the parameter error an
  // implemented operation may give.
  HRESULT MakeVertexAt(const double[3], IBRepVertex_QV**) override { return E_NOTIMPL; }
  HRESULT MakeEdge(IBRepEdge_QV**) override { return E_NOTIMPL; }
  HRESULT MakeEdgeFromPoints(const double[3], const double[3], IBRepEdge_QV**) override { return E_NOTIMPL; }
  HRESULT MakeEdgeFromLine(IUnknown*, IBRepEdge_QV**) override { return E_NOTIMPL; }
  HRESULT MakeEdgeFromLineVertices(IUnknown*, IBRepVertex_QV*, IBRepVertex_QV*, IBRepEdge_QV**) override {
    return E_NOTIMPL;
  }
  HRESULT MakeEdgeFromCircle(IUnknown*, IBRepEdge_QV**) override { return E_NOTIMPL; }
  HRESULT MakeEdgeFromCircleVertices(IUnknown*, IBRepVertex_QV*, IBRepVertex_QV*, IBRepEdge_QV**) override {
    return E_NOTIMPL;
  }
  HRESULT MakeEdgeFromCurve(IUnknown*, IBRepEdge_QV**) override { return E_NOTIMPL; }
  HRESULT MakeEdgeFromCurveVertices(IUnknown*, IBRepVertex_QV*, IBRepVertex_QV*, IBRepEdge_QV**) override {
    return E_NOTIMPL;
  }
  HRESULT MakeEdgeOnSurface(IUnknown*, IUnknown*, IBRepEdge_QV**) override { return E_NOTIMPL; }
  HRESULT MakeEdgeOnSurfaceRange(IUnknown*, IUnknown*, const double[2], IBRepEdge_QV**) override { return E_NOTIMPL; }
  HRESULT MakeEdgeOnSurfacePoints(IUnknown*, IUnknown*, const double[3], const double[3], IBRepEdge_QV**) override {
    return E_NOTIMPL;
  }
  HRESULT MakeEdgeOnSurfaceVertices(IUnknown*, IUnknown*, IBRepVertex_QV*, IBRepVertex_QV*, IBRepEdge_QV**) override {
    return E_NOTIMPL;
  }
  // An override must keep the interface's order of points and range, because exchanging their
  // names would still match this signature.
  HRESULT MakeEdgeOnSurfacePointsRange(IUnknown*, IUnknown*, const double[3], const double[3], const double[2],
                                       IBRepEdge_QV**) override {
    return E_NOTIMPL;
  }
  HRESULT MakeEdgeOnSurfaceVerticesRange(IUnknown*, IUnknown*, IBRepVertex_QV*, IBRepVertex_QV*, const double[2],
                                         IBRepEdge_QV**) override {
    return E_NOTIMPL;
  }
  HRESULT MakeWire(IBRepWire_QV**) override { return E_NOTIMPL; }
  HRESULT MakePolygon2Points(const double[3], const double[3], IBRepWire_QV**) override { return E_NOTIMPL; }
  HRESULT MakePolygon3Points(const double[3], const double[3], const double[3], VARIANT_BOOL, IBRepWire_QV**) override {
    return E_NOTIMPL;
  }
  HRESULT MakePolygonFromPoints(IPointArray_QV*, VARIANT_BOOL, IBRepWire_QV**) override { return E_NOTIMPL; }
  HRESULT MakePolygon2Vertices(IBRepVertex_QV*, IBRepVertex_QV*, IBRepWire_QV**) override { return E_NOTIMPL; }
  HRESULT MakePolygon3Vertices(IBRepVertex_QV*, IBRepVertex_QV*, IBRepVertex_QV*, VARIANT_BOOL,
                               IBRepWire_QV**) override {
    return E_NOTIMPL;
  }
  HRESULT MakePolygonFromVertices(IShapeArray_QV*, VARIANT_BOOL, IBRepWire_QV**) override { return E_NOTIMPL; }
  HRESULT MakeFace(IBRepFace_QV**) override { return E_NOTIMPL; }
  HRESULT MakeFaceFromPlane(IUnknown*, IBRepFace_QV**) override { return E_NOTIMPL; }
  HRESULT MakeFaceFromCylinder(IUnknown*, IBRepFace_QV**) override { return E_NOTIMPL; }
  HRESULT MakeFaceFromCone(IUnknown*, IBRepFace_QV**) override { return E_NOTIMPL; }
  HRESULT MakeFaceFromSphere(IUnknown*, IBRepFace_QV**) override { return E_NOTIMPL; }
  HRESULT MakeFaceFromTorus(IUnknown*, IBRepFace_QV**) override { return E_NOTIMPL; }
  HRESULT MakeFaceFromSurface(IUnknown*, IBRepFace_QV**) override { return E_NOTIMPL; }
  HRESULT MakeFaceFromWire(IBRepWire_QV*, IBRepFace_QV**) override { return E_NOTIMPL; }
  HRESULT MakeFaceOnSphere(IUnknown*, IBRepWire_QV*, VARIANT_BOOL, IBRepFace_QV**) override { return E_NOTIMPL; }
  HRESULT MakeFaceOnTorus(IUnknown*, IBRepWire_QV*, VARIANT_BOOL, IBRepFace_QV**) override { return E_NOTIMPL; }
  // For slots 36 to 40 the stub's failure differs from the 0 documented for a null out, so the two
  // cases can be told apart.
  HRESULT MakeShell(IBRepShell_QV**) override { return E_NOTIMPL; }
  HRESULT MakeSolid(IBRepSolid_QV**) override { return E_NOTIMPL; }
  HRESULT MakeCompositeSolid(IBRepCompositeSolid_QV**) override { return E_NOTIMPL; }
  HRESULT MakeCompound(IBRepCompound_QV**) override { return E_NOTIMPL; }
  HRESULT MakeShape(ShapeType_QV, IBRepShape_QV**) override { return E_NOTIMPL; }
  // The editing stubs touch none of their nodes: no shape changes and no reference is taken or
  // given back.
  HRESULT Add(IBRepShape_QV*, IBRepShape_QV*) override { return E_NOTIMPL; }
  HRESULT Remove(IBRepShape_QV*, IBRepShape_QV*) override { return E_NOTIMPL; }
  HRESULT SetVertexPoint(IBRepVertex_QV*, const double[3]) override { return E_NOTIMPL; }
  // The failure shows in the HRESULT alone, and no error state is set here. That is unlike an
  // implemented ModifyVertex1, which can answer 0 and report the problem in the error state.
  HRESULT ModifyVertex1(IBRepVertex_QV*, double, IBRepEdge_QV*) override { return E_NOTIMPL; }
  HRESULT ModifyVertex2(IBRepVertex_QV*, double, IBRepEdge_QV*, IBRepFace_QV*) override { return E_NOTIMPL; }
  HRESULT SetVertexOnFace(IBRepVertex_QV*, const double[2], IBRepFace_QV*) override { return E_NOTIMPL; }
  HRESULT SetPCurve(IBRepEdge_QV*, IUnknown*, IBRepFace_QV*) override { return E_NOTIMPL; }
  HRESULT SetSeamPCurves(IBRepEdge_QV*, IUnknown*, IUnknown*, IBRepFace_QV*) override { return E_NOTIMPL; }
  HRESULT SetFaceSurface(IBRepFace_QV*, IUnknown*, VARIANT_BOOL) override { return E_NOTIMPL; }
  // Stubs follow the interface's order for easy comparison only. An override takes its slot from
  // the interface's declaration, so moving a stub within this class leaves the vtable order
  // unchanged.
  HRESULT SetFaceSurfaceWithBounds(IBRepFace_QV*, IUnknown*, const double[2], const double[2]) override {
    return E_NOTIMPL;
  }
};
