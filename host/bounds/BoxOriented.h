#pragma once
// The host's selection box: a Box given in the coordinates of its own frame (BoxEx), which
// places it anywhere in space. A rectangle selection is a box whose Z axis is the view direction
// reversed, so the box frame's Z axis points at the viewer.
#include "host/bounds/BoxEx.h"

namespace QV {

class QV_API BoxOriented : public BoxEx {
 public:
  BoxOriented() = default;
  // The box `local` in the frame's coordinates.
  BoxOriented(const Box& local, const Frame& frame);

  // The box given in f's coordinates from now on (its frame taken into f): a box placed in global
  // coordinates becomes the same box seen from f.
  void ToLocal(const Frame& f);
  // Whether the point, given in the coordinates the box frame is placed in, lies in the box: with
  // `closed` a point at most tol outside a side counts; without it the point must lie more than
  // tol inside every side. False for an empty box.
  bool IsIn(const SMat& p, bool closed, double tol) const;
  // The point at the ratios (0 lower, 1 upper) of the three extents, placed by the box frame.
  SMat GetPointRatios(double rx, double ry, double rz) const;
};

}  // namespace QV
