/*
 * Builds an entity that shares the patch's mesh.
 */
#include "host/model/MeshPatch.h"

#include "host/meshcore/Mesh.h"
#include "host/model/Entity.h"
#include "host/model/MeshGeometry.h"

namespace QV {

Entity* MeshPatch::CreateDump() {
  Mesh* mesh = GetMesh();
  if (!mesh) return nullptr;
  auto* geometry = new MeshGeometry(0);
  // SetMesh takes over a reference, so one is added and the patch keeps its own.
  mesh->AddRef();
  geometry->SetMesh(mesh);
  return new Entity(geometry);
}

}  // namespace QV
