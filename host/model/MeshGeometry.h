#pragma once
// The geometry of a mesh entity (type name "Mesh"). It holds one reference on its counted mesh
// and gives it back (never deletes it) when it goes or takes another.
#include <string>

#include "host/model/Geometry.h"

namespace QV {
class Entity;
class Mesh;
class ObjectQV;

class QV_API MeshGeometry : public Geometry {
 public:
  // With a new empty mesh.
  MeshGeometry();
  // make 1: with a new empty mesh; 0: without mesh.
  explicit MeshGeometry(int make);
  ~MeshGeometry() override;

  Mesh* GetMesh() const { return m_mesh; }
  // Takes over the passed reference of `mesh` (may be null) and gives back the previous mesh.
  void SetMesh(Mesh* mesh);

  // The entity's mesh when its geometry is a mesh geometry; null for a null entity or one
  // without geometry. Any other geometry is converted (SetType("Mesh", false, null)) into a mesh
  // geometry kept in a cache beside it, never in place of it; the cache is made again when the
  // geometry was modified after the conversion. Null when the geometry gives no mesh. The answer
  // is borrowed. `context` is not read.
  static Mesh* GetMesh(Entity* entity, ObjectQV* context = nullptr);
  // Gives up every cached conversion.
  static void ClearMeshCache();
  // Conversions in the cache (tests).
  static int GetMeshCacheSize();

  // Geometry.
  EDim GetDimension() override { return EDim_Surfaces; }
  bool IsTriangulatable() override { return true; }
  // No mesh or a mesh without simplices.
  bool IsEmpty() override;
  // Empties the mesh (everything deleted).
  void Empty() override;
  void GetDims(Box& out) override;
  // Turns the mesh (simplices and normals).
  void SwapSides() override;
  bool IsValid() override { return m_mesh != nullptr; }
  // "PointArray": a new point-array geometry (owned by the caller) with the point of every vertex
  // of the mesh (Mesh::ListAllVertices order); any other type: null.
  Geometry* SetType(std::string& type, bool flag, Dictionary* params) override;
  // A new mesh geometry (count 0) holding a copy of the mesh; without mesh, one without mesh.
  Geometry* Clone(Dictionary* params) override;

 private:
  Mesh* m_mesh = nullptr;
};

}  // namespace QV
