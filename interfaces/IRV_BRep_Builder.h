/*
 * Offers OCCT's low-level topology building as one abstract call table, plus a template part whose
 * bodies answer E_NOTIMPL until a concrete part overrides them. A caller makes an empty shape,
 * attaches geometry and tolerances to it, then links it into a parent with Add; a usual order is
 * vertex, edge, wire, face, shell, solid. Shapes, geometry and locations arrive as plain IUnknown
 * pointers, so the compiler catches neither a wrong kind of object nor two swapped arguments. The
 * table declares no data: what a call leaves behind lives in the TShape and shows in other shapes
 * that share it.
 */
#pragma once
// The mirror of BRep_Builder, with the shape makers and Add and Remove of TopoDS_Builder, in
// OCCT's overload order. Shapes are typed topology wrappers (untyped ones for Add and Remove),
// geometry comes from curve, 2D curve, surface and polygon wrappers, locations from host frame
// objects; points are three doubles, 2D points two; flags are non-zero for true; a continuity is
// GeomAbs_Shape's number (above 5: CN). The Make operations give the wrapper a new empty shape;
// the others change the shared TShape in place.
#include "interfaces/Identifiers.h"
#include "platform/com/IUnknown.h"
#include "platform/com/InterfacePart.h"
#include "platform/com/Status.h"

// The number after a method is its index in the call table. IUnknown takes 0 to 2, so MakeFace is
// 3 and Remove 59. Clients call by index: inserting, dropping or reordering a method sends callers
// built against the old table to the wrong one.
struct IRV_BRep_Builder : IUnknown {
  virtual HRESULT MakeFace(IUnknown* face) = 0;                                                       // 3
  // In OCCT the same as MakeFace3 with an identity location.
  virtual HRESULT MakeFace2(IUnknown* face, IUnknown* surface, double tol) = 0;                       // 4
  virtual HRESULT MakeFace3(IUnknown* face, IUnknown* surface, IUnknown* location, double tol) = 0;   // 5
  // OCCT stores the location relative to the face's own placement. With the face moved by 5 along
  // x and a location of 5 along x, the stored location is the identity.
  virtual HRESULT UpdateFace(IUnknown* face, IUnknown* surface, IUnknown* location, double tol) = 0;  // 6
  // The triangulation form: E_NOTIMPL.
  virtual HRESULT UpdateFace2() = 0;                                                               // 7
  // For a face OCCT replaces the tolerance, so it can shrink; the edge and vertex updates only
  // raise it.
  virtual HRESULT UpdateFace3(IUnknown* face, double tol) = 0;                                     // 8
  // Marks the face as bounded by the surface's own parameter limits. The flag is stored as given,
  // without a check against the wires.
  virtual HRESULT NaturalRestriction(IUnknown* face, VARIANT_BOOL on) = 0;                         // 9
  virtual HRESULT MakeEdge(IUnknown* edge) = 0;                                                    // 10
  // In OCCT this is MakeEdge followed by UpdateEdge. The edge takes over the curve's parameter
  // bounds, which for a line are infinite, until Range or a vertex parameter narrows them.
  virtual HRESULT MakeEdge2(IUnknown* edge, IUnknown* curve, double tol) = 0;                      // 11
  virtual HRESULT MakeEdge3(IUnknown* edge, IUnknown* curve, IUnknown* location, double tol) = 0;  // 12
  // Does nothing and answers 0.
  virtual HRESULT MakeEdge4(IUnknown* edge, IUnknown* polygon) = 0;  // 13
  // The polygon-on-triangulation forms: E_NOTIMPL.
  virtual HRESULT MakeEdge5() = 0;                                                                          // 14
  virtual HRESULT MakeEdge6() = 0;                                                                          // 15
  // Changes the 3D curve; curves stored for surfaces stay, so the caller has to keep both
  // describing the same path.
  virtual HRESULT UpdateEdge(IUnknown* edge, IUnknown* curve, double tol) = 0;                              // 16
  virtual HRESULT UpdateEdge2(IUnknown* edge, IUnknown* curve, IUnknown* location, double tol) = 0;         // 17
  // Stores the edge's curve in the parameter space of the face. OCCT reads surface and location
  // from the face, then works as in UpdateEdge5.
  virtual HRESULT UpdateEdge3(IUnknown* edge, IUnknown* curve2d, IUnknown* face, double tol) = 0;           // 18
  // For a seam, where the edge bounds a closed surface on two sides: c1 belongs to the forward
  // edge and c2 to the reversed one. On a cylinder they lie at u = 0 and u = 2 pi. OCCT swaps the
  // two if the edge passed in is itself reversed.
  virtual HRESULT UpdateEdge4(IUnknown* edge, IUnknown* c1, IUnknown* c2, IUnknown* face, double tol) = 0;  // 19
  virtual HRESULT UpdateEdge5(IUnknown* edge, IUnknown* curve2d, IUnknown* surface, IUnknown* location,
                              double tol) = 0;  // 20
  // pf and pl are the (u, v) points of the edge's first and last ends, stored beside the curve.
  virtual HRESULT UpdateEdge6(IUnknown* edge, IUnknown* curve2d, IUnknown* surface, IUnknown* location, double tol,
                              const double pf[2], const double pl[2]) = 0;  // 21
  virtual HRESULT UpdateEdge7(IUnknown* edge, IUnknown* c1, IUnknown* c2, IUnknown* surface, IUnknown* location,
                              double tol) = 0;  // 22
  // The seam form of UpdateEdge6: two curves, with one pair of end points.
  virtual HRESULT UpdateEdge8(IUnknown* edge, IUnknown* c1, IUnknown* c2, IUnknown* surface, IUnknown* location,
                              double tol, const double pf[2], const double pl[2]) = 0;      // 23
  virtual HRESULT UpdateEdge9(IUnknown* edge, IUnknown* polygon) = 0;                       // 24
  virtual HRESULT UpdateEdge10(IUnknown* edge, IUnknown* polygon, IUnknown* location) = 0;  // 25
  // The polygon-on-triangulation forms: E_NOTIMPL.
  virtual HRESULT UpdateEdge11() = 0;                                                                            // 26
  // The forms without parameters still hold their places, so that UpdateEdge15 stays at 30.
  virtual HRESULT UpdateEdge12() = 0;                                                                            // 27
  virtual HRESULT UpdateEdge13() = 0;                                                                            // 28
  virtual HRESULT UpdateEdge14() = 0;                                                                            // 29
  // A polyline in the face's (u, v) space, the discrete counterpart of UpdateEdge3.
  virtual HRESULT UpdateEdge15(IUnknown* edge, IUnknown* polygon2d, IUnknown* face) = 0;                         // 30
  virtual HRESULT UpdateEdge16(IUnknown* edge, IUnknown* polygon2d, IUnknown* surface, IUnknown* location) = 0;  // 31
  // The seam counterpart of UpdateEdge15, with p1 and p2 in the role of c1 and c2 in UpdateEdge4.
  virtual HRESULT UpdateEdge17(IUnknown* edge, IUnknown* p1, IUnknown* p2, IUnknown* face) = 0;                  // 32
  virtual HRESULT UpdateEdge18(IUnknown* edge, IUnknown* p1, IUnknown* p2, IUnknown* surface,
                               IUnknown* location) = 0;                                        // 33
  // Raises the tolerance, never lowers it: an edge at 0.01 given 0.001 stays at 0.01, given 0.1 it
  // becomes 0.1.
  virtual HRESULT UpdateEdge19(IUnknown* edge, double tol) = 0;                                // 34
  // Records how smoothly the two faces meet along the edge. Nothing is measured, so a wrong number
  // is kept as it is. C0 is 0, G1 1, C1 2, G2 3, C2 4 and C3 5.
  virtual HRESULT Continuity(IUnknown* edge, IUnknown* f1, IUnknown* f2, int continuity) = 0;  // 35
  // Both surfaces come before both locations, not in pairs as in the other surface forms.
  virtual HRESULT Continuity2(IUnknown* edge, IUnknown* s1, IUnknown* s2, IUnknown* l1, IUnknown* l2,
                              int continuity) = 0;                                                               // 36
  // A claim that the 3D curve and the surface curves give the same point at the same parameter,
  // within tolerance. Setting it does not reparametrise anything, so set it after the curves are
  // in place.
  virtual HRESULT SameParameter(IUnknown* edge, VARIANT_BOOL on) = 0;                                            // 37
  // The weaker claim that the curves share one parameter range.
  virtual HRESULT SameRange(IUnknown* edge, VARIANT_BOOL on) = 0;                                                // 38
  // For an edge shrunk to a point, such as a sphere's pole. Turning it on makes OCCT drop the 3D
  // curve, and turning it off again does not bring the curve back.
  virtual HRESULT Degenerated(IUnknown* edge, VARIANT_BOOL on) = 0;                                              // 39
  // With only3d set, the range goes to the 3D curve alone; otherwise also to the curves on
  // surfaces. The curves must be attached first, as the range is written into them.
  virtual HRESULT Range(IUnknown* edge, double first, double last, VARIANT_BOOL only3d) = 0;                     // 40
  // Only the range of the curve on this surface and location changes. OCCT raises
  // Standard_DomainError if the edge has no such curve.
  virtual HRESULT Range2(IUnknown* edge, IUnknown* surface, IUnknown* location, double first, double last) = 0;  // 41
  virtual HRESULT Range3(IUnknown* edge, IUnknown* face, double first, double last) = 0;                         // 42
  // Copies the surface curves and continuity records of edgeIn to edgeOut. The spelling is OCCT's.
  virtual HRESULT Transfert(IUnknown* edgeIn, IUnknown* edgeOut) = 0;                                            // 43
  virtual HRESULT MakeVertex(IUnknown* vertex) = 0;                                                              // 44
  // MakeVertex followed by UpdateVertex in OCCT.
  virtual HRESULT MakeVertex2(IUnknown* vertex, const double point[3], double tol) = 0;                          // 45
  // The point is given as seen from outside; OCCT removes the vertex's own location before storing
  // it.
  virtual HRESULT UpdateVertex(IUnknown* vertex, const double point[3], double tol) = 0;                         // 46
  // Add the vertex to the edge first, because OCCT looks it up there to learn its orientation. A
  // forward vertex sets the start of the range, a reversed one the end, and an internal one gets a
  // point-on-curve record. An infinite par raises Standard_DomainError.
  virtual HRESULT UpdateVertex2(IUnknown* vertex, double par, IUnknown* edge, double tol) = 0;                   // 47
  virtual HRESULT UpdateVertex3(IUnknown* vertex, double par, IUnknown* edge, IUnknown* face, double tol) = 0;   // 48
  virtual HRESULT UpdateVertex4(IUnknown* vertex, double par, IUnknown* edge, IUnknown* surface, IUnknown* location,
                                double tol) = 0;                                                                 // 49
  // Places the vertex on the face's surface at (u, v), with no edge involved.
  virtual HRESULT UpdateVertex5(IUnknown* vertex, double u, double v, IUnknown* face, double tol) = 0;           // 50
  virtual HRESULT UpdateVertex6(IUnknown* vertex, double tol) = 0;                                               // 51
  // Carries the parameter of vertexIn on edgeIn over to vertexOut on edgeOut.
  virtual HRESULT Transfert2(IUnknown* edgeIn, IUnknown* edgeOut, IUnknown* vertexIn, IUnknown* vertexOut) = 0;  // 52
  virtual HRESULT MakeWire(IUnknown* wire) = 0;                                                                  // 53
  virtual HRESULT MakeShell(IUnknown* shell) = 0;                                                                // 54
  virtual HRESULT MakeSolid(IUnknown* solid) = 0;                                                                // 55
  virtual HRESULT MakeCompSolid(IUnknown* compSolid) = 0;                                                        // 56
  // The loosest container: Add accepts any kind of shape into it, compounds included.
  virtual HRESULT MakeCompound(IUnknown* compound) = 0;                                                          // 57
  // Untyped shape wrappers.
  virtual HRESULT Add(IUnknown* shape, IUnknown* child) = 0;     // 58
  // OCCT matches the child by TShape, location and orientation, and raises TopoDS_NoSuchObject if
  // none fits. Add and Remove both need a shape that is still free, otherwise TopoDS_FrozenShape
  // is raised.
  virtual HRESULT Remove(IUnknown* shape, IUnknown* child) = 0;  // 59
};

// Lets a part override just the methods it supports. The override marks turn a signature that
// drifts from the interface into a compile error, and a method added above needs a body here too,
// or parts that lack their own stay abstract.
template <class Outer>
struct IRV_BRep_BuilderStubs : InterfacePart<Outer, IRV_BRep_Builder> {
  using InterfacePart<Outer, IRV_BRep_Builder>::InterfacePart;
  HRESULT MakeFace(IUnknown*) override { return E_NOTIMPL; }
  HRESULT MakeFace2(IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT MakeFace3(IUnknown*, IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT UpdateFace(IUnknown*, IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT UpdateFace2() override { return E_NOTIMPL; }
  HRESULT UpdateFace3(IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT NaturalRestriction(IUnknown*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT MakeEdge(IUnknown*) override { return E_NOTIMPL; }
  HRESULT MakeEdge2(IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT MakeEdge3(IUnknown*, IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT MakeEdge4(IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT MakeEdge5() override { return E_NOTIMPL; }
  HRESULT MakeEdge6() override { return E_NOTIMPL; }
  HRESULT UpdateEdge(IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT UpdateEdge2(IUnknown*, IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT UpdateEdge3(IUnknown*, IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT UpdateEdge4(IUnknown*, IUnknown*, IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT UpdateEdge5(IUnknown*, IUnknown*, IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT UpdateEdge6(IUnknown*, IUnknown*, IUnknown*, IUnknown*, double, const double[2], const double[2]) override {
    return E_NOTIMPL;
  }
  HRESULT UpdateEdge7(IUnknown*, IUnknown*, IUnknown*, IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT UpdateEdge8(IUnknown*, IUnknown*, IUnknown*, IUnknown*, IUnknown*, double, const double[2],
                      const double[2]) override {
    return E_NOTIMPL;
  }
  HRESULT UpdateEdge9(IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT UpdateEdge10(IUnknown*, IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT UpdateEdge11() override { return E_NOTIMPL; }
  HRESULT UpdateEdge12() override { return E_NOTIMPL; }
  HRESULT UpdateEdge13() override { return E_NOTIMPL; }
  HRESULT UpdateEdge14() override { return E_NOTIMPL; }
  HRESULT UpdateEdge15(IUnknown*, IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT UpdateEdge16(IUnknown*, IUnknown*, IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT UpdateEdge17(IUnknown*, IUnknown*, IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT UpdateEdge18(IUnknown*, IUnknown*, IUnknown*, IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT UpdateEdge19(IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT Continuity(IUnknown*, IUnknown*, IUnknown*, int) override { return E_NOTIMPL; }
  HRESULT Continuity2(IUnknown*, IUnknown*, IUnknown*, IUnknown*, IUnknown*, int) override { return E_NOTIMPL; }
  HRESULT SameParameter(IUnknown*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT SameRange(IUnknown*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Degenerated(IUnknown*, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Range(IUnknown*, double, double, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT Range2(IUnknown*, IUnknown*, IUnknown*, double, double) override { return E_NOTIMPL; }
  HRESULT Range3(IUnknown*, IUnknown*, double, double) override { return E_NOTIMPL; }
  HRESULT Transfert(IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT MakeVertex(IUnknown*) override { return E_NOTIMPL; }
  HRESULT MakeVertex2(IUnknown*, const double[3], double) override { return E_NOTIMPL; }
  HRESULT UpdateVertex(IUnknown*, const double[3], double) override { return E_NOTIMPL; }
  HRESULT UpdateVertex2(IUnknown*, double, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT UpdateVertex3(IUnknown*, double, IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT UpdateVertex4(IUnknown*, double, IUnknown*, IUnknown*, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT UpdateVertex5(IUnknown*, double, double, IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT UpdateVertex6(IUnknown*, double) override { return E_NOTIMPL; }
  HRESULT Transfert2(IUnknown*, IUnknown*, IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT MakeWire(IUnknown*) override { return E_NOTIMPL; }
  HRESULT MakeShell(IUnknown*) override { return E_NOTIMPL; }
  HRESULT MakeSolid(IUnknown*) override { return E_NOTIMPL; }
  HRESULT MakeCompSolid(IUnknown*) override { return E_NOTIMPL; }
  HRESULT MakeCompound(IUnknown*) override { return E_NOTIMPL; }
  HRESULT Add(IUnknown*, IUnknown*) override { return E_NOTIMPL; }
  HRESULT Remove(IUnknown*, IUnknown*) override { return E_NOTIMPL; }
};
