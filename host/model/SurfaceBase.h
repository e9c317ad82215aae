#pragma once
// A patch-based surface: an ordered list of patches that the surface owns, and an optional
// shared mesh (one mesh of the whole surface that a mesh geometry may share).
#include <vector>

#include "host/model/Geometry.h"

namespace QV {
class Mesh;
class Patch;

class QV_API SurfaceBase : public Geometry {
 public:
  // Type name "Surface".
  SurfaceBase();
  // Deletes the patches and gives back the shared mesh.
  ~SurfaceBase() override;

  // The surface takes the patch (null is ignored).
  void AddPatch(Patch* patch);
  int GetPatchCount() const { return int(m_patches.size()); }
  // Null for a bad index.
  Patch* GetPatch(int i) const;
  // The patches leave the surface without being deleted; the caller takes them over.
  std::vector<Patch*> TakePatches();

  // Empties the surface: patches deleted, shared mesh given back, and the geometry reset
  // (initialised flag and box cache cleared).
  void ClearAll();
  // The surface takes over the attributes of a produced surface: its patches (appended in
  // order; `produced` keeps none) and the shared mesh when it has none. Each call is counted.
  void CopyAttributes(SurfaceBase& produced);
  static void CopyAttributes(SurfaceBase& target, SurfaceBase& produced) { target.CopyAttributes(produced); }
  int GetCopyAttributesCount() const { return m_copyAttributesCount; }

  // The sides face outward: the volume the patches' triangles enclose (signed by their
  // orientation) is not negative. An empty surface is valid.
  bool IsValidOrientation() const;
  // Turns every patch's mesh when the orientation is not valid.
  void MakeValidOrientation();
  // The signed enclosed volume: the sum over all triangles of v0 . (v1 x v2) / 6.
  double GetSignedVolume() const;

  Mesh* GetSharedMesh() const { return m_sharedMesh; }
  // Takes over the passed reference (may be null) and gives back the previous mesh.
  void SetSharedMesh(Mesh* mesh);
  // Gives back the surface's reference on the shared mesh: a mesh geometry sharing it keeps it.
  void DetachSharedMesh() { SetSharedMesh(nullptr); }

  // Geometry.
  EDim GetDimension() override { return EDim_Surfaces; }
  bool IsEmpty() override { return m_patches.empty(); }
  void Empty() override { ClearAll(); }
  void GetDims(Box& out) override;
  bool IsTriangulatable() override { return true; }

 protected:
  explicit SurfaceBase(const char* type);

 private:
  std::vector<Patch*> m_patches;
  Mesh* m_sharedMesh = nullptr;
  int m_copyAttributesCount = 0;
};

}  // namespace QV
