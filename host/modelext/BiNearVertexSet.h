#pragma once
// Pairs of nearest vertices of two entities, with their distance. The set holds one reference on
// each vertex it is given and gives them back when it is cleared or destroyed.
#include <cstddef>
#include <vector>

#include "platform/com/Export.h"

namespace QV {
class Vertex;

class QV_API BiNearVertexSet {
 public:
  struct Pair {
    Vertex* first;
    Vertex* second;
    double distance;
  };

  BiNearVertexSet() = default;
  BiNearVertexSet(const BiNearVertexSet&) = delete;
  BiNearVertexSet& operator=(const BiNearVertexSet&) = delete;
  ~BiNearVertexSet() { Clear(); }

  int GetCount() const { return int(m_pairs.size()); }
  // Index outside the set: std::out_of_range.
  const Pair& Get(int i) const { return m_pairs.at(std::size_t(i)); }
  void Clear();

 private:
  friend struct BiNearSet;
  std::vector<Pair> m_pairs;
};

struct QV_API BiNearSet {
  // Appends the pair and takes a reference on each vertex that is not null.
  static void Add(BiNearVertexSet& set, Vertex* first, Vertex* second, double distance);
};

}  // namespace QV
