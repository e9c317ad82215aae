#pragma once
// A sphere with a placement: its centre is the frame's origin; the radius starts at 0.
#include "host/linalg/Frame.h"

namespace QV {

struct SphereOriented {
  Frame frame;
  double radius = 0.0;
};

}  // namespace QV
