/*
 * Converts the patches into one mesh geometry, with the surface's shared mesh serving as a cache
 * between calls.
 */
#include "host/model/TWBRepGeometry.h"

#include "host/basis/Dictionary.h"
#include "host/meshcore/Mesh.h"
#include "host/model/MeshGeometry.h"
#include "host/model/Patch.h"

namespace QV {

TWBRepGeometry::TWBRepGeometry() : SurfaceBase("TWBRep") {}

Geometry* TWBRepGeometry::SetType(std::string& type, bool, Dictionary* params) {
  if (type != "Mesh") return nullptr;
  const bool noCaching = params && params->HasBool("NoCaching") && params->GetBool("NoCaching");
  // With NoCaching, a mesh already kept is neither used nor replaced.
  Mesh* mesh = noCaching ? nullptr : GetSharedMesh();
  if (mesh) {
    mesh->AddRef();
  } else {
    mesh = new Mesh;
    for (int i = 0; i < GetPatchCount(); ++i)
      if (const Mesh* m = GetPatch(i)->GetMesh()) mesh->AppendCopy(*m);
    if (!noCaching) {
      // SetSharedMesh takes over this second reference; the one from creation is left for the mesh
      // geometry.
      mesh->AddRef();
      SetSharedMesh(mesh);
    }
  }
  auto* out = new MeshGeometry(0);
  out->SetMesh(mesh);
  return out;
}

}  // namespace QV
