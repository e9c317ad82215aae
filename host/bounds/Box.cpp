/*
 * Keeps a running box as two corners and an empty flag, and derives extents, corners and re-framed
 * boxes from them. The flag decides emptiness, not the bounds, so the queries and changes that
 * need real bounds test it first. Writing a bound or including a point clears it, and SetEmpty
 * sets it again.
 */
#include "host/bounds/Box.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/linalg/Frame.h"
#include "host/planar/Range2D.h"

namespace QV {

namespace {
int CheckedAxis(int axis) {
  if (axis < 0 || axis > 2) throw std::out_of_range("Box axis");
  return axis;
}
double Extent(const SMat& lo, const SMat& hi, int axis) { return hi[axis] - lo[axis]; }
}  // namespace

// On an empty box this leaves the other bounds at their inverted values, so IsValid stays false
// until every axis has both bounds.
void Box::SetLower(int axis, double v) {
  m_lower[CheckedAxis(axis)] = v;
  m_empty = false;
}

void Box::SetUpper(int axis, double v) {
  m_upper[CheckedAxis(axis)] = v;
  m_empty = false;
}

double Box::GetLower(int axis) const { return m_lower[CheckedAxis(axis)]; }

double Box::GetUpper(int axis) const { return m_upper[CheckedAxis(axis)]; }

void Box::SetEmpty() {
  m_lower.SetAll(1e307);
  m_upper.SetAll(-1e307);
  m_empty = true;
}

bool Box::IsValid() const {
  if (m_empty) return false;
  for (int i = 0; i < 3; ++i) {
    // The comparisons are negated so that a NaN bound, which fails every comparison, makes the box
    // invalid.
    if (!(m_lower[i] <= m_upper[i])) return false;
    if (!(std::fabs(m_lower[i]) < kUnlimited) || !(std::fabs(m_upper[i]) < kUnlimited)) return false;
  }
  return true;
}

void Box::SetAll(double lo, double hi) {
  m_lower.SetAll(lo);
  m_upper.SetAll(hi);
  m_empty = false;
}

void Box::Include(const SMat& p) {
  // The first point replaces the bounds, giving a box of zero size at p.
  if (m_empty) {
    m_lower = p;
    m_upper = p;
    m_empty = false;
    return;
  }
  for (int i = 0; i < 3; ++i) {
    m_lower[i] = std::min(m_lower[i], p[i]);
    m_upper[i] = std::max(m_upper[i], p[i]);
  }
}

void Box::Include(const Box& other) {
  if (other.m_empty) return;
  if (m_empty) {
    *this = other;
    return;
  }
  for (int i = 0; i < 3; ++i) {
    m_lower[i] = std::min(m_lower[i], other.m_lower[i]);
    m_upper[i] = std::max(m_upper[i], other.m_upper[i]);
  }
}

SMat Box::GetCenter() const {
  if (m_empty) return SMat();
  return (m_lower + m_upper) * 0.5;
}

// For example i = 5 has bits 0 and 2 set and gives upper x, lower y, upper z.
SMat Box::GetCorner(int i) const {
  return SMat((i & 1) ? m_upper[0] : m_lower[0], (i & 2) ? m_upper[1] : m_lower[1], (i & 4) ? m_upper[2] : m_lower[2]);
}

// Works from middle and half extent: [2, 6] with s = -0.5 has middle 4 and half 1, giving [3, 5].
// The absolute value keeps lower and upper from swapping.
void Box::Scale(double s, int dims) {
  if (m_empty) return;
  const double f = std::fabs(s);
  for (int i = 0; i < std::min(dims, 3); ++i) {
    const double mid = 0.5 * (m_lower[i] + m_upper[i]);
    const double half = 0.5 * (m_upper[i] - m_lower[i]) * f;
    m_lower[i] = mid - half;
    m_upper[i] = mid + half;
  }
}

void Box::ToGlobal(const Frame& f) {
  if (m_empty) return;
  Box out;
  // Under a rotation any corner may become an extreme, so all eight are taken. The result can be
  // larger than the turned box.
  for (int i = 0; i < 8; ++i) {
    SMat c = GetCorner(i);
    f.ToGlobal(c);
    out.Include(c);
  }
  *this = out;
}

void Box::Get2D(int a1, int a2, Range2D& out) const {
  CheckedAxis(a1);
  CheckedAxis(a2);
  if (m_empty) {
    out = Range2D();
    return;
  }
  out = Range2D(m_lower[a1], m_upper[a1], m_lower[a2], m_upper[a2]);
}

double Box::GetCrossSizeMin(int axis) const {
  CheckedAxis(axis);
  if (m_empty) return 0.0;
  // The two axes across come from wrapping round: axis 1 gives 2 and 0.
  return std::min(Extent(m_lower, m_upper, (axis + 1) % 3), Extent(m_lower, m_upper, (axis + 2) % 3));
}

double Box::GetCrossDiagonal(int axis) const {
  CheckedAxis(axis);
  if (m_empty) return 0.0;
  return std::hypot(Extent(m_lower, m_upper, (axis + 1) % 3), Extent(m_lower, m_upper, (axis + 2) % 3));
}

}  // namespace QV
