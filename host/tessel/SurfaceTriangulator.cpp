/*
 * Releases the held whole mesh; the other operations are defaults that answer false or null until
 * a derived class overrides them.
 */
#include "host/tessel/SurfaceTriangulator.h"

#include "host/meshcore/Mesh.h"

namespace QV {

// In a destructor the virtual call reaches this class's Clear, not a derived override, which must
// clean up in its own destructor.
SurfaceTriangulator::~SurfaceTriangulator() { Clear(true); }

void SurfaceTriangulator::Clear(bool) {
  // The member is emptied before Release, so a second Clear finds null and releases nothing.
  Mesh* mesh = m_mesh;
  m_mesh = nullptr;
  if (mesh) mesh->Release();
}

bool SurfaceTriangulator::UpdateMesh() { return false; }

Entity* SurfaceTriangulator::CreateWireframe(const Frame&) { return nullptr; }

bool SurfaceTriangulator::GenerateMesh() { return false; }

Mesh* SurfaceTriangulator::GetWholeMesh() { return nullptr; }

bool SurfaceTriangulator::MergeMeshPrimary(Mesh&, RM&) { return false; }

bool SurfaceTriangulator::MergeMesh(Mesh&) { return false; }

}  // namespace QV
