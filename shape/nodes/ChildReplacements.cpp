/*
 * Collects rebuilt child shapes in an OCCT reshaper, then substitutes them in the container's
 * shape.
 */
#include "shape/nodes/ChildReplacements.h"

#include "shape/nodes/ShapeQv.h"

namespace QV {

bool ChildReplacements::Note(const TopoDS_Shape& old, const ShapeQv& child) {
  // Only the TShape is compared, so a child differing just in location or orientation is not
  // noted.
  if (child.IsNull() || child.Shape().TShape() == old.TShape()) return false;
  m_reshape.Replace(old, child.Shape());
  m_any = true;
  return true;
}

TopoDS_Shape ChildReplacements::Apply(const TopoDS_Shape& container) {
  return m_any ? m_reshape.Apply(container, TopAbs_SHAPE) : container;
}

}  // namespace QV
