#pragma once
// An edged view of a mesh: edge adjacency over the mesh's simplices, and normals recalculated
// per triangle corner with a crease angle. A counted object. A view is either held by its caller
// or attached to the mesh (the mesh holding it, the caller borrowing it). The view borrows the
// mesh: a view the caller holds must be released before the mesh goes.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/basis/RefObj.h"
#include "host/linalg/SMat.h"

namespace QV {
class Mesh;
class Simplex;
class Vertex;

class QV_API MeshEdged : public RefObj {
 public:
  // A new view on the mesh, with the caller's reference; with `attach` it also becomes the
  // mesh's attached view (replacing any other).
  static MeshEdged* Upgrade(Mesh& mesh, bool attach);
  // With `attach`: the mesh's attached view, made and attached when there is none (rebuilt from
  // the current simplices when `rebuild` is set); the caller borrows it. Without `attach`: as
  // Upgrade(mesh, false). With `heal`, the mesh is first healed (MeshHealer, every fix-up but
  // the orientation).
  static MeshEdged* UpgradeAuto(Mesh& mesh, bool rebuild, bool attach, bool heal);
  // Drops the edged view attached to the mesh, if any; nothing for null.
  static void ClearExLayerSt(Mesh* mesh);

  ~MeshEdged() override;

  Mesh& GetMesh() const { return *m_mesh; }
  bool IsAttached() const;
  // Adjacency from the mesh's current simplices; recalculated normals are dropped. The view does
  // not follow later changes of the mesh (healing deletes simplices): rebuild it before asking
  // for neighbours again.
  void Rebuild();

  // Distinct undirected edges; edges used by exactly one simplex (the boundary).
  int GetEdgeCount() const { return int(m_edges.size()); }
  int GetBoundaryEdgeCount() const;
  // The simplex across side k (the edge from vertex k to vertex (k + 1) % 3) of s; null on the
  // boundary, where more than two simplices share the edge, or for a simplex not in the view.
  Simplex* GetNeighbour(const Simplex* s, int k) const;

  // Rebuilds the view from the mesh's current simplices, then gives every corner the unit sum of
  // the area-weighted face normals of the simplices around the corner's vertex whose face normal
  // lies within creaseAngle (radians) of the corner's own triangle. False when the mesh has no
  // simplices.
  bool RecalculateNormals(double creaseAngle);
  // The recalculated normal of corner k of s; zero before RecalculateNormals.
  SMat GetCornerNormal(const Simplex* s, int k) const;
  // Writes the recalculated normals to the vertices (normal 0: the unit mean of the vertex's
  // corner normals); with onlyMissing, only to vertices whose normal 0 is zero.
  void StoreNormals(bool onlyMissing);
  // Drops the edged structure, leaving a plain mesh. An attached view leaves its mesh; with
  // `release`, the mesh's reference is given back (which ends a view nobody else holds, so this
  // must be the last use of it), otherwise it passes to the caller.
  void Detach(bool release);

 private:
  explicit MeshEdged(Mesh& mesh);
  struct EdgeUse {
    Simplex* s[2] = {nullptr, nullptr};
    int count = 0;
  };
  // The undirected edge of two vertices met by Rebuild.
  uint64_t EdgeKey(const Vertex* a, const Vertex* b) const;

  Mesh* m_mesh;
  std::vector<Simplex*> m_simplices;
  std::unordered_map<const Vertex*, uint32_t> m_ids;
  std::unordered_map<uint64_t, EdgeUse> m_edges;
  std::unordered_map<const Simplex*, std::array<SMat, 3>> m_corners;
};

}  // namespace QV
