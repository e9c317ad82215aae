/*
 * Fits a thin plate through height points and turns it into a B-spline surface.
 */
#include "objects/topology/ApproximatorThinPlate.h"

#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_Surface.hxx>
#include <Geom_Plane.hxx>
#include <Plate_PinpointConstraint.hxx>
#include <Plate_Plate.hxx>
#include <gp_Ax3.hxx>
#include <gp_XY.hxx>

#include "shape/nodes/NotBuilt.h"

namespace QV {

void ApproximatorThinPlate::Build(const NCollection_Sequence<gp_XYZ>& points) {
  m_done = true;
  Plate_Plate plate;
  // Each point fixes the plate's displacement at its (x, y): (2, 3, 5) loads (0, 0, 5) at
  // parameters (2, 3), and added to the plane point (2, 3, 0) that gives back (2, 3, 5).
  for (const gp_XYZ& p : points) plate.Load(Plate_PinpointConstraint(gp_XY(p.X(), p.Y()), gp_XYZ(0, 0, p.Z()), 0, 0));
  plate.SolveTI(2, 1.0);
  if (!plate.IsDone()) m_done = false;

  // The plane must be z = 0 with its axes along X and Y, so that its parameters equal the points'
  // x and y.
  Handle(Geom_Plane) plane = new Geom_Plane(gp_Ax3(gp::Origin(), gp::DZ()));
  Handle(GeomPlate_Surface) plateSurface = new GeomPlate_Surface(plane, plate);
  GeomPlate_MakeApprox approx(plateSurface, 1e-6, 4, 7, 0.001, 0, GeomAbs_C1, 1.1);
  m_surface = approx.Surface();
}

Entity* ApproximatorThinPlate::Approximate2(Entity*, SMat&, IRV_Geom_BSplineSurface**) { QV_NOT_BUILT(); }

Entity* ApproximatorThinPlate::Approximate3(Entity*, SMat&, IUnknown**) { QV_NOT_BUILT(); }

}  // namespace QV
