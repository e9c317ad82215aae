#pragma once
// The node of a TopoDS_Wire. It keeps the wire's edges and vertices as ordered lists in wire
// order (one reference on each), builds them from an OCCT wire in connection order, keeps them in
// step when edges are added one by one (the interactive wire builder), answers closedness and
// orientation questions, takes seam edges out for its face and splits what remains into connected
// wires, checks itself, and answers "WireQv_GetFirstVertex" and "SampleWire".
//
// A wire normally belongs to a face, which owns it (the face pointer is not counted). An open wire
// of n edges built from OCCT lists n + 1 vertices, a closed one n; an apex wire (the boundary at a
// cone's tip) lists no edge and one vertex.
#include <cstdint>
#include <map>
#include <vector>

#include <Geom_Curve.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

#include "host/basis/ETri.h"
#include "interfaces/IBRepWire_QV.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

class Wire2dQv;

// The link of a wire that took part in seam-edge removal.
struct WireSplitLink {
  WireQv* from = nullptr;       // the wire it was split from; null on the wire that was split
  WireQv* lastSplit = nullptr;  // the last wire split off from it
};

// OCCT edge number (TopExp_Explorer order, every occurrence counted) to edge node.
using EdgeIndexMapQv = std::map<int16_t, EdgeQv*>;

class QV_API WireQv : public ShapeQv {
 public:
  WireQv();
  // With makeShape, the node also holds a new empty OCCT wire.
  explicit WireQv(bool makeShape);
  // Init with the curve of a curve object (ICurve_QV, then the implementation pointer); an empty
  // node for a null or foreign object.
  explicit WireQv(IUnknown* curveObject);
  // The copy lists the same nodes (its own reference on each) and the same face, with its own
  // copies of the split link and the edge index map.
  WireQv(const WireQv& other);
  WireQv& operator=(const WireQv& other);

  // ---- Node virtual operations ---------------------------------------------------------------
  HRESULT QueryInterface(REFIID iid, void** out) override;  // 0
  ~WireQv() override;                                       // 3: Clear, then the base
  // 7: "WireQv_GetFirstVertex", "SampleWire"; other commands go to the base.
  bool Execute(const char* command, Dictionary* dict) override;
  using ShapeQv::Execute;
  Entity* CreateDump() override;                                               // 13
  bool IsEmpty() const override;                                               // 14: no edge
  bool RemoveSubShape(ShapeQv* sub) override;                                  // 15
  void AttachEntity(Entity* entity) override;                                  // 16
  uint64_t UpdateModifiedTime() override;                                      // 17
  bool IsInitOK() override;                                                    // 18
  bool IsSameGeometricaly(const ShapeQv* other, double tol) const override;    // 19
  bool IsValid() const override;                                               // 21
  void ListSubShapes(ShapeType_QV type, std::vector<ShapeQv*>& out) override;  // 23
  EInitResult Init(ShapeQv* parent) override;                                  // 24
  void Copy(const TopoDS_Shape& shape, ShapeQv* parent) override;              // 25
  void CopyAttributes(const TopoDS_Shape& shape) override;                     // 26
  // 27: gives back every edge and vertex, deletes the split link and the edge index map, marks
  // modified.
  void Clear() override;

  // ---- Lists and look-up ---------------------------------------------------------------------
  const std::vector<EdgeQv*>& GetEdges() const { return m_edges; }
  const std::vector<VertexQv*>& GetVertices() const { return m_vertices; }
  int GetVertexCount() const { return int(m_vertices.size()); }
  int GetEdgeCount() const { return int(m_edges.size()); }
  // Element i (0-based; i must lie within the list).
  VertexQv* GetVertex(int i) const { return m_vertices[size_t(i)]; }
  EdgeQv* GetEdge(int i) const { return m_edges[size_t(i)]; }
  // End 0: the first vertex, end 1: the last; null when the list is too short.
  VertexQv* GetEndVertex(unsigned char end) const;
  int FindVertex(const VertexQv* v) const;
  bool IsListed(const VertexQv* v) const;
  // UpdateVertexList, then the first listed vertex at the point within tol; -1.
  int FindVertexByVal(SMat& point, double tol);
  int FindEdge(const ShapeQv* e) const;
  int FindEdge(const TopoDS_Edge& e) const;
  EdgeQv* FindEdge2(const TopoDS_Edge& e, bool tshapeOnly) const;
  // Appends a vertex not yet listed, lists it in the assembly shell too.
  void ListVertex(VertexQv* v, bool addRef);
  // The shape as a wire ("TopoDS::Wire" for another kind).
  TopoDS_Wire& WireOc();
  const TopoDS_Wire& WireOc() const;
  // The wire it was split from when the split link names one, else WireOc.
  const TopoDS_Wire& WireOc2() const;
  static const TopoDS_Wire& Oc(IBRepWire_QV* p);
  static WireQv* GetInverse(IBRepWire_QV* p);
  // The OCCT edge of the wire with edge i's TShape and location, as the wire uses it; a null edge
  // with orientation EXTERNAL when none.
  TopoDS_Edge GetThisWireEdgeCounterpart(int i) const;
  // The assembly shell, which first lists the wire's sub-shapes when it lists no edge yet.
  ShellQv* GetShellUpdate();
  // The wire in its face's parameter plane (one p-curve per edge); false without face or at the
  // first edge without p-curve.
  bool GetUVWire(Wire2dQv& out);

  FaceQv* GetFace() const { return m_face; }
  const WireSplitLink* GetSplitLink() const { return m_splitLink; }
  const EdgeIndexMapQv* GetEdgeIndexMap() const { return m_edgeIndexMap; }

  // ---- Building and editing ------------------------------------------------------------------
  EdgeQv* AddEdge(VertexQv* from, VertexQv* to);
  bool AddEdge(EdgeQv* edge, bool report);
  EdgeQv* AddNewEdge(bool atEnd);
  EdgeQv* AddVertex(VertexQv* v);
  EdgeQv* CloseWire();
  // A wire of one edge on the curve; nothing for a null handle.
  void Init(Handle(Geom_Curve) curve);
  using ShapeQv::Init;
  void RemoveEdge(EdgeQv* e);
  void ReplaceEdge(EdgeQv* old, EdgeQv* replacement);
  void ReplaceVertex(VertexQv* old, VertexQv* replacement);
  void Reverse();
  void SetEdgeOrientation(EdgeQv* e, TopAbs_Orientation orientation);
  void Update();
  void UpdateVertexList();
  void AttachFace(FaceQv* f);
  // The base's, and a wire source's face.
  void CopyShapeQv(const ShapeQv& other);
  void BuildMap();
  void BuildMap(WireQv* source, std::map<ShapeQv*, ShapeQv*>& nodeMap);
  void CopyOcShapes(WireQv* source, std::map<ShapeQv*, ShapeQv*>& nodeMap);
  // Takes seam edges out and splits the rest into connected wires (the further ones appended to
  // newWires, each with its creation reference for the caller); false when no edge is left or
  // there is no assembly shell.
  bool RemoveSeamEdges(std::vector<WireQv*>& newWires);

  // ---- Queries -------------------------------------------------------------------------------
  bool IsClosed() const;
  ETri IsEdgeReversed(int i) const;
  ETri IsEdgeReversed(const EdgeQv* e) const;
  ETri GetClosedEdgeGeometricOrientation(int i) const;
  int FindSharedEnd(EdgeQv* e, ESearchType mode, unsigned char* edgeEnd);
  // The direction in which the wire crosses its face's parameter rectangle: true U, false V.
  ETri FindDirectionRangeRectangleCrossedIn(bool* increasing);
  bool IsApex() const;
  bool IsDegenerated() const;
  bool IsEdgeOnSurface(EdgeQv* e) const;
  bool IsSeamWire(WireQv* other) const;
  bool ListAncestors(ShapeQv* sub, ShapeType_QV type, std::vector<ShapeQv*>& out);
  using ShapeQv::ListAncestors;

 private:
  // Gives a node without shape an empty OCCT wire and sets the wire's free flag for an edit.
  void PrepareOcWireForEdit();

  // IBRepWire_QV: the wire's operations and its interactive builder for clients; node and point
  // array arguments are read through their own interfaces (WireInterface.cpp).
  struct XBRepWire_QV : IBRepWire_QVStubs<WireQv> {
    using IBRepWire_QVStubs::IBRepWire_QVStubs;
    HRESULT GetVertexCount(int* out) override;
    HRESULT GetVertex(int i, IBRepVertex_QV** out) override;
    HRESULT GetEdgeCount(int* out) override;
    HRESULT GetEdge(int i, IBRepEdge_QV** out) override;
    HRESULT AddNewEdge(VARIANT_BOOL atEnd, IBRepEdge_QV** out) override;
    HRESULT AddEdge(IBRepEdge_QV* edge, VARIANT_BOOL* ok) override;
    HRESULT AddVertex(IBRepVertex_QV* vertex, IBRepEdge_QV** out) override;
    HRESULT IsClosed(VARIANT_BOOL* out) override;
    HRESULT CloseWire(IBRepEdge_QV** out) override;
    HRESULT InitPolygon(IPointArray_QV* points, VARIANT_BOOL closed) override;
    HRESULT IsEdgeReversed(int i, ThreeState_QV* out) override;
    HRESULT FindVertex(IBRepVertex_QV* vertex, int* index) override;
    HRESULT FindEdge(IBRepEdge_QV* edge, int* index) override;

   private:
    // A new edge of the wire made by the builder, initialised with the wire as parent and handed
    // out where asked; 0 and nothing handed out without edge.
    HRESULT HandOutNewEdge(EdgeQv* edge, IBRepEdge_QV** out);
  };

  XBRepWire_QV m_xBRepWire_QV{this};
  std::vector<VertexQv*> m_vertices;
  std::vector<EdgeQv*> m_edges;
  FaceQv* m_face = nullptr;
  WireSplitLink* m_splitLink = nullptr;
  EdgeIndexMapQv* m_edgeIndexMap = nullptr;
};

}  // namespace QV
