// The direct road from the shape to a host mesh, taken when the road through the host's own B-rep
// kind fails: an OccTriangulator made on this geometry meshes the shape into a new mesh geometry.
#include "host/model/MeshGeometry.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/nodes/NotBuilt.h"

namespace QV {

MeshGeometry* BRepGeometry::MeshDirectly() { QV_NOT_BUILT(); }

}  // namespace QV
