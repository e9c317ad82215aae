#include "objects/topology/TopoDS_ShapeOI.h"

#include <TopoDS.hxx>

#include "interfaces/IObject_QV.h"
#include "objects/topology/TopExp_ExplorerOI.h"
#include "objects/topology/TopoDS_WireOI.h"
#include "shape/services/WrapperRegistry.h"

QV_REGISTER_WRAPPER(TopoDS_ShapeOI)

namespace QV {

TopoDS_ShapeOI* TopoDS_ShapeOI::GetInverse(IUnknown* p) { return InverseOf<TopoDS_ShapeOI>(p); }

HRESULT TopoDS_ShapeOI::QueryInterface(REFIID iid, void** out) {
  static const QiTable<TopoDS_ShapeOI> table{
      QiPart<&TopoDS_ShapeOI::m_xRV_TopoDS_Shape>(IID_IRV_TopoDS_Shape),
      QiPart<&TopoDS_ShapeOI::m_xRV_TopoDS_Shape>(IID_IUnknown),
      // While a shape is held the typed identifiers are answered here, finally: by the typed
      // wrapper for the shape's own kind, by E_NOINTERFACE for any other.
      QiTearOff(IID_IRV_TopoDS_Compound, &TypedView<TopAbs_COMPOUND>).When(&HoldsShape),
      QiTearOff(IID_IRV_TopoDS_CompSolid, &TypedView<TopAbs_COMPSOLID>).When(&HoldsShape),
      QiTearOff(IID_IRV_TopoDS_Solid, &TypedView<TopAbs_SOLID>).When(&HoldsShape),
      QiTearOff(IID_IRV_TopoDS_Shell, &TypedView<TopAbs_SHELL>).When(&HoldsShape),
      QiTearOff(IID_IRV_TopoDS_Face, &TypedView<TopAbs_FACE>).When(&HoldsShape),
      QiTearOff(IID_IRV_TopoDS_Wire, &TypedView<TopAbs_WIRE>).When(&HoldsShape),
      QiTearOff(IID_IRV_TopoDS_Edge, &TypedView<TopAbs_EDGE>).When(&HoldsShape),
      QiTearOff(IID_IRV_TopoDS_Vertex, &TypedView<TopAbs_VERTEX>).When(&HoldsShape),
      QiTearOff(IID_IRV_TopExp_Explorer, &ExplorerView),
      QiPart<&TopoDS_ShapeOI::m_xObject_TW>(IID_IObject_TW),
      QiSelf(),
      // The face-properties view of a face joins here.
      QiDelegateTo<&TopoDS_ShapeOI::m_owner>(IID_IObject_QV),
      QiDelegateTo<&TopoDS_ShapeOI::m_outer>(),
  };
  return table.Query(this, iid, out);
}

template <TopAbs_ShapeEnum Kind>
HRESULT TopoDS_ShapeOI::TypedView(TopoDS_ShapeOI* self, REFIID iid, void** out) {
  *out = nullptr;
  if (self->m_shape.ShapeType() != Kind) return E_NOINTERFACE;
  if constexpr (Kind == TopAbs_WIRE) return HandOut(new TopoDS_WireOI(TopoDS::Wire(self->m_shape)), iid, out);
  // The typed wrappers of the other kinds do not exist yet.
  return E_NOINTERFACE;
}

HRESULT TopoDS_ShapeOI::ExplorerView(TopoDS_ShapeOI* self, REFIID iid, void** out) {
  return HandOut(new TopExp_ExplorerOI(&self->m_shape, self), iid, out);
}

}  // namespace QV
