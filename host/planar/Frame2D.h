#pragma once
// A 2D placement: an origin and a unit X axis; Y is X turned by +90 degrees. ToGlobal maps local
// coordinates to global ones; ToLocal is its exact inverse.
#include "host/planar/Point2D.h"
#include "host/planar/Ray2D.h"
#include "platform/com/Export.h"

struct IFrame2d_QV;

namespace QV {

class QV_API Frame2D {
 public:
  // Identity.
  Frame2D() : m_x(1.0, 0.0) {}
  // Origin and X axis = unit(direction); a zero direction keeps X = (1, 0).
  explicit Frame2D(const Ray2D& r);

  const Point2D& GetOrigin() const { return m_origin; }
  void SetOrigin(const Point2D& o) { m_origin = o; }
  const Point2D& GetXAxis() const { return m_x; }
  Point2D GetYAxis() const { return m_x.Turned(); }
  // X = unit(v); false and unchanged for a zero vector.
  bool SetXAxis(const Point2D& v);

  // Origin from slot 4 and X axis from slot 6; null leaves the frame unchanged.
  void Copy(IFrame2d_QV* source);
  void Reset();
  // The inverse placement: the new ToGlobal is the old ToLocal.
  void Invert();

  // In place.
  void ToGlobal(Point2D& p) const;
  void ToLocal(Point2D& p) const;
  void ToGlobal(Ray2D& r) const;
  void ToLocal(Ray2D& r) const;

 private:
  Point2D GlobalVector(const Point2D& v) const { return m_x * v[0] + GetYAxis() * v[1]; }
  Point2D LocalVector(const Point2D& v) const { return Point2D(v.Prod(m_x), v.Prod(GetYAxis())); }

  Point2D m_origin;
  Point2D m_x;
};

}  // namespace QV
