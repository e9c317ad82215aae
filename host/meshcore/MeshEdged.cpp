/*
 * Builds edge adjacency over a mesh's simplices and computes normals per triangle corner under a
 * crease angle. Rebuild numbers the vertices and files every simplex side under an undirected edge
 * key; the neighbour and boundary queries read that table. RecalculateNormals fills the corner
 * table that StoreNormals then sums into the vertices, so it has to run first. All tables hold
 * plain pointers into the mesh and go stale when it deletes simplices.
 */
#include "host/meshcore/MeshEdged.h"

#include <cmath>

#include "host/meshcore/Mesh.h"
#include "host/meshcore/MeshHealer.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/Vertex.h"

namespace QV {
namespace {
// Every fix-up but the orientation.
constexpr uint32_t kHealAllButOrientation = 0xFFFFFFF7u;

// The unnormalised face normal: its length is twice the area.
SMat AreaNormal(const Simplex* s) {
  const SMat& p0 = s->GetVertex(0)->GetPoint();
  return (s->GetVertex(1)->GetPoint() - p0).Cross(s->GetVertex(2)->GetPoint() - p0);
}
}  // namespace

MeshEdged::MeshEdged(Mesh& mesh) : m_mesh(&mesh) { Rebuild(); }

MeshEdged::~MeshEdged() = default;

MeshEdged* MeshEdged::Upgrade(Mesh& mesh, bool attach) {
  auto* view = new MeshEdged(mesh);
  if (attach) mesh.SetExLayer(view);
  return view;
}

MeshEdged* MeshEdged::UpgradeAuto(Mesh& mesh, bool rebuild, bool attach, bool heal) {
  // Healing can delete simplices, so it comes before any listing of them below.
  if (heal) MeshHealer(mesh).Fixup(kHealAllButOrientation);
  if (!attach) return Upgrade(mesh, false);
  if (MeshEdged* view = mesh.GetExLayer()) {
    if (rebuild) view->Rebuild();
    return view;
  }
  MeshEdged* view = Upgrade(mesh, true);
  view->Release();  // the mesh's reference remains
  return view;
}

void MeshEdged::ClearExLayerSt(Mesh* mesh) {
  if (mesh) mesh->SetExLayer(nullptr);
}

bool MeshEdged::IsAttached() const { return m_mesh->GetExLayer() == this; }

uint64_t MeshEdged::EdgeKey(const Vertex* a, const Vertex* b) const {
  uint64_t ia = m_ids.at(a), ib = m_ids.at(b);
  if (ia > ib) std::swap(ia, ib);
  // The smaller id goes in the upper half, so both directions of an edge give one key: ids 5 and 2
  // yield (2 << 32) | 5 either way. The lookups above throw for a vertex that Rebuild has not
  // numbered.
  return (ia << 32) | ib;
}

void MeshEdged::Rebuild() {
  m_simplices = m_mesh->ListSimplices();
  m_ids.clear();
  m_edges.clear();
  m_corners.clear();
  // Ids are dense and follow first appearance; emplace leaves a vertex that already has one alone.
  // EdgeKey needs them, so this pass precedes the edge pass.
  for (const Simplex* s : m_simplices)
    for (int k = 0; k < 3; ++k) m_ids.emplace(s->GetVertex(k), uint32_t(m_ids.size()));
  for (Simplex* s : m_simplices)
    for (int k = 0; k < 3; ++k) {
      EdgeUse& use = m_edges[EdgeKey(s->GetVertex(k), s->GetVertex((k + 1) % 3))];
      // Only the first two users are kept, but the count runs on, so an edge with three users is
      // told apart from a manifold one.
      if (use.count < 2) use.s[use.count] = s;
      ++use.count;
    }
}

int MeshEdged::GetBoundaryEdgeCount() const {
  int n = 0;
  for (const auto& e : m_edges) n += e.second.count == 1;
  return n;
}

Simplex* MeshEdged::GetNeighbour(const Simplex* s, int k) const {
  if (!s || k < 0 || k > 2) return nullptr;
  const Vertex* a = s->GetVertex(k);
  const Vertex* b = s->GetVertex((k + 1) % 3);
  // Keeps EdgeKey from throwing when s has a vertex unknown to the view.
  if (!m_ids.count(a) || !m_ids.count(b)) return nullptr;
  auto it = m_edges.find(EdgeKey(a, b));
  if (it == m_edges.end() || it->second.count != 2) return nullptr;
  const EdgeUse& use = it->second;
  if (use.s[0] == s) return use.s[1];
  if (use.s[1] == s) return use.s[0];
  // Reached when s is not in the view but has two vertices on one of its edges.
  return nullptr;
}

bool MeshEdged::RecalculateNormals(double creaseAngle) {
  Rebuild();
  if (m_simplices.empty()) return false;
  std::unordered_map<const Vertex*, std::vector<const Simplex*>> around;
  std::unordered_map<const Simplex*, SMat> faceNormals;
  for (const Simplex* s : m_simplices) {
    faceNormals[s] = AreaNormal(s);
    for (int k = 0; k < 3; ++k) around[s->GetVertex(k)].push_back(s);
  }
  const double cosCrease = std::cos(creaseAngle);
  for (const Simplex* s : m_simplices) {
    const SMat& ns = faceNormals[s];
    const double ls = ns.Length();
    std::array<SMat, 3>& corners = m_corners[s];
    for (int k = 0; k < 3; ++k) {
      SMat sum;
      // Face normals are as long as twice the area, so plain addition weights them by area. The
      // test compares cosines without dividing: with a crease of 45 degrees (cosine about 0.707),
      // coplanar faces join, while faces at a right angle have product 0 and stay apart.
      for (const Simplex* t : around[s->GetVertex(k)]) {
        const SMat& nt = faceNormals[t];
        const double lt = nt.Length();
        // A degenerate triangle has no direction of its own and joins every neighbour.
        if (t == s || ls == 0.0 || lt == 0.0 || ns.Prod(nt) >= cosCrease * ls * lt) sum += nt;
      }
      // Contributions that cancel out leave no direction, and the corner gets a zero normal.
      if (!sum.Normalize(1e-300)) sum = SMat();
      corners[size_t(k)] = sum;
    }
  }
  return true;
}

SMat MeshEdged::GetCornerNormal(const Simplex* s, int k) const {
  auto it = m_corners.find(s);
  if (it == m_corners.end() || k < 0 || k > 2) return SMat();
  return it->second[size_t(k)];
}

void MeshEdged::StoreNormals(bool onlyMissing) {
  std::unordered_map<Vertex*, SMat> sums;
  std::vector<Vertex*> order;
  for (const Simplex* s : m_simplices) {
    auto it = m_corners.find(s);
    if (it == m_corners.end()) continue;
    for (int k = 0; k < 3; ++k) {
      Vertex* v = s->GetVertex(k);
      auto ins = sums.emplace(v, SMat());
      if (ins.second) order.push_back(v);
      ins.first->second += it->second[size_t(k)];
    }
  }
  for (Vertex* v : order) {
    // A vertex of rank 0 has no slot 0: GetNormal(0) would throw and SetNormal would refuse the
    // value.
    if (v->GetRank() == 0) v->SetRank(1, false);
    if (onlyMissing && !v->GetNormal(0).IsZero()) continue;
    v->SetNormal(0, sums[v]);
  }
}

void MeshEdged::Detach(bool release) {
  m_simplices.clear();
  m_ids.clear();
  m_edges.clear();
  m_corners.clear();
  if (!IsAttached()) return;
  // Has to come before the mesh lets go, or the view could end inside SetExLayer.
  if (!release) AddRef();  // the mesh's reference passes to the caller
  // With `release` set this call may destroy the view, so no member may be touched after it.
  m_mesh->SetExLayer(nullptr);
}

}  // namespace QV
