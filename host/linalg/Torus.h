#pragma once
// A torus placed by a frame whose axis 2 is the torus axis; the radii start at 0 for the creator
// to fill.
#include "host/linalg/Frame.h"

namespace QV {

struct Torus {
  Frame frame;
  double majorRadius = 0.0;
  double minorRadius = 0.0;
};

}  // namespace QV
