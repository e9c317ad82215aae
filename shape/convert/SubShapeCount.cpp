/*
 * Counts sub-shapes by running an explorer to its end; compounds go another way, since their
 * members can be of mixed kinds.
 */
#include "shape/convert/SubShapeCount.h"

#include <ShapeExtend_Explorer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>

#include "shape/convert/ShapeAdaptor.h"

namespace QV {

int SubShapeCount::Occurrences(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
  if (shape.IsNull()) return 0;
  int n = 0;
  // Shared sub-shapes count at each meeting: a box gives 24 edges, not 12.
  for (TopExp_Explorer ex(shape, kind); ex.More(); ex.Next()) ++n;
  return n;
}

int SubShapeCount::Children(const TopoDS_Shape& shape) {
  if (shape.IsNull()) return 0;
  if (shape.ShapeType() == TopAbs_COMPOUND)
    return ShapeExtend_Explorer().SeqFromCompound(shape, Standard_False)->Length();
  // A vertex has no child kind (TopAbs_SHAPE), which meets nothing.
  return Occurrences(shape, ShapeAdaptor::GetChildType(shape));
}

}  // namespace QV
