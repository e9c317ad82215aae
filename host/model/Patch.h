#pragma once
// One face of a patch-based surface: a mesh and its boundary loops. A patch belongs to whoever
// made it until it is given to a surface; it is deleted, not counted.
#include <vector>

#include "platform/com/Export.h"

namespace QV {
class Box;
class LinkedEdge;
class Mesh;

class QV_API Patch {
 public:
  Patch() = default;
  Patch(const Patch&) = delete;
  Patch& operator=(const Patch&) = delete;
  // Gives back the mesh's reference and deletes the loops.
  virtual ~Patch();

  Mesh* GetMesh() const { return m_mesh; }
  // Takes over the passed reference of `mesh` (may be null) and gives back the previous mesh.
  void SetMesh(Mesh* mesh);

  // n new, empty loops in place of the old ones.
  void SetLoopCount(int n);
  int GetLoopCount() const { return int(m_loops.size()); }
  // A bad index throws std::out_of_range.
  LinkedEdge& GetLoop(int k);
  const LinkedEdge& GetLoop(int k) const;

  // The mesh's box; empty without mesh.
  void GetDims(Box& out) const;

 private:
  void DeleteLoops();
  Mesh* m_mesh = nullptr;
  std::vector<LinkedEdge*> m_loops;
};

}  // namespace QV
