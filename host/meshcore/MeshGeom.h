#pragma once
// Geometric queries on meshes.
#include <vector>

#include "platform/com/Export.h"

namespace QV {
class Mesh;
class VertexStrip;

class QV_API MeshGeom {
 public:
  // Appends to `strips` one new closed strip (owned by the caller) per loop of boundary edges
  // (edges used by exactly one simplex), in the simplices' orientation. Each strip starts at its
  // vertex of lowest index in the mesh (Mesh::ListAllVertices) and holds every vertex once;
  // strips come in the order of their start vertices. Answers the number appended. Where a
  // vertex starts two boundary edges, the edge of the earlier simplex is taken first.
  static int GetBoundary(const Mesh& mesh, std::vector<VertexStrip*>& strips);
};

}  // namespace QV
