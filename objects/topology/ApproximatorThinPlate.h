#pragma once
// Thin-plate approximation: a smooth B-spline surface through points given as heights over the
// XY plane. The points are pinpoint constraints of an OCCT thin plate over the plane z = 0, and
// OCCT's plate approximation turns the plate into a Geom_BSplineSurface, which the object keeps
// as its last result. A plain class: copies share the surface.
#include <Geom_BSplineSurface.hxx>
#include <NCollection_Sequence.hxx>
#include <Standard_Handle.hxx>
#include <gp_XYZ.hxx>

#include "platform/com/Export.h"
#include "platform/com/IUnknown.h"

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
  void Build(const NCollection_Sequence<gp_XYZ>& points);

  // Fits the region of the mesh entity that faces the direction and returns a new face entity on
  // the surface (the caller's reference). When the out-pointer is given it receives the surface
  // in a new B-spline surface wrapper, as IRV_Geom_BSplineSurface (Approximate2) or
  // IBSplineSurface_QV (Approximate3).
  Entity* Approximate2(Entity* mesh, SMat& direction, IRV_Geom_BSplineSurface** surface);
  Entity* Approximate3(Entity* mesh, SMat& direction, IUnknown** surface);

  // Whether the last plate solve succeeded.
  bool IsDone() const { return m_done; }
  // The last result (null before the first Build).
  Handle(Geom_BSplineSurface) Surface() const { return m_surface; }

 private:
  Handle(Geom_BSplineSurface) m_surface;
  bool m_done = false;
};

}  // namespace QV
