#pragma once
// A box placed by a frame: the box is given in the frame's coordinates.
#include "host/bounds/Box.h"
#include "host/linalg/Frame.h"
#include "platform/com/Export.h"

namespace QV {

class QV_API BoxOriented {
 public:
  // An empty box in the identity frame.
  BoxOriented() = default;
  BoxOriented(const Box& box, const Frame& frame);

  const Box& GetBox() const { return m_box; }
  Box& GetBox() { return m_box; }
  const Frame& GetFrame() const { return m_frame; }
  Frame& GetFrame() { return m_frame; }
  void SetBox(const Box& box) { m_box = box; }
  void SetFrame(const Frame& frame) { m_frame.Copy(frame); }

  // p (global) taken into the frame lies in the box grown by tol on every side; with
  // `inclusive` false, a point on the grown box's boundary is outside. An empty box holds
  // nothing.
  bool IsIn(const SMat& p, bool inclusive, double tol) const;
  // The global point at the ratios (0 lower, 1 upper) of the box along the frame's axes; the
  // frame's origin for an empty box.
  SMat GetPointRatios(double rx, double ry, double rz) const;
  // Re-expresses the oriented box in f's coordinates (the frame is taken into f); the same
  // region of space, described relative to f.
  void ToLocal(const Frame& f);

 private:
  Box m_box;
  Frame m_frame;
};

}  // namespace QV
