/*
 * Corrects slot 0 normals from the geometry of the simplices around each vertex. One pass turns
 * normals that oppose their faces, the other replaces near-zero normals by face normals and
 * duplicates shared vertices for it. Vertices that no simplex uses are not touched.
 */
#include "host/meshcore/MeshAlgorBase.h"

#include <unordered_map>
#include <unordered_set>

#include "host/meshcore/Mesh.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/Vertex.h"

namespace QV {

void MeshAlgorBase::NormalsWrtFaceFixup() {
  std::unordered_map<Vertex*, SMat> sums;
  for (Simplex* s : m_mesh.ListSimplices()) {
    const SMat& p0 = s->GetVertex(0)->GetPoint();
    // Left unscaled on purpose: its length is twice the triangle's area, so larger faces weigh
    // more in the sum.
    const SMat cross = (s->GetVertex(1)->GetPoint() - p0).Cross(s->GetVertex(2)->GetPoint() - p0);
    for (int j = 0; j < 3; ++j) sums[s->GetVertex(j)] += cross;
  }
  for (auto& entry : sums) {
    Vertex* v = entry.first;
    if (v->GetRank() > 0 && v->GetNormal(0).Prod(entry.second) < 0.0) v->GetNormal(0).Swap();
  }
}

void MeshAlgorBase::BifurcateZeroNormals(double tol) {
  // Which vertices split is decided before any of them takes a face normal.
  std::unordered_map<Vertex*, bool> used;
  for (Simplex* s : m_mesh.ListSimplices())
    for (int j = 0; j < 3; ++j) {
      Vertex* v = s->GetVertex(j);
      // Slot 0 must exist before it can be measured.
      if (v->GetRank() == 0) v->SetRank(1, false);
      if (v->GetNormal(0).Length() < tol) used.emplace(v, false);
    }
  for (Simplex* s : m_mesh.ListSimplices()) {
    const SMat face = s->GetFaceNormal();
    for (int j = 0; j < 3; ++j) {
      Vertex* v = s->GetVertex(j);
      auto it = used.find(v);
      if (it == used.end()) continue;
      // A vertex shared by three simplices ends up as itself plus two copies. Copies are not
      // entered in `used`, so they are not split again.
      if (it->second) {
        auto* copy = new Vertex(*v);
        copy->GetNormal(0) = Normal();  // the copy has only its own simplex's face normal
        if (m_mesh.IsListed(v)) m_mesh.AddVertex(copy, Mesh::AddAlways);
        s->SetVertex(j, copy);
        v = copy;
      } else {
        it->second = true;
      }
      v->SetNormal(0, face);
    }
  }
}

}  // namespace QV
