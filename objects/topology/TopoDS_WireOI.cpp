/*
 * Wraps one wire for interface callers; a query for the untyped shape interface builds a separate
 * wrapper through ShapeView.
 */
#include "objects/topology/TopoDS_WireOI.h"

#include <TopoDS.hxx>

#include "objects/topology/TopoDS_ShapeOI.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(TopoDS_WireOI)

namespace QV {

// The cast raises before the assignment, so a refused shape leaves the held wire unchanged.
void TopoDS_WireOI::AssignValue(const TopoDS_Shape& shape) { m_shape = TopoDS::Wire(shape); }

TopoDS_WireOI* TopoDS_WireOI::GetInverse(IUnknown* p) { return InverseOf<TopoDS_WireOI>(p); }

HRESULT TopoDS_WireOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<TopoDS_WireOI> table{
      QiPart<&TopoDS_WireOI::m_xRV_TopoDS_Wire>(IID_IRV_TopoDS_Wire),
      QiPart<&TopoDS_WireOI::m_xRV_TopoDS_Wire>(IID_IUnknown),
      QiTearOff(IID_IRV_TopoDS_Shape, &TopoDS_WireOI::ShapeView),
      QiSelf(),
  };
  return table.Query(this, iid, out);
}

HRESULT TopoDS_WireOI::ShapeView(TopoDS_WireOI* self, REFIID iid, void** out) {
  // A later AssignValue on this object does not reach views already handed out.
  return HandOut(new TopoDS_ShapeOI(self->m_shape), iid, out);
}

}  // namespace QV
