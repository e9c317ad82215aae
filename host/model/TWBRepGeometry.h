#pragma once
// The host's own B-rep kind (type name "TWBRep"): a patch-based surface, one patch per face, that
// the module fills from an OCCT shape (ShapeAdaptor::ShapeToSurfaceTW on GetSurface()).
#include <string>

#include "host/model/SurfaceBase.h"

namespace QV {

class QV_API TWBRepGeometry : public SurfaceBase {
 public:
  // Count 0, no patches.
  TWBRepGeometry();

  // The surface that receives the patches: the geometry itself.
  SurfaceBase& GetSurface() { return *this; }

  // "Mesh": a new mesh geometry (owned by the caller) holding a copy of every patch's mesh in
  // patch order. The mesh is kept as the surface's shared mesh and shared with the mesh geometry,
  // unless the dictionary holds the bool "NoCaching" true; a shared mesh already kept is handed
  // out again. Any other type: null.
  Geometry* SetType(std::string& type, bool flag, Dictionary* params) override;
};

}  // namespace QV
