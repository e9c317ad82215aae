#include "host/model/MeshGeometry.h"

#include <map>

#include "host/bounds/Box.h"
#include "host/meshcore/Mesh.h"
#include "host/meshcore/Vertex.h"
#include "host/model/Entity.h"
#include "host/model/PointArrayGeometry.h"

namespace QV {
namespace {
// Meshes made from geometries of other kinds. Each entry holds one reference on the converted
// geometry (so that its address names it while cached) and one on the mesh geometry.
struct CacheEntry {
  MeshGeometry* mesh;
  uint64_t stamp;  // the geometry's stamp at conversion
};
std::map<Geometry*, CacheEntry>& cache() {
  static std::map<Geometry*, CacheEntry> c;
  return c;
}
void Drop(std::map<Geometry*, CacheEntry>::iterator it) {
  Geometry* g = it->first;
  MeshGeometry* m = it->second.mesh;
  cache().erase(it);
  m->Release();
  g->Release();
}
// Gives up the entries whose geometry only the cache still holds.
void Sweep() {
  auto& c = cache();
  for (auto it = c.begin(); it != c.end();) {
    auto next = std::next(it);
    if (it->first->GetRefCount() <= 1) Drop(it);
    it = next;
  }
}
}  // namespace

MeshGeometry::MeshGeometry() : MeshGeometry(1) {}

MeshGeometry::MeshGeometry(int make) : Geometry("Mesh") {
  if (make == 1) m_mesh = new Mesh;
}

MeshGeometry::~MeshGeometry() { SetMesh(nullptr); }

void MeshGeometry::SetMesh(Mesh* mesh) {
  Mesh* old = m_mesh;
  m_mesh = mesh;
  if (old) old->Release();  // also when the same mesh comes again: its passed reference replaces the held one
  SetModifiedNow();
}

Mesh* MeshGeometry::GetMesh(Entity* entity, ObjectQV*) {
  if (!entity) return nullptr;
  Geometry* g = entity->GetGeometry();
  if (!g) return nullptr;
  Sweep();
  if (auto* mg = dynamic_cast<MeshGeometry*>(g)) return mg->GetMesh();
  auto& c = cache();
  auto it = c.find(g);
  if (it != c.end()) {
    if (g->GetTimeModified() <= it->second.stamp) return it->second.mesh->GetMesh();
    Drop(it);
  }
  std::string type = "Mesh";
  const uint64_t stamp = g->GetTimeModified();
  Geometry* made = g->SetType(type, false, nullptr);
  auto* mg = dynamic_cast<MeshGeometry*>(made);
  if (!mg) {
    if (made) {
      made->AddRef();
      made->Release();
    }
    return nullptr;
  }
  mg->AddRef();
  g->AddRef();
  c[g] = {mg, stamp};
  return mg->GetMesh();
}

void MeshGeometry::ClearMeshCache() {
  auto& c = cache();
  while (!c.empty()) Drop(c.begin());
}

int MeshGeometry::GetMeshCacheSize() { return int(cache().size()); }

bool MeshGeometry::IsEmpty() { return !m_mesh || m_mesh->GetSimplexCount() == 0; }

void MeshGeometry::Empty() {
  if (!m_mesh) return;
  m_mesh->Clear(Mesh::ClearEverything);
  SetModifiedNow();
}

void MeshGeometry::GetDims(Box& out) {
  if (m_mesh)
    m_mesh->GetDims(out);
  else
    out.SetEmpty();
}

void MeshGeometry::SwapSides() {
  if (!m_mesh) return;
  m_mesh->SwapSides(false);
  SetModifiedNow();
}

Geometry* MeshGeometry::SetType(std::string& type, bool, Dictionary*) {
  if (type != "PointArray") return nullptr;
  auto* points = new PointArrayGeometry;
  if (m_mesh) {
    const std::vector<Vertex*> all = m_mesh->ListAllVertices();
    points->SetPointCount(int(all.size()));
    for (size_t i = 0; i < all.size(); ++i) points->SetPoint(int(i), all[i]->GetPoint());
  }
  return points;
}

Geometry* MeshGeometry::Clone(Dictionary*) {
  auto* copy = new MeshGeometry(m_mesh ? 1 : 0);
  if (m_mesh) copy->GetMesh()->AppendCopy(*m_mesh);
  return copy;
}

}  // namespace QV
