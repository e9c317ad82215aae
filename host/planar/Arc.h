#pragma once
// A circular arc from P to Q. A positive curvature turns left (counter-clockwise), a negative one
// right.
#include "host/planar/Line.h"

namespace QV {

class QV_API Arc : public Line {
 public:
  explicit Arc(ELineCreate mode = ELineCreate_ArcEndsCurvature) : Line(mode) {}

  // Radius 1 / |curvature| through P and Q. The centre lies to the left of P -> Q for a positive
  // curvature and to the right for a negative one when major is false (the arc of at most 180
  // degrees); major true takes the other arc (the centre mirrored across PQ). False and unchanged
  // when the curvature is 0, P and Q coincide or |PQ| > 2 r.
  bool SetCurv(double curvature, bool major);

  const Point2D& GetCentre() const { return m_centre; }
  double GetRadius() const { return m_radius; }
  // Signed, as given to SetCurv; 0 before.
  double GetCurvature() const { return m_curvature; }
  bool IsMajor() const { return m_major; }

 private:
  Point2D m_centre;
  double m_radius = 0.0;
  double m_curvature = 0.0;
  bool m_major = false;
};

}  // namespace QV
