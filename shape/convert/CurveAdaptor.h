#pragma once
// Static helpers on OCCT 3D curves (and a few 2D ones): evaluation, sampling, sameness, distance,
// intersection, end sliding and embedding of 2D B-splines.
#include <utility>
#include <vector>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Lin.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "host/basis/ETri.h"
#include "host/basis/Range.h"
#include "host/linalg/XYZRecord.h"
#include "platform/com/Export.h"

namespace QV {

class Box;
class PointArray;
class PointArray2D;
class Ray2D;
class SetR1;
class SMat;

class QV_API CurveAdaptor {
 public:
  // The two projection directions that GetIntersection tries in turn.
  static const double kFirstDirection[3];
  static const double kSecondDirection[3];
  // Sentinel of a distance or parameter that is not available.
  static constexpr double kNotAvailable = 1e307;

  // (FirstParameter, LastParameter).
  static Range GetRange(const Handle(Geom_Curve) & curve);
  // LastParameter when end is not 0, else FirstParameter.
  static double GetLimit(const Handle(Geom_Curve) & curve, int end);
  static double GetParamAtRatio(const Handle(Geom_Curve) & curve, double ratio);
  static void GetPoint(const Handle(Geom_Curve) & curve, double t, SMat& out);
  static void GetPointRatio(const Handle(Geom_Curve) & curve, double ratio, SMat& out);
  // The last point when end is not 0, else the first.
  static void GetEnd(const Handle(Geom_Curve) & curve, int end, SMat& out);
  // The first derivative at t, not normalised.
  static void GetTangent(const Handle(Geom_Curve) & curve, double t, SMat& out);
  // location + t * direction.
  static gp_Pnt GetPoint(const gp_Lin& line, double t);
  // The parameter of the point's projection (precision 0.01, adjusted to the ends); 0 when the
  // projection gives none.
  static double GetParameter(const Handle(Geom_Curve) & curve, const SMat& point);
  // The same with the given precision: a point that close to an end of a bounded curve takes that
  // end's parameter.
  static double GetParameter(const Handle(Geom_Curve) & curve, const SMat& point, double precision);
  // The curve's range is not unlimited.
  static bool IsFiniteRange(const Handle(Geom_Curve) & curve);

  // n points evenly over the curve's range, both ends included, appended; nothing for n < 2 or a
  // null curve. An unlimited bound of the range is limited to -10 or 10 first.
  static void GetSampling(const Handle(Geom_Curve) & curve, int n, PointArray& out);
  // Quasi-uniform deflection sampling (C1) of a 2D curve, appended; nothing for a null curve.
  static void GetSampling(const Handle(Geom2d_Curve) & curve, double deflection, PointArray2D& out);
  // The parameter interval whose points cover the box scaled by `scale`: the parameters of the
  // scaled box's corners that project on the curve. Empty when none projects.
  static Range GetSamplingRangeInfiniteCurve(const Handle(Geom_Curve) & curve, const Box& box, double scale);

  // All of n samples (5 when n < 3, taken as GetSampling takes them) lie within a squared distance
  // `tolerance` of the first one. A null curve counts as degenerate.
  static bool IsDegenerate(const Handle(Geom_Curve) & curve, double tolerance, int n);
  // Same ranges and the same points at ten common parameters, within the tolerance.
  static bool IsSame(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, double tolerance);
  // Directions within the tolerance as an angle, locations within it as a distance.
  static bool IsSame(const gp_Lin& a, const gp_Lin& b, double tolerance);

  // The smallest distance between the curves, 1e307 when OCCT finds no extremum or raises. With
  // `params`, the parameter pair of every extremum is appended.
  static double Dist(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b,
                     std::vector<std::pair<double, double>>* params);

  // The hits of two curves within the tolerance: point hits as single values, overlaps as ranges,
  // one flag per hit in `tangential` (tangent point hits and overlaps true). Every set may be null.
  // The projection directions are tried in turn: the first whose projections do not meet answers
  // true with nothing, the first that accepts a hit answers with its hits; one that raises, cannot
  // decide or accepts none of its candidates leaves it to the next, and the last resort is the
  // extrema closer than the tolerance. Point hits met twice (closer than sqrt(tolerance) on both
  // curves) count once, the one with the smaller gap kept. False for a null curve or when nothing
  // is found that way; exceptions are caught.
  static bool GetIntersection(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, double tolerance, SetR1* onA,
                              SetR1* onB, std::vector<bool>* tangential);
  // The first point hit's parameter on a (1e307 when none); its partner on b into paramOnB.
  static double GetFirstIntersection(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, double tolerance,
                                     double* paramOnB);
  // One attempt of GetIntersection: both curves projected along `direction` onto a plane,
  // intersected in 2D and each hit checked in 3D. True when the projections do not meet or a hit
  // is accepted; false when a candidate cannot be decided or none is a hit. Exceptions pass.
  static bool getIntersection(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, const SMat& direction,
                              double tolerance, SetR1* onA, SetR1* onB, std::vector<bool>* tangential);
  // The curve projected on a plane, as a 2D curve of the plane's parameters.
  static Handle(Geom2d_Curve) getProjection(const Handle(Geom_Curve) & curve, const Handle(Geom_Surface) & plane);
  // Check of one projected hit in 3D: undetermined when a tangent there runs along the direction,
  // true when the points are closer than the tolerance (as a squared distance), false otherwise.
  // A hit is tangential when the lines of the two tangents, either way round, are less than
  // sqrt(tolerance) radians apart: the angle that the hit's own precision allows.
  static ETri isIntersection(const Handle(Geom_Curve) & a, const Handle(Geom_Curve) & b, double ta, double tb,
                             double tolerance, const gp_Vec& direction, bool* tangential);

  // Moves end `end` (0 first, else last) to the point's nearest projection. False when the point
  // does not project; true when the end already lies there or a trimmed curve was re-trimmed in place;
  // undetermined when the handle was replaced by a new trimmed curve.
  static ETri SlideEndPoint(Handle(Geom_Curve) & curve, int end, const Point_QV& point);
  // The 2D B-spline as a 3D B-spline in the plane z = 0; null for null.
  static Handle(Geom_BSplineCurve) EmbedInto3D(const Handle(Geom2d_BSplineCurve) & curve);
  // The ray from the line's location and direction; nothing for a null line.
  static void Copy2DLine(Ray2D& out, const Handle(Geom2d_Line) & line);
};

}  // namespace QV
