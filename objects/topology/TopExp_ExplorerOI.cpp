#include "objects/topology/TopExp_ExplorerOI.h"

#include <ShapeExtend_Explorer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>

#include "objects/core/MirrorEnums.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "platform/com/HandOut.h"
#include "platform/com/QiTable.h"
#include "shape/convert/ShapeAdaptor.h"

namespace QV {

namespace {

// "None" in the node types' numbering: count the direct children.
constexpr TopAbs_ShapeEnumRV kNoType = 9;

int CountMet(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
  int n = 0;
  for (TopExp_Explorer ex(shape, kind); ex.More(); ex.Next()) ++n;
  return n;
}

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
  if (shape.IsNull()) return 0;
  if (type != kNoType) return CountMet(shape, ToTopAbsShapeEnum(type));
  if (shape.ShapeType() == TopAbs_COMPOUND)
    return ShapeExtend_Explorer().SeqFromCompound(shape, Standard_False)->Length();
  // A vertex has no child kind (TopAbs_SHAPE), which meets nothing.
  return CountMet(shape, ShapeAdaptor::GetChildType(shape));
}

// --- IRV_TopExp_Explorer: not available yet.

HRESULT TopExp_ExplorerOI::XRV_TopExp_Explorer::SubShapes(int, IUnknown**) { return E_NOTIMPL; }
HRESULT TopExp_ExplorerOI::XRV_TopExp_Explorer::Ancestors(IUnknown*, int, IUnknown**) { return E_NOTIMPL; }

}  // namespace QV
