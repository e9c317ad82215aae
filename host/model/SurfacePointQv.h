#pragma once
// A point found on an entity's surface: the entity, the kind of point (2: on a B-rep shape of the
// OCCT module), the kind of sub-shape it lies on (0 vertex, 1 edge, 2 face) with a node slot per
// kind, its parameters (u, v on a face; the edge parameter in u) and the point itself.
// SurfacePoint is the host's record; SurfacePointQv the module's, which copies itself into it.
// The node slots do not count their nodes.
#include <cstdint>

#include "host/linalg/SMat.h"

namespace QV {
class Entity;

struct SurfacePoint {
  Entity* entity = nullptr;
  int32_t kind = 0;
  int32_t subShape = -1;
  void* nodes[3] = {nullptr, nullptr, nullptr};
  double u = 0.0;
  double v = 0.0;
  SMat point;
};

struct SurfacePointQv : SurfacePoint {
  void CopyTo(SurfacePoint& out) const { out = *this; }
};

}  // namespace QV
