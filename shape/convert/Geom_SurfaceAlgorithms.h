#pragma once
// Location of points, curves and surfaces against an OCCT surface, sameness of surfaces and the
// angle between surface normals.
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>

#include "host/model/PointVsSurfaceLocation_QV.h"
#include "platform/com/Export.h"

namespace QV {

class SMat;

class QV_API Geom_SurfaceAlgorithms {
 public:
  // Relation of a curve to a surface (GetCurveLocation).
  enum CurveLocation { CurveUndetermined = 0, CurveInside = 2, CurveOutside = 3, CurveCrossing = 4, CurveTouching = 5 };
  // Relation of surface B to surface A (GetSurfaceLocation, GetSampledLocation).
  enum SurfaceLocation {
    SurfaceUndetermined = 0,
    SurfaceInside = 2,
    SurfaceCrossing = 4,
    SurfaceTouching = 5,
    SurfaceOutside = 7
  };

  // Against the nearest foot point: 0 for a null surface, a tolerance below 1e-10, no projection
  // or no normal at the foot; 4 within the tolerance; else 3 or 2 by the side of the normal the
  // offset lies on, 1 when it is not along the normal. Where D1U x D1V vanishes (a pole, an apex)
  // the normal is the one OCCT's surface properties define there.
  static PointVsSurfaceLocation_QV GetPointLocation(const Handle(Geom_Surface) & s, const gp_Pnt& p, double tol);
  // See CurveLocation. Without any intersection the curve is located by `samples` points (at
  // least 3; none when negative) over its range, an unlimited bound limited to -10 or 10; points
  // whose foot has no normal are left out, and so are intersection points without a normal.
  static int GetCurveLocation(const Handle(Geom_Surface) & s, const Handle(Geom_Curve) & c, double tol, int samples);
  // See SurfaceLocation.
  static int GetSurfaceLocation(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b, double tol,
                                int samples);
  // Relation of b to a from b's points: params[0] the grid size, params[1] negative for no sampling.
  // Unlimited bounds of b are limited to -10 or 10; points whose foot on a has no normal are left
  // out.
  static int GetSampledLocation(const int params[2], const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b,
                                double tol);
  // Same parameter bounds and the same points on a 7 x 7 grid of a's bounds (unlimited bounds
  // limited to -10 or 10), within tol.
  static bool IsSameSurface(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b, double tol);
  // The unit normal D1U x D1V at uv; where that product vanishes, the normal OCCT's surface
  // properties define there; n is left unchanged where there is none.
  static void GetNormal(const Handle(Geom_Surface) & s, const double uv[2], SMat& n);
  // The angle (0 .. pi) between the normals of a and b at p's projections; 1e307 when p does not
  // project on either or a normal there fails.
  static double GetNormalsAngle(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b, const SMat& p);
  // The normals of a and b stay within tol (radians) of each other at n points along c (sampled as
  // CurveAdaptor::GetSampling does); points where a surface has no normal are passed over, and
  // when every point is, the answer is false.
  static bool IsTangentAlong(const Handle(Geom_Surface) & a, const Handle(Geom_Surface) & b,
                             const Handle(Geom_Curve) & c, double tol, int n);
};

}  // namespace QV
