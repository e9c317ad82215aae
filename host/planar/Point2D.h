#pragma once
// A 2D point or vector: exactly two doubles (arrays of them cross interfaces by pointer).
#include <type_traits>

#include "host/planar/XYRecord.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API Point2D {
 public:
  Point2D() : m_d{0.0, 0.0} {}
  Point2D(double x, double y) : m_d{x, y} {}
  explicit Point2D(const double* xy) : m_d{xy[0], xy[1]} {}

  void Set(double x, double y) {
    m_d[0] = x;
    m_d[1] = y;
  }
  void Copy(const Point2D& p) { *this = p; }
  void Copy(const XYRecord& r) { Set(r.x, r.y); }
  void CopyTo(XYRecord& r) const {
    r.x = m_d[0];
    r.y = m_d[1];
  }
  void CopyData(const double* xy) { Set(xy[0], xy[1]); }
  void CopyDataTo(double* out) const {
    out[0] = m_d[0];
    out[1] = m_d[1];
  }

  double& operator[](int i) { return m_d[i]; }
  double operator[](int i) const { return m_d[i]; }

  Point2D operator+(const Point2D& b) const { return Point2D(m_d[0] + b.m_d[0], m_d[1] + b.m_d[1]); }
  Point2D operator-(const Point2D& b) const { return Point2D(m_d[0] - b.m_d[0], m_d[1] - b.m_d[1]); }
  Point2D operator*(double s) const { return Point2D(m_d[0] * s, m_d[1] * s); }
  Point2D& operator*=(double s) {
    m_d[0] *= s;
    m_d[1] *= s;
    return *this;
  }

  double Prod(const Point2D& b) const { return m_d[0] * b.m_d[0] + m_d[1] * b.m_d[1]; }
  // z of the 2D cross product this x b.
  double CrossProd(const Point2D& b) const { return m_d[0] * b.m_d[1] - m_d[1] * b.m_d[0]; }
  double Length() const;
  double Dist(const Point2D& b) const { return (*this - b).Length(); }
  // Unit length; false and unchanged for a zero vector.
  bool Normalize();
  // This becomes the point at ratio t from a to b.
  void Combine(const Point2D& a, const Point2D& b, double t) { *this = a + (b - a) * t; }
  // This vector turned by +90 degrees.
  Point2D Turned() const { return Point2D(-m_d[1], m_d[0]); }

 private:
  double m_d[2];
};

static_assert(sizeof(Point2D) == 16 && std::is_standard_layout<Point2D>::value, "Point2D is exactly two doubles");

// A plain two-double vector.
using Qv2d = Point2D;

}  // namespace QV
