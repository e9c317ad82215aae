#pragma once
// Thin-plate approximation: a smooth B-spline surface through points given as heights over the
// XY plane. The points are pinpoint constraints of an OCCT thin plate over the plane z = 0, and
// OCCT's plate approximation turns the plate into a Geom_BSplineSurface, which the object keeps
// as its last result. A plain class: copies share the surface. The module, in a layer below this
// one, makes and runs it: every member is defined here, in the header.
#include <GeomPlate_MakeApprox.hxx>
#include <GeomPlate_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Plane.hxx>
#include <NCollection_Sequence.hxx>
#include <Plate_PinpointConstraint.hxx>
#include <Plate_Plate.hxx>
#include <Standard_Handle.hxx>
#include <gp_Ax3.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include "platform/com/Export.h"
#include "platform/com/IUnknown.h"
#include "shape/nodes/NotBuilt.h"

struct IRV_Geom_BSplineSurface;

namespace QV {

class Entity;
class SMat;

class QV_API ApproximatorThinPlate {
 public:
  // No surface; not done.
  ApproximatorThinPlate() = default;

  // Fits the plate through the points (x and y are the plate's parameters, z its height) and
  // approximates it by the surface. IsDone tells whether the plate was solved; the surface is
  // approximated either way.
  void Build(const NCollection_Sequence<gp_XYZ>& points) {
    m_done = true;
    Plate_Plate plate;
    for (const gp_XYZ& p : points) plate.Load(Plate_PinpointConstraint(gp_XY(p.X(), p.Y()), gp_XYZ(0, 0, p.Z()), 0, 0));
    plate.SolveTI(2, 1.0);
    if (!plate.IsDone()) m_done = false;

    Handle(Geom_Plane) plane = new Geom_Plane(gp_Ax3(gp::Origin(), gp::DZ()));
    Handle(GeomPlate_Surface) plateSurface = new GeomPlate_Surface(plane, plate);
    GeomPlate_MakeApprox approx(plateSurface, 1e-6, 4, 7, 0.001, 0, GeomAbs_C1, 1.1);
    m_surface = approx.Surface();
  }

  // Fits the region of the mesh entity that faces the direction and returns a new face entity on
  // the surface (the caller's reference). When the out-pointer is given it receives the surface
  // in a new B-spline surface wrapper, as IRV_Geom_BSplineSurface (Approximate2) or
  // IBSplineSurface_QV (Approximate3).
  Entity* Approximate2(Entity* mesh, SMat& direction, IRV_Geom_BSplineSurface** surface) { QV_NOT_BUILT(); }
  Entity* Approximate3(Entity* mesh, SMat& direction, IUnknown** surface) { QV_NOT_BUILT(); }

  // Whether the last plate solve succeeded.
  bool IsDone() const { return m_done; }
  // The last result (null before the first Build).
  Handle(Geom_BSplineSurface) Surface() const { return m_surface; }

 private:
  Handle(Geom_BSplineSurface) m_surface;
  bool m_done = false;
};

}  // namespace QV
