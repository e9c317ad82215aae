/*
 * Owns the patches and one reference on the shared mesh, and moves both between surfaces without
 * copying. Orientation is judged from the triangles of all patch meshes together, through the sign
 * of their summed volume.
 */
#include "host/model/SurfaceBase.h"

#include "host/bounds/Box.h"
#include "host/meshcore/Mesh.h"
#include "host/meshcore/Simplex.h"
#include "host/meshcore/Vertex.h"
#include "host/model/Patch.h"

namespace QV {

SurfaceBase::SurfaceBase() : SurfaceBase("Surface") {}

SurfaceBase::SurfaceBase(const char* type) : Geometry(type) {}

SurfaceBase::~SurfaceBase() {
  for (Patch* p : m_patches) delete p;
  m_patches.clear();
  SetSharedMesh(nullptr);
}

void SurfaceBase::AddPatch(Patch* patch) {
  if (!patch) return;
  m_patches.push_back(patch);
  SetModifiedNow();
}

Patch* SurfaceBase::GetPatch(int i) const { return i >= 0 && i < GetPatchCount() ? m_patches[size_t(i)] : nullptr; }

std::vector<Patch*> SurfaceBase::TakePatches() {
  std::vector<Patch*> out;
  out.swap(m_patches);
  if (!out.empty()) SetModifiedNow();
  return out;
}

void SurfaceBase::ClearAll() {
  for (Patch* p : TakePatches()) delete p;
  SetSharedMesh(nullptr);
  Reset();
}

void SurfaceBase::CopyAttributes(SurfaceBase& produced) {
  ++m_copyAttributesCount;
  // A surface passed to itself is counted but otherwise left unchanged.
  if (&produced == this) return;
  for (Patch* p : produced.TakePatches()) m_patches.push_back(p);
  // The reference moves with the pointer, so no count changes. If this surface already has a
  // shared mesh, the produced one keeps its own.
  if (!m_sharedMesh && produced.m_sharedMesh) {
    m_sharedMesh = produced.m_sharedMesh;
    produced.m_sharedMesh = nullptr;
  }
  SetModifiedNow();
}

double SurfaceBase::GetSignedVolume() const {
  double v = 0.0;
  for (const Patch* p : m_patches) {
    const Mesh* mesh = p->GetMesh();
    if (!mesh) continue;
    for (const Simplex* s : mesh->ListSimplices()) {
      // Signed volume of the tetrahedron from the origin to the triangle: (1,0,0), (0,1,0),
      // (0,0,1) gives +1/6, and swapping two vertices gives -1/6. Over a closed surface the parts
      // outside cancel.
      const SMat& a = s->GetVertex(0)->GetPoint();
      v += a.Prod(s->GetVertex(1)->GetPoint().Cross(s->GetVertex(2)->GetPoint())) / 6.0;
    }
  }
  return v;
}

bool SurfaceBase::IsValidOrientation() const { return GetSignedVolume() >= 0.0; }

void SurfaceBase::MakeValidOrientation() {
  if (IsValidOrientation()) return;
  // All meshes turn together, since the sign of the total cannot tell which single patch faces the
  // wrong way.
  for (Patch* p : m_patches)
    if (Mesh* mesh = p->GetMesh()) mesh->SwapSides(false);
  SetModifiedNow();
}

void SurfaceBase::SetSharedMesh(Mesh* mesh) {
  Mesh* old = m_sharedMesh;
  m_sharedMesh = mesh;
  if (old) old->Release();
}

void SurfaceBase::GetDims(Box& out) {
  out.SetEmpty();
  for (const Patch* p : m_patches) {
    Box b;
    p->GetDims(b);
    out.Include(b);
  }
}

}  // namespace QV
