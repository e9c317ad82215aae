#include "objects/topology/TopoDS_WireOI.h"

#include <TopoDS.hxx>

#include "objects/core/InverseOf.h"
#include "objects/topology/TopoDS_ShapeOI.h"
#include "platform/com/HandOut.h"
#include "platform/com/QiTable.h"

namespace QV {

TopoDS_WireOI::TopoDS_WireOI() { Construct(); }

TopoDS_WireOI::TopoDS_WireOI(const TopoDS_Wire& wire) : m_shape(wire) { Construct(); }

TopoDS_WireOI::TopoDS_WireOI(const TopoDS_WireOI& other) : RefObj(other), m_shape(other.m_shape) { Construct(); }

TopoDS_WireOI& TopoDS_WireOI::operator=(const TopoDS_WireOI& other) {
  RefObj::operator=(other);
  m_shape = other.m_shape;
  return *this;
}

TopoDS_WireOI::~TopoDS_WireOI() = default;

void TopoDS_WireOI::AssignValue(const TopoDS_Shape& shape) { m_shape = TopoDS::Wire(shape); }

TopoDS_WireOI* TopoDS_WireOI::GetInverse(IUnknown* p) { return InverseOf<TopoDS_WireOI>(p); }

HRESULT TopoDS_WireOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<TopoDS_WireOI> table{
      QiPart<TopoDS_WireOI, &TopoDS_WireOI::m_xRV_TopoDS_Wire>(IID_IRV_TopoDS_Wire),
      QiPart<TopoDS_WireOI, &TopoDS_WireOI::m_xRV_TopoDS_Wire>(IID_IUnknown),
      QiTearOff<TopoDS_WireOI>(IID_IRV_TopoDS_Shape, &TopoDS_WireOI::ShapeView),
      QiSelf<TopoDS_WireOI>(),
  };
  return table.Query(this, iid, out);
}

HRESULT TopoDS_WireOI::ShapeView(TopoDS_WireOI* self, REFIID iid, void** out) {
  return HandOut(new TopoDS_ShapeOI(self->m_shape), iid, out);
}

}  // namespace QV
