#pragma once
// A list of simplices borrowed from a mesh (it neither owns nor deletes them).
#include <cstddef>
#include <vector>

#include "platform/com/Export.h"

namespace QV {
class Mesh;
class Simplex;
class VertexListBase;

class QV_API SimplexList {
 public:
  void Add(Simplex* s) {
    if (s) m_items.push_back(s);
  }
  int GetCount() const { return int(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  Simplex* GetAt(int i) const { return i >= 0 && i < GetCount() ? m_items[std::size_t(i)] : nullptr; }
  void RemoveAll() { m_items.clear(); }
  std::vector<Simplex*>::const_iterator begin() const { return m_items.begin(); }
  std::vector<Simplex*>::const_iterator end() const { return m_items.end(); }

  // Appends to `out` the distinct vertices of the simplices in order of first appearance; a
  // vertex `out` already holds is not added again. `mesh` names the mesh the simplices come from; the
  // vertices are read from the simplices themselves.
  void ListVerticies(VertexListBase& out, Mesh* mesh) const;

 private:
  std::vector<Simplex*> m_items;
};

}  // namespace QV
