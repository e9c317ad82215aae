#include "shape/convert/TShapeChildren.h"

#include <TopoDS_TShape.hxx>

namespace QV {
namespace {

// Names a private data member through an explicit instantiation, where access is not checked.
struct ChildListTag {
  using type = TopoDS_ListOfShape TopoDS_TShape::*;
  friend type ChildListMember(ChildListTag);
};

template <typename Tag, typename Tag::type Member>
struct MemberOf {
  friend typename Tag::type ChildListMember(Tag) { return Member; }
};

template struct MemberOf<ChildListTag, &TopoDS_TShape::myShapes>;

}  // namespace

TopoDS_ListOfShape& TShapeChildren::Of(const TopoDS_Shape& shape) {
  TopoDS_TShape* t = shape.TShape().get();
  return t->*ChildListMember(ChildListTag());
}

}  // namespace QV
