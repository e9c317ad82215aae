#pragma once
// A triangle mesh: a vertex list and a simplex list. A counted object (count 1 at creation).
// The vertex list holds one reference on each of its vertices; the simplex list owns its
// simplices: a mesh deletes the simplices its list still holds when it is destroyed or cleared.
// Simplices may refer to vertices the vertex list does not hold; they keep them alive themselves.
#include <vector>

#include "host/basis/RefObj.h"
#include "host/meshcore/VertexList.h"
#include "platform/mfc/core/CPtrList.h"

namespace QV {
class Box;
class MeshEdged;
class Simplex;
class Vertex;

class QV_API Mesh : public RefObj {
 public:
  // What Clear removes.
  enum ClearKinds { ClearSimplices = 1, ClearVertices = 2, ClearEverything = -1 };
  // Flags of AddVertex.
  enum AddVertexFlags { AddIfAbsent = 0, AddAlways = 1 };

  Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;
  // Deletes the listed simplices, gives back the vertex references and drops an attached edged
  // view.
  ~Mesh() override;

  // Appends v to the vertex list with a reference and marks it as listed here. Flag AddAlways
  // (1) appends in every case; AddIfAbsent (0) only when v is not yet listed here. False for null
  // or when nothing was appended.
  bool AddVertex(Vertex* v, int flags = AddAlways);
  // The O(1) membership mark: this mesh is the last one that listed v and still lists it (a
  // vertex listed by two meshes carries the mark of the later one).
  bool IsListed(const Vertex* v) const;
  // The mesh takes the simplex (null is ignored).
  void AddSimplex(Simplex* s);
  // Two simplices (v0 v1 v2) and (v0 v2 v3); each vertex not yet listed here is entered in the
  // vertex list.
  void AddQuad(Vertex* v0, Vertex* v1, Vertex* v2, Vertex* v3);

  // The simplex list (elements are Simplex*). Callers may append to it or move its contents to
  // another mesh's list (then RemoveAll here so that the simplices are not deleted twice).
  CPtrList& GetSimplexList() { return m_simplices; }
  const CPtrList& GetSimplexList() const { return m_simplices; }
  // The simplices in list order.
  std::vector<Simplex*> ListSimplices() const;
  VertexList& GetVertexList() { return m_vertices; }
  const VertexList& GetVertexList() const { return m_vertices; }
  int GetVertexCount() const { return m_vertices.GetCount(); }
  int GetSimplexCount() const { return int(m_simplices.GetCount()); }
  // Null for an index outside the vertex list.
  Vertex* GetVertex(int i) const { return m_vertices.GetAt(i); }
  // Every distinct vertex of the mesh: the listed ones in list order, then those only the
  // simplices refer to, in order of first appearance. The position in this list is the vertex's
  // index in the mesh.
  std::vector<Vertex*> ListAllVertices() const;
  // Appends a copy of every vertex and simplex of `source` (points, normals, listing and
  // orientation kept); the copies share nothing with the source.
  void AppendCopy(const Mesh& source);

  // kinds: ClearSimplices deletes the simplices, ClearVertices gives back the vertex list's
  // references, ClearEverything (-1) both. The healing mark is cleared with the simplices.
  void Clear(int kinds);
  // Unlinks without deleting: the simplex list forgets its simplices (which stay alive for
  // whoever took them over), and the vertex list gives back its references (a vertex that
  // nothing else holds then goes).
  void RemoveAll(bool vertices, bool simplices);
  // Turns every simplex and, unless keepNormals, negates every normal of every vertex once.
  void SwapSides(bool keepNormals);

  // Marked for healing (invalid simplices or refused normals were met while filling).
  void SetHealingNeeded(bool on) { m_healingNeeded = on; }
  bool IsHealingNeeded() const { return m_healingNeeded; }

  // The box of all vertices; empty for a mesh without vertices.
  void GetDims(Box& out) const;

  // The edged view attached to this mesh (the mesh holds one reference on it); null when none.
  MeshEdged* GetExLayer() const { return m_exLayer; }

 private:
  friend class MeshEdged;
  friend class MeshHealer;
  // Takes a reference on `layer` (may be null) and gives back the previous one.
  void SetExLayer(MeshEdged* layer);
  void ReleaseVertexList();
  // Keeps in the vertex list only the entries `keep` accepts, in order; the others are unlisted.
  template <class Pred>
  void FilterVertexList(Pred keep);
  void DeleteSimplices();

  VertexList m_vertices;
  CPtrList m_simplices;
  MeshEdged* m_exLayer = nullptr;
  bool m_healingNeeded = false;
};

template <class Pred>
void Mesh::FilterVertexList(Pred keep) {
  VertexList kept;
  for (Vertex* v : m_vertices)
    if (keep(v)) kept.Add(v);
  ReleaseVertexList();
  for (Vertex* v : kept) AddVertex(v, AddAlways);
}

}  // namespace QV
