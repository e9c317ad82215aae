/*
 * Measures vectors and scales them to unit length in place.
 */
#include "host/planar/Point2D.h"

#include <cmath>

namespace QV {

double Point2D::Length() const { return std::hypot(m_d[0], m_d[1]); }

bool Point2D::Normalize() {
  const double len = Length();
  // Infinite and NaN lengths are refused too, leaving the vector unchanged.
  if (len == 0.0 || !std::isfinite(len)) return false;
  *this *= 1.0 / len;
  return true;
}

}  // namespace QV
