/*
 * Builds a circle from three points, or from two points, a normal and a radius, storing the result
 * directly in the public fields.
 */
#include "host/linalg/Circle.h"

#include <cmath>

namespace QV {

bool Circle::DefineFromThreePoints(const SMat& a, const SMat& b, const SMat& c) {
  if (a.Dist(b) <= kTol || a.Dist(c) <= kTol || b.Dist(c) <= kTol) return false;
  const SMat u = b - a, v = c - a;
  const SMat w = u.Cross(v);
  const double wl = w.Length();
  // The cross product's length is compared relative to both sides, so the test depends on the
  // angle and not on the scale.
  if (wl <= kTol * u.Length() * v.Length()) return false;
  // Circumcentre: a + ((|u|^2 v - |v|^2 u) x w) / (2 |w|^2).
  const SMat offset = (v * u.Prod(u) - u * v.Prod(v)).Cross(w) * (1.0 / (2.0 * wl * wl));
  centre = a + offset;
  radius = offset.Length();
  normal = w * (1.0 / wl);
  return true;
}

bool Circle::DefineTwoPointsNormal(const SMat& a, const SMat& b, const SMat& n, double value) {
  SMat un = n;
  if (!(value > 0.0) || !un.Normalize(0.0)) return false;
  SMat chord = b - a;
  chord -= un * chord.Prod(un);
  const double len = chord.Length();
  if (len <= kTol) return false;
  const SMat mid = a + chord * 0.5;
  const double half = 0.5 * len;
  normal = un;
  if (value < half) {
    centre = mid;
    radius = half;
    return false;
  }
  // Distance from chord to centre by Pythagoras: half chord 3 and radius 5 give 4. The cross
  // product below has the chord's length, hence the division by len.
  const double h = std::sqrt(value * value - half * half);
  centre = mid + un.Cross(chord) * (h / len);
  radius = value;
  return true;
}

}  // namespace QV
