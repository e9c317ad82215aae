/*
 * Keeps a loop's vertices and curves in two slot arrays that SetSize always sizes together. A
 * vertex gains a reference on entry while a curve brings its own, so one Release for each filled
 * slot balances both.
 */
#include "host/meshcore/LinkedEdge.h"

#include "host/curves/Curve.h"
#include "host/meshcore/Vertex.h"

namespace QV {

LinkedEdge::~LinkedEdge() { Clear(); }

void LinkedEdge::Clear() {
  // The members are emptied before any Release, so code run by a destructor finds no stale
  // pointers here.
  std::vector<Vertex*> vertices;
  std::vector<Curve*> edges;
  vertices.swap(m_vertices);
  edges.swap(m_edges);
  for (Vertex* v : vertices)
    if (v) v->Release();
  for (Curve* c : edges)
    if (c) c->Release();
}

void LinkedEdge::SetSize(int n) {
  Clear();
  if (n < 0) n = 0;
  m_vertices.assign(size_t(n), nullptr);
  m_edges.assign(size_t(n), nullptr);
}

bool LinkedEdge::SetVertex(int i, Vertex* v) {
  if (i < 0 || i >= GetSize()) return false;
  // Adding first keeps v alive when the slot already holds its last reference.
  if (v) v->AddRef();
  Vertex* old = m_vertices[size_t(i)];
  m_vertices[size_t(i)] = v;
  if (old) old->Release();
  return true;
}

bool LinkedEdge::SetEdge(int i, Curve* c) {
  if (i < 0 || i >= GetSize()) {
    if (c) c->Release();
    return false;
  }
  Curve* old = m_edges[size_t(i)];
  m_edges[size_t(i)] = c;
  if (old) old->Release();  // the slot's earlier reference, also when c is the same curve
  return true;
}

Vertex* LinkedEdge::GetVertex(int i) const { return i >= 0 && i < GetSize() ? m_vertices[size_t(i)] : nullptr; }

Curve* LinkedEdge::GetEdge(int i) const { return i >= 0 && i < GetSize() ? m_edges[size_t(i)] : nullptr; }

}  // namespace QV
