#pragma once
// Static helpers on OCCT 2D curves against points and against parameter rectangles.
#include <vector>

#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>

#include "host/basis/ETri.h"
#include "host/basis/Range.h"
#include "host/planar/XYRecord.h"
#include "platform/com/Export.h"
#include "shape/convert/PointVs2dCurveLocation_QV.h"

namespace QV {

class Range2D;
class Ray2D;

class QV_API Geom2d_CurveAdaptor {
 public:
  // Parameter written by GetNearestPoint when the point does not project.
  static constexpr double kNoParameter = -1e307;

  // The line takes the ray's origin and its normalised direction (a zero direction raises);
  // nothing for a null line.
  static void CopyTo(const Ray2D& ray, const Handle(Geom2d_Line) & line);
  // Side `side` of the rectangle as an unbounded line whose parameter is the distance along the
  // side from its start.
  static Handle(Geom2d_Curve) GetRectangeSide(const Range2D& rect, int side);
  // The orthogonal projection of the point nearest to it. Each output is written when given;
  // without a projection only `param` is written, as -1e307, and the answer is false.
  static bool GetNearestPoint(const Handle(Geom2d_Curve) & curve, const QV2D& point, QV2D* nearest, double* param,
                              double* dist);
  // The same for a point given by address; a null point does not project.
  static bool GetNearestPoint(const Handle(Geom2d_Curve) & curve, const QV2D* point, QV2D* nearest, double* param,
                              double* dist);
  static PointVs2dCurveLocation_QV GetPointLocation(const Handle(Geom2d_Curve) & curve, const QV2D& point,
                                                    double tolerance);
  // The same for a point given by address; a null point is undefined (0).
  static PointVs2dCurveLocation_QV GetPointLocation(const Handle(Geom2d_Curve) & curve, const QV2D* point,
                                                    double tolerance);
  // How the curve crosses the rectangle: true through the sides 1 and 3, false through 0 and 2,
  // undetermined otherwise. `increasing` tells whether the curve parameter grows from side 3 to
  // side 1, or from side 0 to side 2.
  static ETri FindDirectionRectangleCrossedIn(const Range2D& rect, const Handle(Geom2d_Curve) & curve,
                                              bool* increasing);
  // The direction decided by the crossings of the rectangle's four sides (crossed[s], and t[s] the
  // parameter of each crossing): true through exactly the sides 1 and 3, with `increasing` =
  // t[1] > t[3]; false through exactly 0 and 2, with `increasing` = t[2] > t[0] (both within
  // 1e-10); undetermined otherwise (`increasing` then unwritten).
  static ETri CrossingDirection(const bool crossed[4], const double t[4], bool* increasing);
  // The crossings of the curve with the four sides (as unbounded lines): points appended side by
  // side, overlap pieces' parameter intervals on the curve appended to `segments`. Answers the
  // number of crossing points.
  static int GetIntersectionRectangle(const Range2D& rect, const Handle(Geom2d_Curve) & curve,
                                      std::vector<QV2D>* points, std::vector<Range>* segments);
  // The curve's parameter interval inside the rectangle; empty when it cannot be told.
  static Range GetIntersectionRectangleCurveRange(const Range2D& rect, const Handle(Geom2d_Curve) & curve);
  // Includes max(n - 1, 2) points evenly spread over the curve's range, its last end left out, in
  // the rectangle (which is not emptied first). An unlimited range is limited to +-10 first.
  static void GetBoundingRectBySampling(const Handle(Geom2d_Curve) & curve, int n, Range2D& rect);
};

}  // namespace QV
