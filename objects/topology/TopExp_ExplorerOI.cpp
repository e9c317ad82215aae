#include "objects/topology/TopExp_ExplorerOI.h"

#include "objects/core/MirrorEnums.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "platform/com/HandOut.h"
#include "platform/com/QiTable.h"
#include "shape/convert/SubShapeCount.h"

namespace QV {

namespace {

// "None" in the node types' numbering: count the direct children.
constexpr TopAbs_ShapeEnumRV kNoType = 9;

}  // namespace

TopExp_ExplorerOI::TopExp_ExplorerOI() = default;

TopExp_ExplorerOI::TopExp_ExplorerOI(const TopoDS_Shape& shape) : m_shape(&shape) {}

TopExp_ExplorerOI::TopExp_ExplorerOI(const TopoDS_Shape* shape, RefObj* owner) : OIObj(owner), m_shape(shape) {}

TopExp_ExplorerOI::TopExp_ExplorerOI(const TopExp_ExplorerOI& other) : OIObj(other), m_shape(other.m_shape) {}

TopExp_ExplorerOI& TopExp_ExplorerOI::operator=(const TopExp_ExplorerOI& other) {
  OIObj::operator=(other);
  m_shape = other.m_shape;
  return *this;
}

TopExp_ExplorerOI::~TopExp_ExplorerOI() = default;

HRESULT TopExp_ExplorerOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<TopExp_ExplorerOI> table{
      QiPart<TopExp_ExplorerOI, &TopExp_ExplorerOI::m_xRV_TopExp_Explorer>(IID_IRV_TopExp_Explorer),
      QiPart<TopExp_ExplorerOI, &TopExp_ExplorerOI::m_xRV_TopExp_Explorer>(IID_IUnknown),
      QiTearOff<TopExp_ExplorerOI>(IID_IRV_TopoDS_Shape, &TopExp_ExplorerOI::ShapeView),
      QiTearOff<TopExp_ExplorerOI>(IID_IRV_BRepGProp_Face, &TopExp_ExplorerOI::ShapeView),
  };
  return table.Query(this, iid, out);
}

HRESULT TopExp_ExplorerOI::ShapeView(TopExp_ExplorerOI* self, REFIID iid, void** out) {
  if (!self->m_shape) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  return HandOut(new TopoDS_ShapeOI(*self->m_shape), iid, out);
}

int TopExp_ExplorerOI::GetSubShapeCount(const TopoDS_Shape& shape, TopAbs_ShapeEnumRV type) {
  return type == kNoType ? SubShapeCount::Children(shape) : SubShapeCount::Occurrences(shape, ToTopAbsShapeEnum(type));
}

// --- IRV_TopExp_Explorer: not available yet.

HRESULT TopExp_ExplorerOI::XRV_TopExp_Explorer::SubShapes(int, IUnknown**) { return E_NOTIMPL; }
HRESULT TopExp_ExplorerOI::XRV_TopExp_Explorer::Ancestors(IUnknown*, int, IUnknown**) { return E_NOTIMPL; }

}  // namespace QV
