#pragma once
// A sphere: centre and radius (0 by default).
#include "host/linalg/SMat.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API Sphere {
 public:
  SMat centre;
  double radius = 0.0;

  void SetCentre(const SMat& c) { centre = c; }
  // Grows the radius to reach p; the centre stays.
  void Include(const SMat& p) {
    const double d = centre.Dist(p);
    if (d > radius) radius = d;
  }
};

}  // namespace QV
