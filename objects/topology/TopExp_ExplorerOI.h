#pragma once
// The explorer wrapper over a shape that its creator keeps alive: it refers to the shape, it does
// not copy it. A creator that cannot promise that passes the shape's holder as the owner, which
// the explorer keeps a reference on. Does not answer the implementation-pointer identifier.
// None of the slots of IRV_TopExp_Explorer is built yet.
#include <TopoDS_Shape.hxx>

#include "host/basis/OIObj.h"
#include "interfaces/IRV_TopExp_Explorer.h"
#include "interfaces/TopAbs_ShapeEnumRV.h"
#include "objects/core/Wrapper.h"

namespace QV {

class QV_API TopExp_ExplorerOI : public OIObj {
 public:
  static constexpr char kClassName[] = "TopExp_ExplorerOI";

  // No shape.
  TopExp_ExplorerOI() = default;
  // Refers to the shape, which must outlive the explorer.
  explicit TopExp_ExplorerOI(const TopoDS_Shape& shape) : m_shape(&shape) {}
  // Refers to the shape and keeps a reference on its owner (may be null). A copy refers to the
  // same shape and owner, with a reference of its own.
  TopExp_ExplorerOI(const TopoDS_Shape* shape, RefObj* owner) : OIObj(owner), m_shape(shape) {}

  // IRV_TopExp_Explorer and IUnknown; IRV_TopoDS_Shape and IRV_BRepGProp_Face through a new
  // untyped wrapper on a copy of the shape (refused without a shape).
  HRESULT QueryInterface(REFIID iid, void** out) override;

  const TopoDS_Shape* GetShape() const { return m_shape; }
  // Refers to another shape, keeping a reference on its owner (may be null) in place of the old
  // owner's; for creators that make the explorer through the wrapper registry.
  void SetShape(const TopoDS_Shape* shape, RefObj* owner) {
    m_shape = shape;
    SetOwner(owner);
  }

  // Every occurrence of sub-shapes of the type that exploring the shape meets (0 to 7 as OCCT's
  // kinds, any other value as TopAbs_SHAPE, which meets nothing). For 9 (none): the direct
  // children, that is a compound's top-level members or, for another kind, the sub-shapes of its
  // child kind. A null shape gives 0 for every type.
  static int GetSubShapeCount(const TopoDS_Shape& shape, TopAbs_ShapeEnumRV type);

 private:
  static HRESULT ShapeView(TopExp_ExplorerOI* self, REFIID iid, void** out);

  IRV_TopExp_ExplorerStubs<TopExp_ExplorerOI> m_xRV_TopExp_Explorer{this};
  const TopoDS_Shape* m_shape = nullptr;
};

}  // namespace QV
