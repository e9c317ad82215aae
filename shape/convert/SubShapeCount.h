#pragma once
// How many sub-shapes exploring a shape meets. The explorer wrapper and the shape utilities count
// the same way, so the counting lives here, below both.
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

namespace QV {

class SubShapeCount {
 public:
  // Every occurrence of sub-shapes of the kind that exploring the shape meets (TopAbs_SHAPE meets
  // nothing); 0 for a null shape.
  static int Occurrences(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind);
  // The direct children: a compound's top-level members or, for another kind, the occurrences of
  // its child kind (none for a vertex); 0 for a null shape.
  static int Children(const TopoDS_Shape& shape);
};

}  // namespace QV
