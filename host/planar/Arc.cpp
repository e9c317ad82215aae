#include "host/planar/Arc.h"

#include <cmath>

namespace QV {

bool Arc::SetCurv(double curvature, bool major) {
  if (curvature == 0.0 || !std::isfinite(curvature)) return false;
  const double r = 1.0 / std::fabs(curvature);
  Point2D chord = m_q - m_p;
  const double len = chord.Length();
  if (len <= 1e-10 || len > 2.0 * r) return false;
  const double half = 0.5 * len;
  const double h = std::sqrt(std::fmax(0.0, r * r - half * half));
  chord *= 1.0 / len;
  // Left of P -> Q for a left turn on the minor arc; the major arc mirrors the centre.
  const double side = ((curvature > 0.0) != major) ? 1.0 : -1.0;
  m_centre = m_p + chord * half + chord.Turned() * (side * h);
  m_radius = r;
  m_curvature = curvature;
  m_major = major;
  return true;
}

}  // namespace QV
