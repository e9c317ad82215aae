#pragma once
// Questions about one OCCT curve that need a projection: point projection with a fall-back to the
// nearer end, point location, sameness, and trimming of an unbounded curve to a surface.
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

#include "host/basis/Range.h"
#include "platform/com/Export.h"

namespace QV {

class SMat;

class QV_API Geom_CurveAlgorithms {
 public:
  // Codes of GetPointLocation.
  enum PointLocation { NoProjection = 0, Off = 1, AtStart = 2, AtEnd = 3, On = 4 };

  explicit Geom_CurveAlgorithms(Handle(Geom_Curve) curve);
  virtual ~Geom_CurveAlgorithms();

  // The nearest orthogonal projection, or an end of a bounded curve where that is nearer still;
  // without orthogonal projection, the nearer end when the curve runs away from the point there.
  // foot and param are written when given.
  bool ProjectPoint(const SMat& point, SMat* foot, double* param) const;
  // See PointLocation: 2 and 3 where the foot lies at the start or end of the range.
  int GetPointLocation(const SMat& point, double tolerance) const;
  // Same ranges and the same points at nine common parameters, within the tolerance; an
  // unlimited bound is limited to -10 or 10 for the parameters.
  bool IsSameCurve(const Handle(Geom_Curve) & other, double tolerance) const;
  // [t - r, t + r] about the projection t of the centre of the surface's bounding sphere of
  // radius r; empty when the centre does not project.
  Range GetSurfaceSphereRange(const Handle(Geom_Surface) & surface) const;
  // `out` := the curve trimmed to ten times GetSurfaceSphereRange, kept within the range of a curve
  // that is not periodic; null when that range is empty. Answers `out`.
  Handle(Geom_Curve) TrimToSurface(Handle(Geom_Curve) & out, const Handle(Geom_Surface) & surface) const;
  // TrimToSurface into a new handle.
  Handle(Geom_Curve) TrimCurveToSurface(const Handle(Geom_Surface) & surface) const;
  static Handle(Geom_Curve) TrimCurveToSurface(const Handle(Geom_Curve) & curve, const Handle(Geom_Surface) & surface);

 private:
  Handle(Geom_Curve) m_curve;
};

}  // namespace QV
