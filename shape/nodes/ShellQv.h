#pragma once
// The node of a TopoDS_Shell, and the assembly of everything below it: it owns its face nodes and
// keeps the lists of edge and vertex nodes that its faces, wires and edges share, so that an OCCT
// edge or vertex used by two faces is one node. A lone face, wire, edge or vertex gets a shell of
// its own as assembly. The shell also turns its faces outward ("EnsureExternalNormals"), checks
// its faces and answers "GetRayProjection" (no projection of its own).
//
// Lists: each holds a node at most once (by pointer) and one reference per entry (ListEdge and
// ListVertex with addRef false take over the caller's). Clear gives back the faces' and edges'
// references and forgets the vertex list; RemoveAll and RemoveSubShape forget entries;
// RemoveEdge and RemoveFace give back the removed node's reference.
//
// Look-ups by shape (FindVertex(const TopoDS_Vertex&), FindEdge(const TopoDS_Edge&, bool)) go
// through an index kept beside each shared list, entry for entry: every operation that appends,
// erases, replaces or clears list entries does the same in the index, so that the look-ups answer
// exactly the node a scan of the list would (the first listed node with the shape). The index
// also answers whether a node is listed.
#include <unordered_map>
#include <vector>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>

#include "host/basis/ETri.h"
#include "interfaces/IBRepShell_QV.h"
#include "shape/nodes/NodeShapeIndex.h"
#include "shape/nodes/ShapeQv.h"

namespace QV {

class Ray;

class QV_API ShellQv : public ShapeQv {
 public:
  ShellQv();
  // The copy lists the same faces and edges (its own reference on each) and the same vertices
  // (no reference, as the vertex list holds none that Clear gives back); its indexes are its own.
  ShellQv(const ShellQv& other);
  ShellQv& operator=(const ShellQv& other);

  // ---- Node virtual operations ---------------------------------------------------------------
  HRESULT QueryInterface(REFIID iid, void** out) override;  // 0
  ~ShellQv() override;                                      // 3: Clear, then the base
  // 7: "EnsureExternalNormals", "GetRayProjection"; other commands go to the base.
  bool Execute(const char* command, Dictionary* dict) override;
  using ShapeQv::Execute;
  void CopyAttributesTo(TopoDS_Shape& shape) override;                         // 11
  bool IsEmpty() const override;                                               // 14: no face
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
  // 27: gives back every face and every listed edge, forgets the vertex list, marks modified.
  void Clear() override;

  static ShellQv* GetInverse(IBRepShell_QV* p);
  // The shape as a shell ("TopoDS::Shell" for another kind; a null shape passes).
  TopoDS_Shell& ShellOc();

  const std::vector<FaceQv*>& GetFaces() const { return m_faces; }
  const std::vector<EdgeQv*>& GetEdges() const { return m_edges; }
  const std::vector<VertexQv*>& GetVertices() const { return m_vertices; }

  // ---- Faces ---------------------------------------------------------------------------------
  // Appends the face with a reference and merges its former assembly shell into this one.
  bool AddFace(FaceQv* f);
  bool AddFaceMin(FaceQv* f);
  FaceQv* CreateFace();
  bool RemoveFace(FaceQv* f);
  // Face i records this shell as its first owning shell.
  bool IsFaceReversed(int i) const;
  void ListFaceSubShapes(FaceQv* f, bool addRef);
  void ListWireSubShapes(WireQv* w, bool addRef);
  void SwapExternalSide();
  void SwapSides();
  ETri IsExternalNormals();
  void EnsureExternalNormals();
  bool GetExternalGeometricNormal(FaceQv* f, Ray& out);

  // ---- Shared edges and vertices -------------------------------------------------------------
  EdgeQv* AddEdge(VertexQv* a, VertexQv* b, bool& isNew);
  EdgeQv* AddNewEdge();
  VertexQv* CreateVertex(double x, double y, double z);
  VertexQv* CreateVertex();
  void ListEdge(EdgeQv* e, bool addRef);
  void ListEdgeEx(EdgeQv* e, bool withVertices, bool addRef);
  void ListVertex(VertexQv* v, bool addRef);
  bool IsListed(const VertexQv* v) const;
  int FindEdge(const EdgeQv* e) const;
  // The first listed edge with the edge's TShape and an equal location, or with partner the
  // TShape in any location; null.
  EdgeQv* FindEdge(const TopoDS_Edge& e, bool partner) const;
  // The first listed edge whose ends are a and b in either order; null.
  EdgeQv* FindEdge(const VertexQv* a, const VertexQv* b) const;
  int FindVertex(const VertexQv* v) const;
  // The first listed vertex with the vertex's TShape and an equal location; null.
  VertexQv* FindVertex(const TopoDS_Vertex& v) const;
  bool RemoveEdge(EdgeQv* e);
  void RemoveAll();
  void ReplaceVertex(VertexQv* old, VertexQv* replacement);
  void SwapVertices(ShellQv* other);
  bool ListAncestors(ShapeQv* sub, ShapeType_QV type, std::vector<ShapeQv*>& out);
  using ShapeQv::ListAncestors;
  // For every vertex node at an end of an edge of a face's wire, the faces around it in list
  // order: what ListAncestors(vertex, face type) lists for each, found in one pass over the faces
  // (asking every face for every vertex costs faces x vertices).
  using VertexFaces = std::unordered_map<const VertexQv*, std::vector<ShapeQv*>>;
  void MapVertexFaces(VertexFaces& out) const;

 private:
  struct XBRepShell_QV : IBRepShell_QVStubs<ShellQv> {
    using IBRepShell_QVStubs::IBRepShell_QVStubs;
    HRESULT CreateVertex(double x, double y, double z, IUnknown** out) override;
    HRESULT AddEdge(IUnknown* a, IUnknown* b, IUnknown** out) override;
    HRESULT GetFaceCount(int* out) override;
    HRESULT GetFace(int i, IUnknown** out) override;
    HRESULT AddFace(IUnknown* face) override;
    HRESULT CreateFace(IUnknown** out) override;
    HRESULT RemoveFace(IUnknown* face) override;
    HRESULT ListFaces(IUnknown** out) override;
    HRESULT IsFaceReversed(int i, VARIANT_BOOL* out) override;
    HRESULT SwapExternalSide() override;
    HRESULT ListEdges(IUnknown** out) override;
    HRESULT ListVertices(IUnknown** out) override;
  };

  XBRepShell_QV m_xBRepShell_QV{this};
  std::vector<FaceQv*> m_faces;
  std::vector<EdgeQv*> m_edges;
  std::vector<VertexQv*> m_vertices;
  // Beside m_edges and m_vertices, entry for entry.
  NodeShapeIndex m_edgeIndex;
  NodeShapeIndex m_vertexIndex;
};

}  // namespace QV
