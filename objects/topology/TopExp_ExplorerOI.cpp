/*
 * Answers interface queries for the shape explorer and counts sub-shapes. Queries for a shape view
 * are passed to ShapeView, which makes a new wrapper each time, while the count is static and
 * needs no explorer.
 */
#include "objects/topology/TopExp_ExplorerOI.h"

#include "objects/core/MirrorEnums.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "shape/convert/SubShapeCount.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(TopExp_ExplorerOI)

namespace QV {

namespace {

// "None" in the node types' numbering: count the direct children.
constexpr TopAbs_ShapeEnumRV kNoType = 9;

}  // namespace

HRESULT TopExp_ExplorerOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<TopExp_ExplorerOI> table{
      QiPart<&TopExp_ExplorerOI::m_xRV_TopExp_Explorer>(IID_IRV_TopExp_Explorer),
      QiPart<&TopExp_ExplorerOI::m_xRV_TopExp_Explorer>(IID_IUnknown),
      QiTearOff(IID_IRV_TopoDS_Shape, &TopExp_ExplorerOI::ShapeView),
      QiTearOff(IID_IRV_BRepGProp_Face, &TopExp_ExplorerOI::ShapeView),
  };
  return table.Query(this, iid, out);
}

HRESULT TopExp_ExplorerOI::ShapeView(TopExp_ExplorerOI* self, REFIID iid, void** out) {
  if (!self->m_shape) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The new wrapper copies the shape, so it does not depend on the explorer or its owner staying
  // alive.
  return HandOut(new TopoDS_ShapeOI(*self->m_shape), iid, out);
}

int TopExp_ExplorerOI::GetSubShapeCount(const TopoDS_Shape& shape, TopAbs_ShapeEnumRV type) {
  // Type 9 is tested before the conversion, which would turn it into a kind that matches nothing.
  return type == kNoType ? SubShapeCount::Children(shape) : SubShapeCount::Occurrences(shape, ToTopAbsShapeEnum(type));
}

}  // namespace QV
