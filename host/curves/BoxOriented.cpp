/*
 * Tests and builds points of a box held beside its frame, working in the frame's coordinates.
 */
#include "host/curves/BoxOriented.h"

namespace QV {

BoxOriented::BoxOriented(const Box& box, const Frame& frame) : m_box(box) { m_frame.Copy(frame); }

bool BoxOriented::IsIn(const SMat& p, bool inclusive, double tol) const {
  if (m_box.IsEmpty()) return false;
  SMat local = p;
  m_frame.ToLocal(local);
  for (int a = 0; a < 3; ++a) {
    const double lo = m_box.GetLower(a) - tol;
    const double hi = m_box.GetUpper(a) + tol;
    // Both modes use the grown bounds: with upper bound 1 and tol 0.1, a coordinate of 1.1 is
    // inside only when inclusive.
    if (inclusive ? (local[a] < lo || local[a] > hi) : (local[a] <= lo || local[a] >= hi)) return false;
  }
  return true;
}

SMat BoxOriented::GetPointRatios(double rx, double ry, double rz) const {
  SMat local;
  // For an empty box the local point stays zero, which the frame maps to its origin.
  if (!m_box.IsEmpty()) {
    const double r[3] = {rx, ry, rz};
    for (int a = 0; a < 3; ++a) local[a] = m_box.GetLower(a) + r[a] * (m_box.GetUpper(a) - m_box.GetLower(a));
  }
  m_frame.ToGlobal(local);
  return local;
}

void BoxOriented::ToLocal(const Frame& f) { f.ToLocal(m_frame); }

}  // namespace QV
