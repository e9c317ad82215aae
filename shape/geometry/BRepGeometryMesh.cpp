// The direct road from the shape to a host mesh, taken when the road through the host's own B-rep
// kind fails: an OccTriangulator made on this geometry meshes the shape into a new mesh geometry.
#include <memory>

#include "host/model/MeshGeometry.h"
#include "shape/geometry/BRepGeometry.h"
#include "shape/mesh/OccTriangulator.h"

namespace QV {

MeshGeometry* BRepGeometry::MeshDirectly() {
  std::unique_ptr<MeshGeometry> made(new MeshGeometry(1));
  // The triangulator holds a reference on this geometry and gives it back when it goes; the
  // geometry may have no holder of its own (count 0), so it is kept alive by one more reference
  // meanwhile, taken back without deleting.
  struct KeepAlive {
    RefObj* object;
    ~KeepAlive() { object->RemoveRef(); }
  } keep{this};
  AddRef();
  OccTriangulator triangulator(this);
  triangulator.SetByVal();
  triangulator.MeshShape(TDS(), made->GetMesh());
  return made.release();
}

}  // namespace QV
