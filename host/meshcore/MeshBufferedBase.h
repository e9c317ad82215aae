#pragma once
// Buffered meshes: triangle meshes kept as flat arrays, as the display takes them. A vertex is one
// entry of each vertex field (position, normal, and a texel when the mesh is textured); a simplex
// is three vertex indices, in the orientation of its face (the face normal is (p1 - p0) x (p2 - p0)).
#include "platform/com/Export.h"

namespace QV {

class QV_API MeshBufferedBase {
 public:
  MeshBufferedBase() = default;
  MeshBufferedBase(const MeshBufferedBase&) = default;
  MeshBufferedBase& operator=(const MeshBufferedBase&) = default;
  virtual ~MeshBufferedBase();

  // Empties every buffer and forgets the vertex fields.
  virtual void Clear() = 0;
  virtual int GetVertexCount() const = 0;
  virtual int GetSimplexCount() const = 0;
};

}  // namespace QV
