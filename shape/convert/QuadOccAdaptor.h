#pragma once
// Conversions of boxes, spheres and tori between the host and OCCT.
#include <Bnd_Box.hxx>
#include <Geom_SphericalSurface.hxx>
#include <gp_Torus.hxx>

#include "platform/com/Export.h"

namespace QV {

class Box;
class SphereOriented;
class Torus;

class QV_API QuadOccAdaptor {
 public:
  // Open sides of an OCCT box become this bound (negated for a lower side).
  static constexpr double kOpenBound = 2e306;

  QuadOccAdaptor() {}
  QuadOccAdaptor(const QuadOccAdaptor&) {}
  QuadOccAdaptor& operator=(const QuadOccAdaptor&) { return *this; }
  ~QuadOccAdaptor() {}

  // A void box empties the host box; a box open on all six sides gives [-2e306, 2e306] on every
  // axis; otherwise the bounds of Bnd_Box::Get (gap included), each open side replaced by
  // -2e306 (lower) or +2e306 (upper).
  static void Copy_Bnd_Box(Box& out, const Bnd_Box& box);
  // Radius, and an identity frame moved to the sphere's centre (its axes are not carried over).
  // A null handle changes nothing.
  static void Geom_SphericalSurfaceToSphereOriented(Handle(Geom_SphericalSurface) sphere, SphereOriented& out);
  // Position from the torus's frame (CopyFrameTo). A radius strictly between -0.005 and 0 is set
  // to 0, in the host torus too. OCCT raises Standard_ConstructionError for a negative minor
  // radius or when the major radius does not exceed the minor one.
  static void TorusToGp(Torus& t, gp_Torus& out);
};

}  // namespace QV
