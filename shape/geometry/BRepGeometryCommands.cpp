// The B-rep geometry's string commands.
#include "shape/geometry/BRepGeometry.h"

namespace QV {

bool BRepGeometry::Execute(const char* command, Dictionary* params) { return Geometry::Execute(command, params); }

}  // namespace QV
