/*
 * Converts points and rays between a local frame and global coordinates, storing an origin and a
 * unit X axis from which Y is derived. Points are rotated and shifted, but ray directions only
 * rotated, so ray parameters stay valid in either space.
 */
#include "host/planar/Frame2D.h"

#include "host/planar/IFrame2d_QV.h"
#include "platform/com/Status.h"

namespace QV {

Frame2D::Frame2D(const Ray2D& r) : m_origin(r.origin), m_x(1.0, 0.0) { SetXAxis(r.direction); }

bool Frame2D::SetXAxis(const Point2D& v) {
  Point2D u = v;
  if (!u.Normalize()) return false;
  m_x = u;
  return true;
}

void Frame2D::Copy(IFrame2d_QV* source) {
  if (!source) return;
  double d[2];
  // Each value is taken only if its getter succeeds, so one may change without the other.
  if (source->GetOrigin(d) == S_OK) m_origin = Point2D(d);
  if (source->GetXAxis(d) == S_OK) SetXAxis(Point2D(d));
}

void Frame2D::Reset() {
  m_origin = Point2D();
  m_x = Point2D(1.0, 0.0);
}

void Frame2D::Invert() {
  // The inverse rotation turns by the opposite angle; the new origin maps the old one to zero.
  const Point2D o = LocalVector(m_origin);
  // LocalVector reads m_x, so o has to be computed before this flip. Origin (1,0) with X (0,1)
  // gives o = (0,-1), then X (0,-1) and origin (0,1).
  m_x = Point2D(m_x[0], -m_x[1]);
  m_origin = o * -1.0;
}

void Frame2D::ToGlobal(Point2D& p) const { p = m_origin + GlobalVector(p); }

void Frame2D::ToLocal(Point2D& p) const { p = LocalVector(p - m_origin); }

void Frame2D::ToGlobal(Ray2D& r) const {
  ToGlobal(r.origin);
  r.direction = GlobalVector(r.direction);
}

void Frame2D::ToLocal(Ray2D& r) const {
  ToLocal(r.origin);
  r.direction = LocalVector(r.direction);
}

}  // namespace QV
