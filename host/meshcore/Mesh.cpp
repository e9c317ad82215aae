/*
 * Keeps a triangle mesh as a vertex list, which may contain repeats, and a list of owned
 * simplices. A vertex points back to the mesh that listed it last, so membership is tested without
 * a search; AddVertex sets this mark and ReleaseVertexList clears it. Copying, bounding and
 * flipping normals go through ListAllVertices, which yields a shared vertex once and includes
 * corners missing from the vertex list.
 */
#include "host/meshcore/Mesh.h"

#include <unordered_map>
#include <unordered_set>

#include "host/bounds/Box.h"
#include "host/meshcore/MeshEdged.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/Vertex.h"

namespace QV {

Mesh::Mesh() = default;

Mesh::~Mesh() {
  SetExLayer(nullptr);
  DeleteSimplices();
  ReleaseVertexList();
}

bool Mesh::AddVertex(Vertex* v, int flags) {
  if (!v) return false;
  // A vertex that another mesh has listed since then counts as absent here and is appended again.
  if (!(flags & AddAlways) && IsListed(v)) return false;
  m_vertices.Add(v);
  v->m_listedIn = this;
  return true;
}

bool Mesh::IsListed(const Vertex* v) const { return v && v->m_listedIn == this; }

void Mesh::AddSimplex(Simplex* s) {
  if (s) m_simplices.AddTail(s);
}

void Mesh::AddQuad(Vertex* v0, Vertex* v1, Vertex* v2, Vertex* v3) {
  for (Vertex* v : {v0, v1, v2, v3}) AddVertex(v, AddIfAbsent);
  // The quad is cut along v0-v2, and both halves keep its turning sense.
  AddSimplex(new Simplex(v0, v1, v2));
  AddSimplex(new Simplex(v0, v2, v3));
}

std::vector<Simplex*> Mesh::ListSimplices() const {
  std::vector<Simplex*> out;
  out.reserve(size_t(m_simplices.GetCount()));
  for (POSITION pos = m_simplices.GetHeadPosition(); pos;)
    out.push_back(static_cast<Simplex*>(m_simplices.GetNext(pos)));
  return out;
}

std::vector<Vertex*> Mesh::ListAllVertices() const {
  std::vector<Vertex*> out;
  std::unordered_set<const Vertex*> seen;
  out.reserve(size_t(m_vertices.GetCount()));
  for (Vertex* v : m_vertices)
    if (seen.insert(v).second) out.push_back(v);
  for (POSITION pos = m_simplices.GetHeadPosition(); pos;) {
    const auto* s = static_cast<const Simplex*>(m_simplices.GetNext(pos));
    for (int i = 0; i < 3; ++i)
      if (seen.insert(s->GetVertex(i)).second) out.push_back(s->GetVertex(i));
  }
  return out;
}

void Mesh::AppendCopy(const Mesh& source) {
  if (&source == this) return;
  // Maps each source vertex to its one copy, so simplices that share a corner in the source share
  // the copied corner too. Unlisted corners are in the map as well, so the lookups below find an
  // entry.
  std::unordered_map<const Vertex*, Vertex*> copies;
  for (Vertex* v : source.ListAllVertices()) copies[v] = new Vertex(*v);
  for (Vertex* v : source.m_vertices) AddVertex(copies[v], AddAlways);
  for (const Simplex* s : source.ListSimplices())
    AddSimplex(new Simplex(copies[s->GetVertex(0)], copies[s->GetVertex(1)], copies[s->GetVertex(2)]));
}

void Mesh::ReleaseVertexList() {
  // The marks are cleared while the list still holds its references, as RemoveAll may destroy
  // vertices. A mark belonging to another mesh stays.
  for (Vertex* v : m_vertices)
    if (v->m_listedIn == this) v->m_listedIn = nullptr;
  m_vertices.RemoveAll();
}

void Mesh::DeleteSimplices() {
  std::vector<Simplex*> simplices = ListSimplices();
  // The list is emptied before the deletions, so it never holds pointers to deleted simplices.
  m_simplices.RemoveAll();
  for (Simplex* s : simplices) delete s;
}

void Mesh::Clear(int kinds) {
  if (kinds & ClearSimplices) {
    DeleteSimplices();
    m_healingNeeded = false;
  }
  if (kinds & ClearVertices) ReleaseVertexList();
}

void Mesh::RemoveAll(bool vertices, bool simplices) {
  if (simplices) m_simplices.RemoveAll();
  if (vertices) ReleaseVertexList();
}

void Mesh::SwapSides(bool keepNormals) {
  for (POSITION pos = m_simplices.GetHeadPosition(); pos;) static_cast<Simplex*>(m_simplices.GetNext(pos))->Swap();
  if (keepNormals) return;
  // Going simplex by simplex instead would negate a normal shared by two simplices twice and so
  // leave it unchanged.
  for (Vertex* v : ListAllVertices())
    for (int k = 0; k < v->GetRank(); ++k) v->GetNormal(k).Swap();
}

void Mesh::GetDims(Box& out) const {
  out.SetEmpty();
  for (const Vertex* v : ListAllVertices()) out.Include(v->GetPoint());
}

void Mesh::SetExLayer(MeshEdged* layer) {
  if (layer == m_exLayer) return;
  // The new reference is taken and the member switched before the old layer is released, so its
  // destructor cannot meet a stale pointer here.
  if (layer) layer->AddRef();
  MeshEdged* old = m_exLayer;
  m_exLayer = layer;
  if (old) old->Release();
}

}  // namespace QV
