#pragma once
// The child shapes that a container's OCCT shape must take from its child nodes: a child node
// whose OCCT shape was rebuilt while it was made or initialised (a face given its missing seam
// edge, and so every shell, solid and composite solid above it) holds a new TShape that the
// container's shape does not hold yet. Each is noted against the sub-shape it replaces, then
// applied to the container's shape in one pass.
#include <BRepTools_ReShape.hxx>
#include <TopoDS_Shape.hxx>

namespace QV {

class ShapeQv;

class ChildReplacements {
 public:
  // Notes the child's shape in place of `old` (a sub-shape of the container, as explored) when
  // the child holds another TShape; false when it holds the same or none.
  bool Note(const TopoDS_Shape& old, const ShapeQv& child);
  // The container with every noted child shape in its place; the container itself when nothing
  // was noted.
  TopoDS_Shape Apply(const TopoDS_Shape& container);

 private:
  BRepTools_ReShape m_reshape;
  bool m_any = false;
};

}  // namespace QV
