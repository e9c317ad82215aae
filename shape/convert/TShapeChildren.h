#pragma once
// The list of child entries stored in a shape's shared data (TopoDS_TShape). OCCT keeps it
// private and hands out only copies; the operations that give pointers to stored entries, or
// turn stored entries over in place, need the list itself.
#include <TopoDS_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>

namespace QV {

class TShapeChildren {
 public:
  // The stored child entries of the shape's shared data; the shape must not be null. Entries are
  // relative to the shared data: without the shape's own location and orientation.
  static TopoDS_ListOfShape& Of(const TopoDS_Shape& shape);
};

}  // namespace QV
