/*
 * Stores vertex pairs and balances each reference taken in Add with one release in Clear.
 */
#include "host/modelext/BiNearVertexSet.h"

#include "host/meshcore/Vertex.h"

namespace QV {

void BiNearVertexSet::Clear() {
  std::vector<Pair> pairs;
  // The set is already empty when the first vertex is released.
  pairs.swap(m_pairs);
  for (const Pair& p : pairs) {
    if (p.first) p.first->Release();
    if (p.second) p.second->Release();
  }
}

void BiNearSet::Add(BiNearVertexSet& set, Vertex* first, Vertex* second, double distance) {
  if (first) first->AddRef();
  if (second) second->AddRef();
  set.m_pairs.push_back({first, second, distance});
}

}  // namespace QV
