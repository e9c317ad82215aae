#pragma once
// A curve in a face's parameter plane, held by handle, with its parameter interval.
#include <Geom2d_Curve.hxx>

#include "host/basis/Range.h"

namespace QV {

struct PCurveQv {
  Handle(Geom2d_Curve) curve;
  Range range;
};

}  // namespace QV
