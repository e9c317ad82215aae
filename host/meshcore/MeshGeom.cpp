/*
 * Chains the boundary edges of a mesh into vertex strips. Vertices are numbered, the uses of each
 * undirected edge are counted, and the sides whose edge has one use are walked head to tail until
 * they return to their start.
 */
#include "host/meshcore/MeshGeom.h"

#include <map>
#include <unordered_map>

#include "host/meshcore/Mesh.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/Vertex.h"
#include "host/meshcore/VertexStrip.h"

namespace QV {

int MeshGeom::GetBoundary(const Mesh& mesh, std::vector<VertexStrip*>& strips) {
  const std::vector<Vertex*> all = mesh.ListAllVertices();
  std::unordered_map<const Vertex*, int> index;
  for (size_t i = 0; i < all.size(); ++i) index.emplace(all[i], int(i));
  const std::vector<Simplex*> simplices = mesh.ListSimplices();

  std::map<std::pair<int, int>, int> uses;
  for (const Simplex* s : simplices)
    for (int k = 0; k < 3; ++k) {
      int a = index[s->GetVertex(k)], b = index[s->GetVertex((k + 1) % 3)];
      if (a > b) std::swap(a, b);
      ++uses[{a, b}];
    }

  // Boundary edges by start vertex, in the order of their simplices.
  struct Out {
    int to;
    bool used;
  };
  std::map<int, std::vector<Out>> outgoing;
  for (const Simplex* s : simplices)
    for (int k = 0; k < 3; ++k) {
      const int a = index[s->GetVertex(k)], b = index[s->GetVertex((k + 1) % 3)];
      if (uses[{std::min(a, b), std::max(a, b)}] == 1) outgoing[a].push_back({b, false});
    }

  // Edges are marked as used, not erased, so the loop over `outgoing` below stays valid while
  // strips consume them.
  auto takeEdge = [&](int from) -> int {
    auto it = outgoing.find(from);
    if (it == outgoing.end()) return -1;
    for (Out& o : it->second)
      if (!o.used) {
        o.used = true;
        return o.to;
      }
    return -1;
  };

  int made = 0;
  for (auto& entry : outgoing) {
    const int start = entry.first;
    // Repeats because one vertex can start several loops. For a lone triangle 0, 1, 2 the first
    // walk takes all three edges, and vertices 1 and 2 then find none left.
    for (;;) {
      int next = takeEdge(start);
      if (next < 0) break;
      auto* strip = new VertexStrip;
      strip->Add(all[size_t(start)]);
      int cur = next;
      while (cur != start && cur >= 0) {
        strip->Add(all[size_t(cur)]);
        cur = takeEdge(cur);
      }
      // A walk that ran out of edges has cur == -1 and leaves its strip open.
      strip->SetClosed(cur == start);
      strips.push_back(strip);
      ++made;
    }
  }
  return made;
}

}  // namespace QV
