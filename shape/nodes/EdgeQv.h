#pragma once
// The node of a TopoDS_Edge. Beside its shape it knows the vertex nodes at its two ends and the
// up to two face nodes on its sides. It builds its OCCT edge from a curve (with end points or a
// range), keeps its 3D curve, range and p-curves consistent with its vertices and faces, answers
// geometric queries, checks itself and samples itself ("SampleEdge").
//
// Ends: end 0 is the vertex at the start of the curve's parameter range (the one the OCCT edge
// stores FORWARD), end 1 the one at its end (stored REVERSED), whatever the edge's own
// orientation; a closed edge holds one node in both slots. Each end slot records whether it holds
// a reference: slots filled from the OCCT edge (Copy, CreateVertex, InitEx, SetCurve) and by
// SetEnd hold one; a slot that SetCurve (closed curve) or CloseEdge fills by copying end 0, and
// the slots ReplaceVertex fills, hold none. SetEnd and CloseEdge give back the old end's
// reference only when its slot holds one; Clear, RemoveSubShape, ReplaceVertex and the
// destructor give back nothing.
//
// Sides: side 0 is the face that uses the edge forward, side 1 the face that uses it reversed;
// plain pointers, no references.
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include "host/basis/ETri.h"
#include "host/basis/Range.h"
#include "interfaces/IBRepEdge_QV.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

class BoxOriented;

class QV_API EdgeQv : public ShapeQv {
 public:
  // An empty edge: no shape, all four slots empty.
  EdgeQv();
  // With false the count starts at 0 instead of holding the creation reference.
  explicit EdgeQv(bool keepCreationReference);
  // SetEnds(a, b).
  EdgeQv(VertexQv* a, VertexQv* b);
  // Init with the curve of a curve object (ICurve_QV, then the implementation pointer); an empty
  // edge for a null or foreign object.
  explicit EdgeQv(IUnknown* curveObject);
  // The base and the four pointers; the copy's end slots hold no references.
  EdgeQv(const EdgeQv& other);
  EdgeQv& operator=(const EdgeQv& other);

  // ---- Node virtual operations ---------------------------------------------------------------
  HRESULT QueryInterface(REFIID iid, void** out) override;  // 0
  ~EdgeQv() override;                                       // 3: Clear, then the base
  // 7: "SampleEdge"; other commands go to the base.
  bool Execute(const char* command, Dictionary* dict) override;
  using ShapeQv::Execute;
  void CopyAttributesTo(TopoDS_Shape& shape) override;  // 11: nothing
  void UpdateOcAttributes() override;                   // 12: nothing
  // 13: the dump entity of the edge's shape, named "EdgeQv %p ", lines red.
  Entity* CreateDump() override;
  bool IsEmpty() const override;                                               // 14: both end slots empty
  bool RemoveSubShape(ShapeQv* sub) override;                                  // 15: an end vertex only
  void AttachEntity(Entity* entity) override;                                  // 16: the base, then each end vertex
  uint64_t UpdateModifiedTime() override;                                      // 17: merges the end vertices' stamps
  bool IsInitOK() override;                                                    // 18
  bool IsSameGeometricaly(const ShapeQv* other, double tol) const override;    // 19
  bool IsValid() const override;                                               // 21: IsValid2(true)
  void ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) override;  // 23
  EInitResult Init(ShapeQv* parent) override;                                  // 24: InitEx
  void Copy(const TopoDS_Shape& shape, ShapeQv* parent) override;              // 25
  void CopyAttributes(const TopoDS_Shape& shape) override;                     // 26
  void Clear() override;  // 27: empties both end slots (marks modified for each set slot)

  // ---- Statics -------------------------------------------------------------------------------
  // Create(edge, no assembly, no parent) handed out for IBRepEdge_QV; E_UNEXPECTED without node.
  static HRESULT CreateEdge(const TopoDS_Edge& edge, IBRepEdge_QV** out);
  static EdgeQv* GetInverse(IBRepEdge_QV* p);
  static TopoDS_Edge& Oc(IBRepEdge_QV* p);

  // ---- Typed access --------------------------------------------------------------------------
  // The shape as an edge ("TopoDS::Edge" for another kind; a null shape passes).
  TopoDS_Edge& EdgeOc();
  const TopoDS_Edge& EdgeOc2() const;
  // A copy with the reversed orientation.
  TopoDS_Edge EdgeOc1() const;

  // ---- Ends and sides (slot access) ----------------------------------------------------------
  VertexQv* GetVertex(unsigned char end) const { return end < 2 ? m_ends[end] : nullptr; }
  FaceQv* GetFace(unsigned char side) const { return side < 2 ? m_sides[side] : nullptr; }
  // Whether the end slot holds a reference on its vertex.
  bool EndHoldsReference(unsigned char end) const { return end < 2 && m_endHoldsRef[end]; }

  // ---- Ends and sides ------------------------------------------------------------------------
  void SetEnd(unsigned char end, VertexQv* v);
  void SetEnds(VertexQv* a, VertexQv* b);
  void CreateVertex(unsigned char end);
  void CreateVertices();
  void CloseEdge();
  void ReplaceVertex(VertexQv* old, VertexQv* replacement);
  void Reverse(bool flipShape);
  void SwapSides();
  // The side the face went to; 255 for null.
  unsigned char AttachFace(FaceQv* f);
  void SetFace(unsigned char side, FaceQv* f);
  void DetachFaces();
  int FindFace(const FaceQv* f) const;
  // Side 0's face, else side 1's, else null.
  FaceQv* FindFace() const;
  FaceQv* GetFace() const;
  // The first side whose face's stored surface is the surface; -1 when none.
  int FindSurface(const Handle(Geom_Surface) & s) const;
  Handle(Geom_Surface) GetSurface(unsigned char side) const;
  void Join(EdgeQv* other);
  void GetEndPoint(unsigned char end, SMat& out) const;
  int FindVertex(const VertexQv* v) const;
  int FindVertex(const TopoDS_Shape& v) const;
  int FindVertex(const SMat& p, double tol) const;
  int FindVertex(const VertexQv* v, ESearchType mode) const;
  int FindSharedVertex(const EdgeQv* other) const;
  int FindSharedVertex(const EdgeQv* other, ESearchType mode, int* otherEnd) const;
  bool IsEnds(const VertexQv* a, const VertexQv* b) const;
  bool IsSameUnOriented(const VertexQv* a, const VertexQv* b) const;
  bool IsSameUnOriented(const EdgeQv* other) const;
  bool IsLinked(const EdgeQv* other) const;
  // True for type 6 when sub is one of the ends (the edge added).
  bool ListAncestors(ShapeQv* sub, ShapeType_QV type, std::vector<ShapeQv*>& out);
  using ShapeQv::ListAncestors;
  // The first wire that ListAncestors(root, 5) lists; null.
  WireQv* GetWire(ShapeQv* root);

  // ---- Curves, ranges and p-curves -----------------------------------------------------------
  // A new OCCT edge on the curve, Copy, SetCurve; nothing for a null handle.
  void Init(Handle(Geom_Curve) & c);
  using ShapeQv::Init;
  void SetCurve(Handle(Geom_Curve) & c);
  void SetCurve(Handle(Geom_Curve) & c, SMat& start, SMat& end);
  void SetCurve(Handle(Geom_Curve) & c, double* const range);
  void ClearCurves();
  // Null without shape and on any exception.
  Handle(Geom_Curve) GetCurve() const;
  bool Is3DCurve() const;
  Range GetRange() const;
  double GetRangeLimit(unsigned char end) const;
  bool SetRange(double first, double last);
  void UpdateRange();
  void GetPoint(double t, SMat& out) const;
  void GetPointAt(double ratio, SMat& out) const;
  void GetTangentAt(double ratio, SMat& out) const;
  // The normals of the side faces at curve parameter t; 0 without side 0, else 1 or 2.
  unsigned char GetFaceNormalsAt(double t, SMat* const normals) const;
  Handle(Geom2d_Curve) GetPCurveCore(unsigned char side, double* const range) const;
  Handle(Geom2d_Curve) GetPCurve(unsigned char side, bool rebuild, double* const range);
  Handle(Geom2d_Curve) GetPCurveFace(FaceQv* f, bool rebuild, double* range);
  bool IsPCurve(int side) const;
  ETri IsPlanarFace(int side) const;
  void RemovePCurve(unsigned char side);
  void AddLinearPCurve(int side);
  bool SetPCurve(Handle(Geom2d_Curve) & c, Handle(Geom_Surface) & s, Range* range);
  bool SetPCurve(Handle(Geom2d_Curve) & c, Handle(Geom_Surface) & s, double* const uv);
  bool SetPCurve(Handle(Geom2d_Curve) & c, unsigned char side, double* const uv, bool reinit);

  // ---- Other queries -------------------------------------------------------------------------
  bool IsDegenerated() const;
  // Both end slots hold the same pointer (also both empty).
  bool IsClosed() const;
  ETri IsClosedGeometrically(double tol) const;
  bool IsSeam(const EdgeQv* other) const;
  bool IsVisible(const Frame& f, SMat& dir) const;
  bool IsIntersectionEstimation(const Frame& f, BoxOriented& box) const;
  void CopyOcShapes(EdgeQv* other);
  // The OCCT edge's vertices into the two end nodes (both must exist).
  void Update();
  // Makes the edge consistent: missing ends, a missing 3D curve, the range, missing p-curves.
  void InitEx(ShapeQv* parent, bool flag);

  // ---- Validation ----------------------------------------------------------------------------
  bool IsValidMin() const;
  bool IsValid2(bool checkOrientation) const;
  bool IsValidPCurve(unsigned char side, bool report) const;
  bool IsValidPCurve(const Handle(Geom2d_Curve) & c, unsigned char side, bool report) const;
  bool IsValidOrientation() const;

 private:
  // Finds the vertex node of an OCCT vertex in the assembly shell (one more reference) or creates
  // and lists it there; the node goes into the end slot.
  void FindOrCreateVertexNode(const TopoDS_Vertex& v, unsigned char end);
  // The first steps of SetCurve with and without a range: an unlimited curve trimmed to
  // +-100000, the free flag set (its former value answered), the curve on the edge, the ends
  // taken from the OCCT edge when both are empty, and each end still empty filled: on a closed
  // edge end 1 is end 0's node, otherwise it gets a vertex of its own (at the curve's end, or
  // without point for SetRange to place).
  bool PutCurve(Handle(Geom_Curve) & c, const double* range);

  // IBRepEdge_QV: the edge's operations for clients; curve, surface and node arguments are read
  // through their own interfaces (EdgeInterface.cpp).
  struct XBRepEdge_QV : IBRepEdge_QVStubs<EdgeQv> {
    using IBRepEdge_QVStubs::IBRepEdge_QVStubs;
    HRESULT GetCurve(IUnknown** out) override;
    HRESULT SetCurve(IUnknown* curve) override;
    HRESULT SetCurveEnds(IUnknown* curve, double* start, double* end) override;
    HRESULT SetCurveRange(IUnknown* curve, double first, double last) override;
    HRESULT GetVertex(int end, IUnknown** out) override;
    HRESULT SetVertex(int end, IUnknown* vertex) override;
    HRESULT GetPCurve(int side, double* first, double* last, IUnknown** out) override;
    HRESULT SetPCurve(int side, IUnknown* curve2d) override;
    HRESULT SetPCurveRange(int side, IUnknown* curve2d, double* uvStart, double* uvEnd) override;
    HRESULT GetRange(double* first, double* last) override;
    HRESULT SetRange(double first, double last, VARIANT_BOOL* ok) override;
    HRESULT GetPoint(double t, double* p) override;
    HRESULT GetPointAt(double ratio, double* p) override;
    HRESULT FindVertex(IUnknown* vertex, int* end) override;
    HRESULT GetOtherVertex(IUnknown* vertex, IUnknown** out) override;
    HRESULT GetFace(int side, IUnknown** out) override;
    HRESULT GetOtherFace(IUnknown* face, IUnknown** out) override;
    HRESULT FindFace(IUnknown* face, int* side) override;
    HRESULT FindSurface(IUnknown* surface, int* side) override;

   private:
    // The p-curve of a 2D-curve object on the face of a side, with the end parameters uv (four
    // doubles) or none.
    HRESULT PutPCurve(int side, IUnknown* curve2d, double* uv);
  };

  XBRepEdge_QV m_xBRepEdge_QV{this};
  VertexQv* m_ends[2] = {nullptr, nullptr};
  FaceQv* m_sides[2] = {nullptr, nullptr};
  bool m_endHoldsRef[2] = {false, false};
};

}  // namespace QV
