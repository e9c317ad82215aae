#pragma once
// One boundary loop of a patch: n corner vertices and n edge curves, edge i running from vertex
// i to vertex (i + 1) % n. The loop holds one reference on each vertex and on each curve.
#include <vector>

#include "platform/com/Export.h"

namespace QV {
class Curve;
class Vertex;

class QV_API LinkedEdge {
 public:
  LinkedEdge() = default;
  LinkedEdge(const LinkedEdge&) = delete;
  LinkedEdge& operator=(const LinkedEdge&) = delete;
  ~LinkedEdge();

  // n empty vertex and edge slots; what the loop held is given back.
  void SetSize(int n);
  int GetSize() const { return int(m_vertices.size()); }
  // Takes a reference on v (may be null) and gives back the previous vertex; false for a bad
  // index.
  bool SetVertex(int i, Vertex* v);
  // Takes over the passed reference of c (may be null) and gives back the previous curve. A bad
  // index gives c's reference back and answers false.
  bool SetEdge(int i, Curve* c);
  // Null for a bad index or an empty slot.
  Vertex* GetVertex(int i) const;
  Curve* GetEdge(int i) const;

 private:
  void Clear();
  std::vector<Vertex*> m_vertices;
  std::vector<Curve*> m_edges;
};

}  // namespace QV
