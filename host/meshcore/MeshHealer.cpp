/*
 * Repairs a mesh by merging close vertices, deleting degenerate and duplicate simplices, and
 * turning simplices to agree with their neighbours. The later steps build on the merge: they
 * recognise shared corners and edges by vertex pointer, so coincident but separate vertices would
 * hide duplicates and adjacency from them. Simplices are deleted outright, which invalidates
 * pointers to them held elsewhere, such as in an edged view.
 */
#include "host/meshcore/MeshHealer.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <numeric>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "host/meshcore/Mesh.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/Vertex.h"

namespace QV {
namespace {
// Replaces the mesh's simplex list by the simplices `keep` accepts; the others are deleted.
// Answers the number deleted.
template <class Pred>
int FilterSimplices(Mesh& mesh, Pred keep) {
  std::vector<Simplex*> all = mesh.ListSimplices();
  CPtrList& list = mesh.GetSimplexList();
  // The loop works from the copy, so survivors return in their old order. `keep` sees each simplex
  // once in that order, which RemoveDuplicates relies on to retain the earliest.
  list.RemoveAll();
  int removed = 0;
  for (Simplex* s : all) {
    if (keep(s)) {
      list.AddTail(s);
    } else {
      delete s;
      ++removed;
    }
  }
  return removed;
}

// Finds the root of a group, halving the path on the way: with the chain 3 -> 2 -> 1 -> 0, Find(3)
// leaves 3 pointing at 1 and returns 0.
int Find(std::vector<int>& parent, int i) {
  while (parent[size_t(i)] != i) i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
  return i;
}
}  // namespace

int MeshHealer::Fixup(uint32_t flags) {
  int total = 0;
  auto run = [&](uint32_t bit, int (MeshHealer::*fix)()) {
    if (!(flags & bit)) return;
    const int n = (this->*fix)();
    m_records.push_back({bit, n});
    total += n;
  };
  run(FixMergeVertices, &MeshHealer::MergeVertices);
  run(FixDegenerate, &MeshHealer::RemoveDegenerate);
  run(FixDuplicateSimplices, &MeshHealer::RemoveDuplicates);
  run(FixOrientation, &MeshHealer::FixOrientations);
  return total;
}

int MeshHealer::MergeVertices() {
  const std::vector<Vertex*> all = m_mesh.ListAllVertices();
  const int n = int(all.size());
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return all[size_t(a)]->GetPoint()[0] < all[size_t(b)]->GetPoint()[0]; });
  std::vector<int> parent(order.size());
  std::iota(parent.begin(), parent.end(), 0);
  for (size_t a = 0; a < order.size(); ++a) {
    const SMat& pa = all[size_t(order[a])]->GetPoint();
    for (size_t b = a + 1; b < order.size(); ++b) {
      const SMat& pb = all[size_t(order[b])]->GetPoint();
      // Points are sorted by x and the distance is never less than the x gap, so all later
      // candidates are too far as well.
      if (pb[0] - pa[0] >= kMergeDistance) break;
      if (pa.Dist(pb) < kMergeDistance) {
        // The group keeps its vertex of lowest index.
        const int ra = Find(parent, order[a]), rb = Find(parent, order[b]);
        // Closeness chains: points at x = 0, 0.8e-7 and 1.6e-7 form one group although its ends
        // are further apart than kMergeDistance.
        if (ra != rb) parent[size_t(std::max(ra, rb))] = std::min(ra, rb);
      }
    }
  }
  std::unordered_map<const Vertex*, Vertex*> target;
  for (int i = 0; i < n; ++i) {
    const int r = Find(parent, i);
    if (r != i) target[all[size_t(i)]] = all[size_t(r)];
  }
  if (target.empty()) return 0;
  for (Simplex* s : m_mesh.ListSimplices())
    for (int k = 0; k < 3; ++k) {
      auto it = target.find(s->GetVertex(k));
      if (it != target.end()) s->SetVertex(k, it->second);
    }
  // The simplices were moved first, so none still names a vertex that leaves the list here.
  m_mesh.FilterVertexList([&](Vertex* v) { return target.find(v) == target.end(); });
  return int(target.size());
}

int MeshHealer::RemoveDegenerate() {
  return FilterSimplices(m_mesh, [](const Simplex* s) { return s->IsValidGeom(kDegenerateArea); });
}

int MeshHealer::RemoveDuplicates() {
  std::set<std::array<const Vertex*, 3>> seen;
  return FilterSimplices(m_mesh, [&](const Simplex* s) {
    std::array<const Vertex*, 3> key{s->GetVertex(0), s->GetVertex(1), s->GetVertex(2)};
    // Sorting drops order and orientation, so (a, b, c) and (c, b, a) count as the same triangle.
    std::sort(key.begin(), key.end());
    return seen.insert(key).second;
  });
}

int MeshHealer::FixOrientations() {
  const std::vector<Simplex*> all = m_mesh.ListSimplices();
  // Undirected edge -> the simplices using it.
  std::map<std::pair<const Vertex*, const Vertex*>, std::vector<Simplex*>> edges;
  auto key = [](const Vertex* a, const Vertex* b) { return a < b ? std::make_pair(a, b) : std::make_pair(b, a); };
  for (Simplex* s : all)
    for (int k = 0; k < 3; ++k) edges[key(s->GetVertex(k), s->GetVertex((k + 1) % 3))].push_back(s);
  auto hasDirected = [](const Simplex* t, const Vertex* a, const Vertex* b) {
    for (int i = 0; i < 3; ++i)
      if (t->GetVertex(i) == a && t->GetVertex((i + 1) % 3) == b) return true;
    return false;
  };
  std::unordered_set<const Simplex*> visited;
  int turned = 0;
  for (Simplex* start : all) {
    // Each simplex not yet reached starts a new part and sets the orientation for it.
    if (!visited.insert(start).second) continue;
    std::deque<Simplex*> queue{start};
    while (!queue.empty()) {
      Simplex* s = queue.front();
      queue.pop_front();
      for (int k = 0; k < 3; ++k) {
        const Vertex* a = s->GetVertex(k);
        const Vertex* b = s->GetVertex((k + 1) % 3);
        const std::vector<Simplex*>& users = edges[key(a, b)];
        // Boundary edges and edges with more than two users do not pass orientation on.
        if (users.size() != 2) continue;
        Simplex* t = users[0] == s ? users[1] : users[0];
        // t equals s when a simplex with a repeated vertex uses one edge twice. Marking t here, on
        // queueing, means it is turned at most once.
        if (t == s || !visited.insert(t).second) continue;
        // Agreeing neighbours run along their shared edge in opposite directions. If s is (A, B,
        // C) and t is (A, B, D), both run A to B; the swap makes t (A, D, B), which runs B to A.
        // The edge table ignores direction and stays valid.
        if (hasDirected(t, a, b)) {
          t->Swap();
          ++turned;
        }
        queue.push_back(t);
      }
    }
  }
  return turned;
}

}  // namespace QV
