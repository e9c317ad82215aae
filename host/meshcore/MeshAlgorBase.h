#pragma once
// Normal fix-ups on a mesh's simplices and their vertices (normal slot 0).
#include "platform/com/Export.h"

namespace QV {
class Mesh;

class QV_API MeshAlgorBase {
 public:
  explicit MeshAlgorBase(Mesh& mesh) : m_mesh(mesh) {}

  // Every non-zero vertex normal that points away from the faces of its simplices (against the
  // sum of their area-weighted face normals) is turned.
  void NormalsWrtFaceFixup();
  // Splits every vertex whose normal is zero or shorter than tol: the first simplex that uses it
  // keeps the vertex, every further one gets a copy of it (listed in the mesh when the vertex is);
  // each takes the face normal of its simplex (a degenerate simplex leaves the normal as it was).
  void BifurcateZeroNormals(double tol);

 private:
  Mesh& m_mesh;
};

}  // namespace QV
