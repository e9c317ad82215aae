/*
 * Places a box in space through a frame: points are tested in the frame's coordinates, and ratio
 * points are built there and then taken out.
 */
#include "host/bounds/BoxOriented.h"

namespace QV {

BoxOriented::BoxOriented(const Box& local, const Frame& frame) : BoxEx() {
  static_cast<Box&>(*this) = local;
  SetFrame(frame);
}

// Only the frame is re-expressed; the bounds are relative to it and stay valid.
void BoxOriented::ToLocal(const Frame& f) { f.ToLocal(GetFrame()); }

bool BoxOriented::IsIn(const SMat& p, bool closed, double tol) const {
  if (IsEmpty()) return false;
  SMat local = p;
  GetFrame().ToLocal(local);
  for (int axis = 0; axis < 3; ++axis) {
    const double lo = GetLower(axis), hi = GetUpper(axis), q = local[axis];
    // With lower bound 0 and tol 0.1, closed accepts -0.1, while open needs more than 0.1.
    const bool inside = closed ? q >= lo - tol && q <= hi + tol : q > lo + tol && q < hi - tol;
    if (!inside) return false;
  }
  return true;
}

SMat BoxOriented::GetPointRatios(double rx, double ry, double rz) const {
  const double r[3] = {rx, ry, rz};
  SMat p;
  for (int axis = 0; axis < 3; ++axis) p[axis] = GetLower(axis) + r[axis] * (GetUpper(axis) - GetLower(axis));
  GetFrame().ToGlobal(p);
  return p;
}

}  // namespace QV
