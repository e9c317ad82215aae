/*
 * Gathers the distinct vertices of borrowed simplices, using a hash set seeded from the output
 * list to skip those it already holds.
 */
#include "host/meshcore/SimplexList.h"

#include <unordered_set>

#include "host/meshcore/Simplex.h"
#include "host/meshcore/VertexListBase.h"

namespace QV {

void SimplexList::ListVerticies(VertexListBase& out, Mesh*) const {
  std::unordered_set<const Vertex*> seen(out.begin(), out.end());
  for (const Simplex* s : m_items)
    for (int i = 0; i < 3; ++i) {
      Vertex* v = s->GetVertex(i);
      if (seen.insert(v).second) out.Add(v);
    }
}

}  // namespace QV
