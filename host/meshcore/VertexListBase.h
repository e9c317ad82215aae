#pragma once
// An ordered list of vertices, holding one reference on each entry.
#include <vector>

#include "host/linalg/PointArray.h"
#include "platform/com/Export.h"

namespace QV {
class SMat;
class Vertex;

class QV_API VertexListBase {
 public:
  // Points match list vertices within this distance in SortPoints.
  static constexpr double kSortTolerance = 1e-4;

  VertexListBase() = default;
  // The same vertices, each with a new reference.
  VertexListBase(const VertexListBase& other);
  VertexListBase& operator=(const VertexListBase& other);
  // Gives every reference back.
  virtual ~VertexListBase();

  int GetCount() const { return int(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  // Null for an index outside the list.
  Vertex* GetAt(int i) const;
  Vertex* operator[](int i) const { return GetAt(i); }
  std::vector<Vertex*>::const_iterator begin() const { return m_items.begin(); }
  std::vector<Vertex*>::const_iterator end() const { return m_items.end(); }

  // Appends v with a reference; null is ignored.
  void Add(Vertex* v);
  // Removes entry i and gives its reference back; false for a bad index.
  bool RemoveAt(int i);
  // Gives every reference back.
  void RemoveAll();
  // The first position of v; -1 when absent.
  int Find(const Vertex* v) const;
  // The first position of a vertex within tol of p; -1 when none.
  int FindByVal(const SMat& p, double tol) const;
  // Cyclic rotation that brings entry i to the head; false for a bad index.
  bool SetHead(int i);

  // For each point, the position of the list vertex nearest to it within kSortTolerance (points
  // with none are left out), sorted ascending: the order in which the points come along the list.
  static std::vector<int> SortPoints(const VertexListBase& list, const PointArray& points);

 protected:
  std::vector<Vertex*> m_items;
};

}  // namespace QV
