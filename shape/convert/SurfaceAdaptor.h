#pragma once
// Static helpers on an OCCT surface: sampling, bounding sphere, projection, iso curves, normals,
// bounds, the surface kind and a coarse display mesh.
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopAbs_State.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include "host/model/PointVsSurfaceLocation_QV.h"
#include "host/planar/XYRecord.h"
#include "platform/com/Export.h"
#include "shape/convert/ESurfaceType_QV.h"

namespace QV {

class Mesh;
class PointArray;
class Range2D;
class SMat;
class Sphere;

class QV_API SurfaceAdaptor {
 public:
  // The surface's Bounds (U into out.u, V into out.v).
  static void GetUVRange(Range2D& out, const Handle(Geom_Surface) & s);
  static void GetPoint(const Handle(Geom_Surface) & s, const QV2D& uv, SMat& p);
  // (nu + 1) x (nv + 1) points of the bounds' grid, U outer, appended; nothing for a negative count.
  // An unlimited bound is limited to -10 or 10 first.
  static void SampleGrid(const Handle(Geom_Surface) & s, int nu, int nv, PointArray& out);
  // Centred at the centre of an 11 x 11 grid of the surface and grown to hold every grid point.
  static void GetBoundingSphere(const Handle(Geom_Surface) & s, Sphere& sphere);
  // Projection within the surface's bounds; foot and uv written when given.
  static bool ProjectPoint(const Handle(Geom_Surface) & s, const SMat& p, gp_Pnt* foot, double uv[2]);
  // The distance to the projection (foot and uv written when given), -1 without one.
  static double GetPointDistance(const Handle(Geom_Surface) & s, const SMat& p, double foot[3], double uv[2]);
  static void ProjectCurve(Handle(Geom_Curve) & out, const Handle(Geom_Surface) & s, const Handle(Geom_Curve) & c);
  // The U iso curve at p when isU, else the V iso curve.
  static void GetIsoCurve(Handle(Geom_Curve) & out, const Handle(Geom_Surface) & s, bool isU, double p);
  // The point and the unit normal D1U x D1V; where that product vanishes, the normal OCCT's surface
  // properties define there; none at all raises Standard_ConstructionError.
  static void GetPointAndNormal(const Handle(Geom_Surface) & s, const double uv[2], gp_Pnt& p, gp_Dir& n);
  // A plane's axis, else D1U x D1V normalised; when its norm is not above 1e-10, the normal OCCT's
  // surface properties define there; false (n holding the short vector) when there is none.
  static bool GetNormal(const Handle(Geom_Surface) & s, const double uv[2], double n[3]);
  static ESurfaceType_QV GetSurfaceType(const Handle(Geom_Surface) & s);
  // 11 x 11 vertices and 10 x 10 quadrilaterals over `range`, with recalculated normals. An
  // unlimited bound of the range is limited to -10 or 10 first.
  static void MakeMesh(const Handle(Geom_Surface) & s, const Range2D& range, Mesh& mesh);
  static bool IsClosedBoth(const Handle(Geom_Surface) & s);
  // The iso curve at the lower or upper bound of U (isU) or V collapses to a point (within 1e-4).
  static bool IsNaturalEdgeDegenerated(const Handle(Geom_Surface) & s, bool isU, bool upper);
  // Any bound beyond 1e10 in magnitude.
  static bool IsInfinite(const Handle(Geom_Surface) & s);
  // Inside and outside of a surface relation swapped (2 <-> 7).
  static int MirrorLocation(int r);
  static PointVsSurfaceLocation_QV StateToPointLocation(TopAbs_State s);
};

}  // namespace QV
