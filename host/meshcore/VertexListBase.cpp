/*
 * Keeps the reference counts of a vertex list balanced: an entry gains one reference when it
 * enters and loses it when it leaves. A vertex listed twice is therefore counted twice, and
 * reordering needs no counting.
 */
#include "host/meshcore/VertexListBase.h"

#include <algorithm>

#include "host/meshcore/Vertex.h"

namespace QV {

VertexListBase::VertexListBase(const VertexListBase& other) : m_items(other.m_items) {
  for (Vertex* v : m_items) v->AddRef();
}

VertexListBase& VertexListBase::operator=(const VertexListBase& other) {
  if (this == &other) return *this;
  // References on the new vertices come first, so a vertex that both lists hold keeps a nonzero
  // count while the old entries go.
  for (Vertex* v : other.m_items) v->AddRef();
  RemoveAll();
  m_items = other.m_items;
  return *this;
}

VertexListBase::~VertexListBase() { RemoveAll(); }

Vertex* VertexListBase::GetAt(int i) const { return i >= 0 && i < GetCount() ? m_items[size_t(i)] : nullptr; }

void VertexListBase::Add(Vertex* v) {
  if (!v) return;
  v->AddRef();
  m_items.push_back(v);
}

bool VertexListBase::RemoveAt(int i) {
  if (i < 0 || i >= GetCount()) return false;
  Vertex* v = m_items[size_t(i)];
  m_items.erase(m_items.begin() + i);
  v->Release();
  return true;
}

void VertexListBase::RemoveAll() {
  // The list is already empty when the releases start, so code run by a vertex's deletion finds no
  // stale entries.
  std::vector<Vertex*> items;
  items.swap(m_items);
  for (Vertex* v : items) v->Release();
}

int VertexListBase::Find(const Vertex* v) const {
  auto it = std::find(m_items.begin(), m_items.end(), v);
  return it == m_items.end() ? -1 : int(it - m_items.begin());
}

int VertexListBase::FindByVal(const SMat& p, double tol) const {
  for (size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i]->GetPoint().Dist(p) <= tol) return int(i);
  return -1;
}

bool VertexListBase::SetHead(int i) {
  if (i < 0 || i >= GetCount()) return false;
  // With i = 2, a b c d becomes c d a b.
  std::rotate(m_items.begin(), m_items.begin() + i, m_items.end());
  return true;
}

std::vector<int> VertexListBase::SortPoints(const VertexListBase& list, const PointArray& points) {
  std::vector<int> positions;
  for (int k = 0; k < points.GetSize(); ++k) {
    int best = -1;
    double bestDist = kSortTolerance;
    for (int i = 0; i < list.GetCount(); ++i) {
      const double d = list.m_items[size_t(i)]->GetPoint().Dist(points[k]);
      // A distance of exactly kSortTolerance still matches, and a tie keeps the earlier vertex.
      // Two points near the same vertex yield its position twice.
      if (d <= bestDist && (best < 0 || d < bestDist)) {
        best = i;
        bestDist = d;
      }
    }
    if (best >= 0) positions.push_back(best);
  }
  std::sort(positions.begin(), positions.end());
  return positions;
}

}  // namespace QV
